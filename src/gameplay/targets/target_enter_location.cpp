#include "gameplay/targets/target_enter_location.h"

#include "engine/scene/scene.h"
#include "gameplay/battle/shoot_mediator.h"

void TargetEnterLocation::OnInit() {
    view = engine::FindComponent<TargetPracticeRules>().As<engine::Component>();
    if (view) GetTransform()->SetParent(view->GetTransform());
}
