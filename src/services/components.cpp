/*
 * Registers the component types of the services with the engine, so that one call covers all four.
 */
#include "services/components.h"

#include "engine/scene/scene.h"
#include "services/ad_perception.h"
#include "services/interstitial_enter_panel.h"
#include "services/sdk/ad_card.h"
#include "services/social_sdk_manager.h"

void RegisterServicesComponents() {
    engine::RegisterComponents<AdCard, kestrix::AdPerception, InterstitialEnterPanel, SocialSdkManager>();
}
