#pragma once

#include "framework/facade/facade.h"

class LoadingView;

/// Passes the loaders' notifications on to the loading screen.
class LoadingMediator : public Mediator {
public:
    LoadingMediator(std::string name, engine::Ref<engine::Object> root);

    std::vector<std::string_view> ListNotificationInterests() const override;
    void HandleNotification(const Notification& notification) override;

private:
    engine::Ref<LoadingView> view;
};
