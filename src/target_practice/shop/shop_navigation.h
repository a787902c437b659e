#pragma once

#include <string_view>

#include "engine/scene/component.h"

// A practice weapon screen is a top-level object with its stage and its canvas below it: leaving it destroys both.

/// The way back from a practice weapon screen: a new menu root, whose header slides in, and "ready" for its mediator.
void ReloadMap();

/// The display model of a weapon from the folder of a screen's models, or an empty handle when there is none.
engine::Ref<engine::Object> SpawnWeaponModel(std::string_view folder, int weaponId);

/// Every canvas of the screen that holds `part`, its stage's backdrop too, stands before the main camera.
void ShowBeforeMainCamera(const engine::Component& part);

/// Lights the first `count` images of a bar: those of its node and of the nodes below it, in order.
void SetPropertyVaule(float count, engine::Ref<engine::Transform> bar);
