#pragma once

#include "combat/hud/life_bar_rules.h"

namespace engine {
class Slider;
}

/// A monster's life bar made of sliders. Unlike `HpManager` it follows the monster without being its child.
class PracticeHeamalStrans : public engine::Component {
public:
    static void Describe(engine::Schema<PracticeHeamalStrans>& schema);

    /// It stays hidden until the first hit.
    void Init(engine::Ref<TargetObject> target);
    void OnMonsterAttacked(int life);
    void OnMonsterDie();
    void OnLaunchSkill(SkillController::SkillState state, kestrix::data::LifeBarState type);
    void SetBarState(kestrix::data::LifeBarState type);

    void Update() override;

private:
    engine::Ref<engine::Slider> enemyHp, enemyHpBg;
    engine::Ref<engine::Object> mObj;

    engine::Ref<TargetObject> targetObj;
    int monsterLife = 0;
    bool isInit = false;
    bool isAttacked = false;
};
