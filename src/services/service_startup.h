#pragma once

#include <string>

#include "engine/scene/routine.h"

namespace engine {
class Component;
}

/// What the start-up object asks of the services, in the order in which it asks.
namespace ServiceStartup {

/// Applies the A/B group `param`, or with -1 the stored one; draws, stores and reports a new group when that is not
/// valid. `host` runs the report, and must outlast scene loads.
void InitContrastTest(engine::Component& host, int param = -1);
/// Reports the group as a registration, once the social service is ready.
engine::Routine LogContrastTestGroupIdInSocial(int groupId);

void InitSocialSdk();
void OnSocialSdkInitialized();
/// Stops game time while a service covers the game, and gives it back its earlier scale afterwards.
void OnHideApp(bool isGameShown);

void InitAnalyticsSdk();

/// In the first frame: starts `GMS`, and reports every change of the coins from then on.
void InitEventService();
void InitStatisticsSdk();

}  // namespace ServiceStartup
