/*
 * Fills the static pointers of Core with the game's singletons and then registers the start-up
 * command with the facade. Core does its part once, guarded by its phase.
 */
#include "app/startup/startup_command.h"
#include "data/data_core.h"
#include "data/loading/res_loader_mgr.h"
#include "framework/async_task.h"
#include "framework/core.h"
#include "framework/detect_hardware.h"
#include "framework/facade/app_facade.h"
#include "framework/mono_async_task.h"
#include "framework/sound/sound_manager.h"
#include "framework/state_dispatchers.h"
#include "services/java_interface.h"

namespace QVCore {

void Core::Initialize(const QV::Data::EngineCfg& engCfg) {
    // Once the phase is finished, a further call changes nothing and its configuration is ignored.
    if (phase == Init_Phase::phase_finish) return;
    DCore = &QV::Data::DataCore::Instance();
    // Only the means of asking for the id is stored here; the Java call is made when the lambda is
    // called.
    DCore->askDeviceId = [] { return JavaInterface::CallJavaMethed(JavaDataBase(JavaClassName::GetUUID)); };
    DCore->setEngineCfg(engCfg);
    DevFSM = &QV::FSM::DeviceFSM::Instance();
    GameFSM = &QV::FSM::GamePlayFSM::Instance();
    // The queue comes before the worker, whose jobs hand their results to it.
    MonoTask = QV::Util::MonoAsyncTask::Instance().Get();
    ThreadTask = &QV::Util::AsyncTask::Instance();
    ResLoader = &ResLoaderMgr::Instance();
    Sound = &QV::Sound::SoundManager::Instance();
    phase = Init_Phase::phase_finish;
    hardware = &Singleton<DetectHardware>::Instance();
}

void AppFacade::Initialize(const QV::Data::EngineCfg& cfg) {
    Core::Initialize(cfg);
    // The factory function itself is passed, not a command made now.
    RegisterCommand(EventsEnum::STARTUP, std::make_shared<QV::Command::StartupCommand>);
}

}  // namespace QVCore
