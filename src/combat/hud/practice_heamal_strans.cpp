/*
 * Keeps a monster's life bar at its target's anchor and shows how much life is left. Init must
 * come first, since it stores the target and the full life that Update and the hits work from. A
 * hit moves the front slider at once and lets the back one trail after it; death empties both and
 * hides the bar.
 */
#include "combat/hud/practice_heamal_strans.h"

#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "gameplay/targets/target_object.h"

namespace {

constexpr float kTrailSeconds = 0.5f;

}  // namespace

void PracticeHeamalStrans::Describe(engine::Schema<PracticeHeamalStrans>& schema) {
    schema.Field("enemyHp", &PracticeHeamalStrans::enemyHp)
        .Field("enemyHpBg", &PracticeHeamalStrans::enemyHpBg)
        .Field("mObj", &PracticeHeamalStrans::mObj);
}

void PracticeHeamalStrans::Init(engine::Ref<TargetObject> target) {
    targetObj = target;
    monsterLife = target->Life();
    mObj->SetActive(false);
    enemyHp->SetValue(1);
    enemyHpBg->SetValue(1);
    isInit = true;
}

void PracticeHeamalStrans::Update() {
    if (!isInit) return;
    const auto anchor = LifeBarRules::Anchor(targetObj);
    if (!anchor) return engine::Log::Error("can not found the pos of lifeBar");
    GetTransform()->SetPosition(anchor->Position());
}

void PracticeHeamalStrans::OnMonsterAttacked(int life) {
    if (!std::exchange(isAttacked, true)) mObj->SetActive(true);
    // A killing hit leaves the sliders alone; OnMonsterDie empties them.
    if (life <= 0) return;

    enemyHp->SetValue(LifeBarRules::Ratio(life, monsterLife));
    engine::Tween::Value(this, enemyHpBg->GetValue(), enemyHp->GetValue(), kTrailSeconds,
                         [this](float value) { enemyHpBg->SetValue(value); });
}

void PracticeHeamalStrans::OnMonsterDie() {
    // A trail still running would write its own values over the 0 set below.
    engine::Tween::Cancel(this);
    enemyHp->SetValue(0);
    enemyHpBg->SetValue(0);
    mObj->SetActive(false);
}

// A skill can't reveal a bar that has not been hit yet.
void PracticeHeamalStrans::OnLaunchSkill(SkillController::SkillState state, kestrix::data::LifeBarState type) {
    if (isAttacked && LifeBarRules::AppliesAt(state, type)) SetBarState(type);
}

void PracticeHeamalStrans::SetBarState(kestrix::data::LifeBarState type) {
    mObj->SetActive(LifeBarRules::Shows(type));
}
