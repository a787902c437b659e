#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "ui/menus/practice_result_screen.h"
#include "ui/widgets/rewarded_ad_request.h"

namespace engine {
class Button;
class Camera;
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

namespace kestrix::data {
class Weapon;
enum CurrencyType : int;
enum WeaponType : int;
}  // namespace kestrix::data

class PurchaseSuccess;
class WeaponItemUI;
class WeaponTypeManager;

/// The practice weapon shop: a tab of cells a type, the selected weapon turning above them with its figures, and
/// one action that buys it with dollars, diamonds or videos, equips it, or says at which level it unlocks.
class WeaponShopPanel : public engine::Component, public ShopScreen {
public:
    static void Describe(engine::Schema<WeaponShopPanel>& schema);

    void OnModelDisplay(int weaponId);
    /// Selects the cell, and fills the action area's name, grade and price.
    void WeaponPropertiesSet(engine::Ref<WeaponItemUI> cell, const kestrix::data::Weapon& weapon);
    /// The action button.
    void OnClikEquipOrPurchase();
    /// What the action does, also from the gain-weapon panel: equips an owned weapon and buys one in stock.
    void OnClikEquipOrPurchaseTest();
    /// Equips an owned weapon and only logs a locked one; nothing buys through it.
    void OnEquipOrPurchase();
    /// Paints the background in one of four colours, never the one it has.
    void SetBgColor();
    /// The first weapon of the table that is a skin of that original (not common); -1 or null when none is.
    static int GetSkinID(int originalId);
    static const kestrix::data::Weapon* GetSkinWeaponByOriginalId(int originalId);
    /// The level at which the weapon unlocks, as the action area says it.
    static std::string SetUnlockCondition(int level, int weaponId);
    void SetAdBtnActive(bool active);
    void OnPurchaseSuccess(const kestrix::data::Weapon& weapon);
    /// Each step of the cooling after a video.
    void OnAdCooling(float seconds);

    kestrix::data::WeaponType weaponType{};
    std::map<kestrix::data::WeaponType, engine::Ref<WeaponItemUI>> currEquiped;
    engine::Ref<WeaponTypeManager> typeManager;
    /// While the gain-weapon panel is open: a model made then stays hidden.
    bool IsOpenUnlockView = false;
    /// Set by the unlock popup; read by nothing.
    int unlockWeaponID = -1;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Init();
    void SetCurrSkinState(int weaponId);
    void ShowWeaponInfo(const kestrix::data::Weapon& weapon);
    void EquipedStateContrl();
    void OnClickPurchase(kestrix::data::CurrencyType currency);
    /// Pays from that balance as it is at the touch; too little shows the notice.
    void PurchaseComplete(kestrix::data::CurrencyType currency, engine::Ref<engine::Text> balanceText);
    void PlayRewardAd();
    void OnRewardAd();
    void RefreshRewardInfo();
    void OnPurchaseClose();
    void TipOfNoEnoughCoin();
    void OnClickBack();
    void OnClickTip();
    void OnAdRewardClick();
    void ShowBalances();
    /// The weapon's model on display, hidden while the gain-weapon panel is open.
    void CreatModle(int weaponId);
    /// Puts a clip back to its start and stops it.
    static void ResetAni(const engine::Ref<engine::ClipPlayer>& clips, std::string_view clip);

    engine::Ref<WeaponItemUI> mWeapon;
    const kestrix::data::Weapon* currWeapon = nullptr;
    engine::Ref<engine::Button> btn_Back, btn_Tip, equip_purchase, btnAdRewardGet;
    int price = 0;
    engine::Ref<engine::Image> bg, level, imgCurrency;
    engine::Ref<engine::Text> purchaseTxt, coolingTimeTxt, prepareSpeedRatioText, bulletSpeedRatioText,
        magnificationRatioText, cartridgeCapacityTxt, attackRangeTxt, currChioseWeapon, unlockCondition, dollarTxt,
        diamondTxt;
    engine::Ref<engine::Object> StayTunedFor, goPurchase, equipImage, equipedImage, unlocking, adCountDown, tip,
        rewardLoading, unlockPoint, currDispaly, NoEnoughCoin;
    engine::Ref<engine::Transform> prepareSpeedTrans, bulletSpeedTrans, magnificationTrans, attackRangeTrans,
        cartridgeCapacityTrans;
    engine::Ref<engine::ClipPlayer> animation;
    engine::Ref<PurchaseSuccess> purchaseSuss;
    int currBgColor = -1;
    RewardedAdRequest rewardAd;
};
