/*
 * Drives a monster's life bar: its fill, its visibility and its scale. Init ties it to the target,
 * and OnAttacked reveals it and sets the fill, with hpMiddle trailing behind hpTop. The flags
 * isAttacked and isDie decide whether a skill may still change the visibility.
 */
#include "combat/hud/hp_manager.h"

#include "combat/hud/mesh_item.h"
#include "engine/scene/scene.h"
#include "gameplay/targets/target_object.h"

void HpManager::Describe(engine::Schema<HpManager>& schema) {
    schema.Field("hpTop", &HpManager::hpTop)
        .Field("hpMiddle", &HpManager::hpMiddle)
        .Field("hpbottom", &HpManager::hpbottom)
        .Field("minlimitDistance", &HpManager::minlimitDistance)
        .Field("maxlimitDistance", &HpManager::maxlimitDistance);
}

void HpManager::Init(engine::Ref<TargetObject> target) {
    targetObject = target;
    playerPos = LifeBarRules::PlayerPoint(*target);
    originalLife = target->Life();
    for (const auto& bar : {hpTop, hpMiddle, hpbottom}) bar->Init();

    GetObject()->SetActive(false);
    const auto anchor = LifeBarRules::Anchor(target);
    GetTransform()->SetParent(anchor ? anchor : target->m_trans, false);
}

void HpManager::OnAttacked(int life) {
    if (isDie) return;
    // The reveal happens on the first hit alone, so later hits do not bring back a bar that a
    // skill has hidden.
    if (!std::exchange(isAttacked, true)) GetObject()->SetActive(true);
    // A killing hit leaves the fill as it was; hiding the bar is left to OnDie.
    if (life <= 0) return;

    const float ratio = LifeBarRules::Ratio(life, originalLife);
    hpTop->SetBarRate(ratio);
    hpMiddle->StartLerping(ratio);
}

void HpManager::OnDie() {
    isDie = true;
    GetObject()->SetActive(false);
}

void HpManager::OnLaunchSkill(SkillController::SkillState state, kestrix::data::LifeBarState type) {
    if (isAttacked && LifeBarRules::AppliesAt(state, type)) SetBarState(type);
}

void HpManager::SetBarState(kestrix::data::LifeBarState type) {
    GetObject()->SetActive(!isDie && LifeBarRules::Shows(type));
}

void HpManager::Update() {
    if (!targetObject || !targetObject->m_trans) return;
    const float distance = engine::Distance(targetObject->m_trans->Position(), playerPos);
    // With the default limits a distance of 20 gives a scale of 0.8, and 25 gives 1. Outside the
    // limits the last scale stays.
    if (distance >= minlimitDistance && distance <= maxlimitDistance) {
        GetTransform()->SetLocalScale(engine::kOne * (distance / maxlimitDistance));
    }
}
