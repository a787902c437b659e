#pragma once

#include "framework/facade/facade.h"

class SplashView;

/// Shows the login, once, when both the panel and the tables are there.
class SplashMediator : public Mediator {
public:
    SplashMediator(std::string name, engine::Ref<engine::Object> view);

    std::vector<std::string_view> ListNotificationInterests() const override;
    void HandleNotification(const Notification& notification) override;
    void OnRegister() override;

    /// Whether "cred" has been sent, for a panel that comes after it.
    static inline bool configRead = false;

private:
    void ShowLogin();

    engine::Ref<SplashView> splash;
    bool shown = false;
};
