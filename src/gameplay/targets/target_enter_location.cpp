/*
 * Moves its object under the scene's ShootView on init, if one is found.
 */
#include "gameplay/targets/target_enter_location.h"

#include "engine/scene/scene.h"
#include "gameplay/battle/shoot_view.h"

void TargetEnterLocation::OnInit() {
    view = engine::FindComponent<ShootView>();
    if (view) GetTransform()->SetParent(view->GetTransform());
}
