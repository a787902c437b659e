#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Camera;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace kestrix::data {
class Weapon;
enum WeaponType : int;
}  // namespace kestrix::data

class BackpackItemUI;
class PurchaseSuccess;

/// The practice weapons a player has and may get, a tab a type: a grid of slots, the selected weapon turning above
/// them with its figures, and the dollars. Every weapon here is paid for in dollars, whatever its own currency.
class BackpackPanelMgr : public engine::Component {
public:
    static void Describe(engine::Schema<BackpackPanelMgr>& schema);

    /// Shows a type's slots, built the first time; the type on show already does nothing.
    void SetWeaponType(kestrix::data::WeaponType type);
    /// Opens the backpack on a type, as its tab does.
    void OnInit(kestrix::data::WeaponType type) { SetWeaponType(type); }
    /// The red points of the tabs and the slots.
    void Refresh();
    /// Some weapon of the type is in stock and the dollars pay for it.
    bool Check(kestrix::data::WeaponType type) const;
    void OnModelDisplay(int weaponId);
    void SetCurWeaponProperty(const BackpackItemUI& slot);
    /// Too few dollars show the notice of the weapon's own currency.
    void OnPurchase(const kestrix::data::Weapon& weapon);
    void OnAdRewardClick();

    /// The weapon of the day's video, or -1.
    int CheckRandomAd();

    engine::Ref<BackpackItemUI> preItem, curItemUI;
    std::map<kestrix::data::WeaponType, engine::Ref<BackpackItemUI>> curItemUiDic;
    /// The day's video weapon; nothing chooses one yet.
    const kestrix::data::Weapon* adWeapon = nullptr;

    void Start() override;
    void OnDestroy() override;

private:
    void OnChooseRiflt();
    void OnChooseShotGun();
    void SetDisable();
    void InitWeaponModel(kestrix::data::WeaponType type);
    void SelectInUse(kestrix::data::WeaponType type);
    void ShowWeaponInfo(const kestrix::data::Weapon& weapon);
    void PropertiesShow(bool isRifle);
    void SetLanguage();
    void OnClickTip();
    void OnClickBack();
    void OnPurchaseSuccess(const kestrix::data::Weapon& weapon);
    void OnPurchaseClose();
    void TipOfNoEnoughCoin(const kestrix::data::Weapon& weapon);
    void ShowDollars();
    bool WatchedDayAdReward() const;
    int RandomAd(int watched);
    /// One of the weapons that the day's video can finish or that are far off; -1 when none is.
    static int GetRandomWeapon(const std::vector<const kestrix::data::Weapon*>& candidates);
    /// The model on display, lowered under a notch, hidden while the gain-weapon panel is open.
    void CreatModle(int weaponId);

    engine::Ref<engine::Button> btn_Riflt, btn_Shotgun, btn_Tip, btnBack;
    engine::Ref<engine::Object> rifleProperties, riflePropertiesTxt, shotGunProperties, shotGunPropertiesTxt,
        select_Riflt, select_ShotGun, tip, point_rifle, point_shotGun;
    engine::Ref<engine::Image> changeBullet, bulletSpeed, sightDistance, chamberCapacity, AttackRange;
    std::shared_ptr<engine::Sprite> changeBullet_CN, bulletSpeed_CN, sightDistance_CN, chamberCapacity_CN,
        AttackRange_CN;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Text> prepareSpeedRatioText, bulletSpeedRatioText, magnificationRatioText, cartridgeCapacityTxt,
        attackRangeTxt, curWeaponName, text_Coins;
    engine::Ref<engine::Image> curWeaponGrade;
    engine::Ref<engine::Slider> prepareSlider, bulletSlider, magnificationSlider, cartridgeSlider, attackRangeSlider;

    /// None is on show at first.
    kestrix::data::WeaponType preType{20000};
    std::map<kestrix::data::WeaponType, std::vector<engine::Ref<BackpackItemUI>>> typeList;
    std::map<int, engine::Ref<BackpackItemUI>> itemDic;
    engine::Ref<engine::Object> currDispaly, NoEnoughCoin;
    engine::Ref<PurchaseSuccess> purchaseSuss;
};
