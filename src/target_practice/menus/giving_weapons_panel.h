#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "target_practice/menus/practice_rating_prompt.h"

class UISettle;

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// A gift on the way into certain levels: a weapon, or a sum of currency that its pay-out widget counts up. Then the
/// player goes on, straight to the level or first through the rating prompt.
class GivingWeaponsPanel : public engine::Component {
public:
    static void Describe(engine::Schema<GivingWeaponsPanel>& schema);

    void OnGiveCurrency();
    /// `free` goes straight on to the level, without the rating prompt.
    void OnGiveWeapon(int weaponId, bool free);
    /// Goes on to the level.
    void DoJob();
    void OnClickOnIOS();
    static void worker(const ProChallengeData& record);

    void OnCreate() override;
    void Start() override;

    // The opener sets one of these: the button that was pressed, or the level to enter next.
    engine::Ref<LevelButton> item;
    int level = 0;
    bool isWeapon = true;

private:
    void TakeCurrency();
    void TakeWeapon();
    /// Owns the weapon and puts it in use.
    void Own() const;

    engine::Ref<engine::Text> mText, rewardName;
    engine::Ref<engine::Button> btn;
    int weaponID = 0;
    engine::Ref<engine::ClipPlayer> ani;
    engine::Ref<engine::Object> currlevel, img_box, img_weapon, go_panel;
    engine::Ref<UISettle> settle;
    engine::Ref<engine::Image> gun;
    std::shared_ptr<engine::Sprite> weapon_16, weapon_2;
    bool isPureFree = false;
};
