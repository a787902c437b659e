#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

namespace kestrix::data {
class Weapon;
}

class BackpackPanelMgr;
class SequentialFrameAnimation;
class WeaponShopPanel;

/// What the gain-weapon panel shows: a weapon bought or granted, one whose fragments are complete and may be bought,
/// or one just unlocked, with its whole animation.
enum class WeaponUnlockType { Normal = 0, RewardBox = 1, Shop = 2 };

/// The gain-weapon panel: a weapon just obtained, its picture, grade, name and figures, with a celebration, and a
/// button that equips it or, for complete fragments, one that buys it with dollars; the equip button shows only for a
/// weapon the player owns, so a weapon to be bought has it once it is paid for. Closing it in any way runs
/// `OnPurchaseClose` once, by which its opener shows again what it hid.
class PurchaseSuccess : public engine::Component {
public:
    static void Describe(engine::Schema<PurchaseSuccess>& schema);

    /// `isLevel10` hides the close button of a weapon that may be bought.
    void OnShow(const kestrix::data::Weapon& weapon, WeaponUnlockType type, bool isLevel10 = false);

    // The opener sets these right after making the panel. Any opener but the shop and the backpack sets `isWinPanel`;
    // the carousel of unlocked weapons also sets `weaponUnlock`, whose object goes with the panel's equip and close.
    std::function<void()> OnPurchaseClose;
    engine::Ref<WeaponShopPanel> shopPanel;
    engine::Ref<BackpackPanelMgr> backpackPanelMgr;
    bool isWinPanel = false;
    engine::Ref<engine::Component> weaponUnlock;

    void Start() override;
    void OnDestroy() override;

private:
    void OnPurchase();
    /// Equips the weapon shown, and does nothing for one the player does not own.
    void OnGetWeapon();
    /// Pays in dollars, checked as they are at the touch; too few show the notice of the weapon's currency.
    void OnPurchaseClick();
    void OnClose();
    void ShowUnlockAnim();
    void PlaySettleFx();
    void LoadWeaponShowImg(int weaponId);
    void LoadLevelImg(const kestrix::data::Weapon& weapon);
    void ShowProperties(const kestrix::data::Weapon& weapon);
    void TipOfNoEnoughCoin(const kestrix::data::Weapon& weapon);
    void DestroyWithUnlock();

    engine::Ref<engine::Image> currWeapon, mLevel, RewardLevel, RewardIcon;
    engine::Ref<engine::ClipPlayer> mainAni, ani, RewardAnim, OpenAnim;
    engine::Ref<engine::Button> purchase, btnClose, BtnPurchase;
    engine::Ref<engine::Text> prepareSpeedRatioText, bulletSpeedRatioText, magnificationRatioText, chamberCapacityText,
        attackRangeText, weaponName, TxtPurchase, RewardTxt;
    engine::Ref<engine::Object> goPropertyRiflt, goPropertyShotGun, goFx, RewardRoot, RewardBg, RewardCir;
    engine::Ref<SequentialFrameAnimation> FrameImage;

    const kestrix::data::Weapon* mWeapon = nullptr;
    engine::Ref<engine::Object> go_fx_left, go_fx_right, NoEnoughCoin;
    engine::Tween TweenLtd, DelayLtd;
};
