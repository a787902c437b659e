#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "target_practice/battle/reward_random_info.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// One box of the reward screens: a sum of dollars, or fragments of a weapon with the player's progress towards it.
/// Its background says how rich it is.
class RewardBoxItem : public engine::Component {
public:
    static void Describe(engine::Schema<RewardBoxItem>& schema);

    void InitData(const RewardItemData& data);
    /// A fragment box shows that count now, and its figure pops.
    void UpdateWeaponData(int count);

    void OnDestroy() override;

    RewardItemData Data;

private:
    void ShowDollars();
    /// `refresh` keeps the pictures already loaded.
    void ShowFragments(bool refresh);
    void ShowBackground(engine::Ref<engine::Object> shown);

    engine::Ref<engine::Object> LevelBack;
    engine::Ref<engine::Text> LevelImg;
    engine::Ref<engine::Object> Icon_Dollar;
    engine::Ref<engine::Image> Icon_Weapon;
    engine::Ref<engine::Text> CountTxt, WeaponTxt;
    engine::Ref<engine::Object> WeaponObj, Progress;
    engine::Ref<engine::Object> Progress_Blue, Progress_Green;
    engine::Ref<engine::Text> Progress_Txt;
    engine::Ref<engine::Object> Bg_A, Bg_B, Bg_S;

    engine::Tween barTween, popTween;
};
