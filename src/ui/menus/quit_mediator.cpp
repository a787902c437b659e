/*
 * Connects the quit notification to the dialog: it registers one interest and opens the view found
 * on the root object.
 */
#include "ui/menus/quit_mediator.h"

#include "engine/scene/scene.h"
#include "framework/facade/app_facade.h"
#include "ui/menus/quit_view.h"

QuitMediator::QuitMediator(std::string name, engine::Ref<engine::Object> root)
    : Mediator(std::move(name), root), view(root->GetComponent<QuitView>()) {}

std::vector<std::string_view> QuitMediator::ListNotificationInterests() const {
    return {EventsEnum::kQuit};
}

// The notification goes unread because `kQuit` is the only interest listed.
void QuitMediator::HandleNotification(const Notification&) {
    view->showQuit_View();
}
