/*
 * Turns three notifications into calls on the `LoadingView` that the constructor looks up on the
 * root object.
 */
#include "ui/hud/loading_mediator.h"

#include "engine/scene/scene.h"
#include "framework/facade/app_facade.h"
#include "ui/hud/loading_view.h"

LoadingMediator::LoadingMediator(std::string name, engine::Ref<engine::Object> root)
    : Mediator(std::move(name), root), view(root->GetComponent<LoadingView>()) {}

std::vector<std::string_view> LoadingMediator::ListNotificationInterests() const {
    return {EventsEnum::kLoading, EventsEnum::kLoadProgress, EventsEnum::kLoadMute};
}

void LoadingMediator::HandleNotification(const Notification& notification) {
    if (notification.name == EventsEnum::kLoading) view->showLoadingView(notification.type);
    // The body must hold exactly a `float`; an `int` or a `double` makes the cast throw
    // `std::bad_any_cast`.
    if (notification.name == EventsEnum::kLoadProgress) view->reportProgress(std::any_cast<float>(notification.body));
    // Any type other than "mute" counts as unmute.
    if (notification.name == EventsEnum::kLoadMute) view->setMute(notification.type == "mute");
}
