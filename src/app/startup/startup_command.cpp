/*
 * Two sub-commands make up the start: one reads the tables on the worker thread and reports back
 * on the main thread, the other saves the player on pause and on quit.
 */
#include "app/startup/startup_command.h"

#include "app/startup/splash_mediator.h"
#include "data/data_core.h"
#include "data/profile/player_proxy.h"
#include "framework/async_task.h"
#include "framework/core.h"
#include "framework/facade/app_facade.h"
#include "framework/mono_async_task.h"
#include "framework/state_dispatchers.h"

namespace QV::Command {
namespace {

/// "cred" follows whether or not every table could be read.
class ReadCfgCommand : public SimpleCommand {
public:
    void Execute(const Notification&) override {
        Core::ThreadTask->RunAsync([] {
            Core::DCore->ReadLocalFile();
            Core::MonoTask->QueueOnMainThread([] {
                // Set before the notification goes out. A mediator that is already registered
                // hears the notification, and one registered later finds the flag, so the login
                // comes up in either order.
                SplashMediator::configRead = true;
                AppFacade::Instance().SendNotification(EventsEnum::kConfigRead);
            });
        });
    }
};

class DeviceStateCommand : public SimpleCommand, public FSM::IDeviceState {
public:
    void Execute(const Notification&) override {
        // The state machine is handed a bare `this`, so a shared pointer held for the whole run
        // keeps the command alive behind it.
        static std::vector<std::shared_ptr<SimpleCommand>> keptForTheRun;
        keptForTheRun.push_back(shared_from_this());
        Core::DevFSM->registerStateReceiver(this);
    }

    void OnPaused(const FSM::StateParam<FSM::DeviceState>&) override { PlayerProxy::Instance().asyncSave(); }

    void OnQuit(const FSM::StateParam<FSM::DeviceState>&) override {
        // The worker queue is told to quit from the save's callback, not beside it, so that it
        // does not end ahead of the save.
        PlayerProxy::Instance().asyncSave([] { Core::ThreadTask->Quit(); });
    }
};

}  // namespace

void StartupCommand::InitializeMacroCommand() {
    AddSubCommand(std::make_shared<ReadCfgCommand>);
    AddSubCommand(std::make_shared<DeviceStateCommand>);
}

}  // namespace QV::Command
