#pragma once

#include "framework/facade/facade.h"

class QuitView;

/// Opens the quit dialog on the notification "quit".
class QuitMediator : public Mediator {
public:
    QuitMediator(std::string name, engine::Ref<engine::Object> root);

    std::vector<std::string_view> ListNotificationInterests() const override;
    void HandleNotification(const Notification& notification) override;

private:
    engine::Ref<QuitView> view;
};
