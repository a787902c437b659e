#pragma once

#include "engine/scene/component.h"
#include "ui/widgets/rewarded_ad_request.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace kestrix::data {
class Weapon;
enum WeaponType : int;
}  // namespace kestrix::data

class BackpackPanelMgr;

/// One slot of the backpack: a weapon's picture and grade, its fragments or its state, and, while it is selected,
/// the one button that fits it: equip, buy, earn it by videos, or the day's video for fragments.
class BackpackItemUI : public engine::Component {
public:
    static void Describe(engine::Schema<BackpackItemUI>& schema);

    // The backpack sets these before `InitializeData`.
    int weaponId = 0;
    engine::Ref<BackpackPanelMgr> backpackPanel;
    kestrix::data::WeaponType weaponType{};

    /// A slot without a weapon row stays empty.
    void InitializeData();
    /// Shows the weapon's state. Complete fragments put a locked weapon in stock.
    void InitState();
    /// The red point: in stock, and the dollars pay for it.
    void CheckCompoundState();
    /// A second touch on the selected slot does nothing.
    void OnSelectWeapon();
    /// The previous selection's buttons and background go.
    void ResetPreItem();
    /// The previous selection lets go, and this slot becomes it.
    void ResetClickState();
    void SetWeaponIcon();
    /// Hides an object where it shows.
    static void SetActiveFalse(const engine::Ref<engine::Object>& object);
    void OnEquip();
    /// After the gain-weapon panel's equip, and its close.
    void OnPurchaseAndEquip();
    void OnReceiveWeapon();
    /// The day's video: more fragments of the weapon drawn for it.
    void CheckCurFragment(const kestrix::data::Weapon& weapon);

    const kestrix::data::Weapon* weaponItem = nullptr;
    engine::Ref<engine::Image> weaponLevel;

    void OnCreate() override;

private:
    void SetFalse();
    void OnSelect(engine::Ref<engine::Object> background);
    void ShowSelected(bool inUse);
    void OnPurchase();
    void OnClickByAd();
    void OnClickRandomAd();
    void OnPlayAdComplete();
    bool IsDayAdWeapon() const;

    engine::Ref<engine::Image> weaponIcon;
    engine::Ref<engine::Object> collecting, AdColleting, collected, acquired, equipLogo, common_notGain, common_gain,
        select_notGain, select_gain, curSelectBg, go_Equip, go_Puechase, go_ByAd, go_RandomAd, go_randomAd, btn_lock,
        btn_unlock, redPoint, equip_EN, equip_CN, loading, watchVideo;
    engine::Ref<engine::Text> text_collecting, text_collected, text_weaponName, price, weaponName, fragmentCount;
    engine::Ref<engine::Button> btn_Select, btn_Equip, btn_Purchase, btn_ByAd, btn_RnadomAd;
    engine::Ref<engine::Slider> collectingSlider;

    RewardedAdRequest randomAd;
};
