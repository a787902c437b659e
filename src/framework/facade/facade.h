#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Object;
}

struct Notification {
    std::string_view name;
    /// Empty when there is none.
    std::any body;
    std::string_view type;
};

/// Stands between a screen and the rest of the game, and hears the notifications that it lists.
class Mediator {
public:
    Mediator(std::string name, engine::Ref<engine::Object> view) : name(std::move(name)), viewComponent(view) {}
    virtual ~Mediator() = default;

    const std::string& MediatorName() const { return name; }
    engine::Ref<engine::Object> ViewComponent() const { return viewComponent; }

    virtual std::vector<std::string_view> ListNotificationInterests() const { return {}; }
    virtual void HandleNotification(const Notification& /*notification*/) {}
    virtual void OnRegister() {}
    virtual void OnRemove() {}

private:
    std::string name;
    engine::Ref<engine::Object> viewComponent;
};

/// Made anew for each notification that it is bound to. It may keep itself alive through `shared_from_this`.
class SimpleCommand : public std::enable_shared_from_this<SimpleCommand> {
public:
    using Factory = std::function<std::shared_ptr<SimpleCommand>()>;

    virtual ~SimpleCommand() = default;
    virtual void Execute(const Notification& notification) = 0;
};

/// Runs other commands, in the order added, with its own notification.
class MacroCommand : public SimpleCommand {
public:
    void Execute(const Notification& notification) override;

protected:
    virtual void InitializeMacroCommand() = 0;
    void AddSubCommand(Factory factory) { subCommands.push_back(std::move(factory)); }

private:
    std::vector<Factory> subCommands;
};

/// Delivers notifications to commands and mediators, at once and on the main thread.
class Facade {
public:
    void RegisterCommand(std::string_view name, SimpleCommand::Factory factory);
    /// False, and nothing changes, when the name is taken.
    bool RegisterMediator(std::shared_ptr<Mediator> mediator);
    void RemoveMediator(std::string_view name);
    /// Null when there is none.
    std::shared_ptr<Mediator> RetrieveMediator(std::string_view name) const;

    /// Runs the command, then the mediators in the order of their registration. One that is removed meanwhile is
    /// skipped, and one that is registered meanwhile does not hear it.
    void SendNotification(std::string_view name, std::any body = {}, std::string_view type = {}) const;

private:
    std::map<std::string, SimpleCommand::Factory, std::less<>> commands;
    std::vector<std::shared_ptr<Mediator>> mediators;
};
