/*
 * Binds names to command factories and keeps the mediators in one ordered list, which
 * registration, removal and lookup share. Sending a name runs its command first and only then the
 * mediators, so a command may add or remove mediators before they are told.
 */
#include "framework/facade/facade.h"

#include <algorithm>
#include <utility>

void MacroCommand::Execute(const Notification& notification) {
    InitializeMacroCommand();
    // The list is emptied before the commands run, so a second Execute does not repeat them after
    // InitializeMacroCommand has added its own again.
    for (const Factory& make : std::exchange(subCommands, {})) make()->Execute(notification);
}

void Facade::RegisterCommand(std::string_view name, SimpleCommand::Factory factory) {
    commands.insert_or_assign(std::string(name), std::move(factory));
}

bool Facade::RegisterMediator(std::shared_ptr<Mediator> mediator) {
    if (RetrieveMediator(mediator->MediatorName())) return false;
    mediators.push_back(mediator);
    mediator->OnRegister();
    return true;
}

void Facade::RemoveMediator(std::string_view name) {
    const std::shared_ptr<Mediator> mediator = RetrieveMediator(name);
    if (!mediator) return;
    std::erase(mediators, mediator);
    // The local pointer keeps it alive here, and being off the list it hears nothing that its own
    // hook sends.
    mediator->OnRemove();
}

std::shared_ptr<Mediator> Facade::RetrieveMediator(std::string_view name) const {
    const auto found = std::ranges::find(mediators, name, &Mediator::MediatorName);
    return found == mediators.end() ? nullptr : *found;
}

void Facade::SendNotification(std::string_view name, std::any body, std::string_view type) const {
    const Notification notification{name, std::move(body), type};
    // The copy keeps the loop valid when a handler changes the list; the live list is checked
    // again before each delivery.
    const std::vector<std::shared_ptr<Mediator>> audience = mediators;
    if (const auto command = commands.find(name); command != commands.end()) command->second()->Execute(notification);
    for (const std::shared_ptr<Mediator>& mediator : audience) {
        const bool interested = std::ranges::count(mediator->ListNotificationInterests(), name) > 0;
        if (interested && std::ranges::count(mediators, mediator) > 0) mediator->HandleNotification(notification);
    }
}
