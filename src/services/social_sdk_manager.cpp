/*
 * Starts the social service when the component is created, or just activates it if it is running
 * already. Hiding goes through ServiceStartup, so both ways of starting share one saved time
 * scale.
 */
#include "services/social_sdk_manager.h"

#include "engine/core/log.h"
#include "services/sdk/social_sdk.h"
#include "services/service_startup.h"

void SocialSdkManager::OnCreate() {
    SocialSdk& social = SocialSdk::Instance();
    if (social.IsInitialized()) return social.ActivateApp();
    social.Init(&OnInitialized, &OnAppHidden);
}

void SocialSdkManager::OnAppHidden(bool isGameShown) {
    ServiceStartup::OnHideApp(isGameShown);
}

void SocialSdkManager::OnInitialized() {
    SocialSdk& social = SocialSdk::Instance();
    // The callback alone is not taken as proof of success.
    if (social.IsInitialized()) return social.ActivateApp();
    engine::Log::Info("The social service failed to initialise");
}
