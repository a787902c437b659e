/*
 * Looks the view up once at init and keeps the reference; the marker's parent changes only when
 * one is found.
 */
#include "target_practice/battle/target_enter_location.h"

#include "engine/scene/scene.h"
#include "target_practice/battle/shoot_view.h"

void TargetEnterLocation::OnInit() {
    view = engine::FindComponent<ShootView>();
    if (view) GetTransform()->SetParent(view->GetTransform());
}
