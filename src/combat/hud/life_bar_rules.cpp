/*
 * Holds no state: each function answers one question of the widgets over a monster from its
 * arguments alone, and a missing link gives an empty or zero result.
 */
#include "combat/hud/life_bar_rules.h"

#include "combat/monsters/enemy_controller.h"
#include "data/records/Skills.pb.h"
#include "engine/scene/scene.h"
#include "gameplay/battle/base_shoot_view.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/targets/target_object.h"

using kestrix::data::LifeBarState;

namespace LifeBarRules {

float Ratio(int life, int fullLife) {
    // The casts matter, as whole-number division would turn 30 of 100 into 0 instead of 0.3.
    // Values outside the range are clamped: 130 of 100 gives 1, and a negative life 0.
    return fullLife > 0 ? engine::Clamp01(static_cast<float>(life) / static_cast<float>(fullLife)) : 0;
}

bool AppliesAt(SkillController::SkillState state, LifeBarState type) {
    if (state == SkillController::SkillState::Start) {
        return type == LifeBarState::ShowStart || type == LifeBarState::HideStart;
    }
    // Each state other than Start counts as the end of the skill.
    return type == LifeBarState::ShowEnd || type == LifeBarState::HideEnd;
}

bool Shows(LifeBarState type) {
    return type == LifeBarState::ShowStart || type == LifeBarState::ShowEnd;
}

engine::Ref<engine::Transform> Anchor(engine::Ref<TargetObject> monster) {
    return monster && monster->EnemyCtrl ? monster->EnemyCtrl->hpBarPos : nullptr;
}

engine::Vec3 PlayerPoint(const TargetObject& monster) {
    const ShootMediator* battle = monster.mediator();
    if (!battle || !battle->baseView || !battle->baseView->shooter) return {};
    return battle->baseView->shooter->GetPlayerTargetPos();
}

}  // namespace LifeBarRules
