#pragma once

#include "combat/hud/life_bar_rules.h"

class MeshItem;

/// The life bar over a monster. It is hidden until the first hit, and for good after the death.
class HpManager : public engine::Component {
public:
    static void Describe(engine::Schema<HpManager>& schema);

    /// The monster's present life counts as full.
    void Init(engine::Ref<TargetObject> target);
    /// `life` is what the hit has left.
    void OnAttacked(int life);
    void OnDie();
    /// Does nothing before the first hit.
    void OnLaunchSkill(SkillController::SkillState state, kestrix::data::LifeBarState type);
    void SetBarState(kestrix::data::LifeBarState type);

    void Update() override;

private:
    /// The bar, its trail and their background.
    engine::Ref<MeshItem> hpTop, hpMiddle, hpbottom;
    /// Between these distances from the player the bar keeps its size on the screen.
    float minlimitDistance = 13;
    float maxlimitDistance = 25;

    engine::Ref<TargetObject> targetObject;
    engine::Vec3 playerPos;
    int originalLife = 0;
    bool isAttacked = false;
    bool isDie = false;
};
