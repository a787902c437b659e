#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "target_practice/hud/unlock_display.h"

class CountdownSettlement;
class ScrollView3DUtil;
class WeaponUnlockInfo3D;
class WinOrLosePanel;

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrix::data {
class Weapon;
}

/// What a won level hands out on the older result panel: its currency, counted up, or the weapons it unlocks, on a
/// carousel of their models with a page each. The weapons are in stock from the moment the carousel is built.
class UnlockPanel3D : public engine::Component, public UnlockDisplay {
public:
    static void Describe(engine::Schema<UnlockPanel3D>& schema);

    void BatchActive(const std::vector<int>& weaponIds) override;
    void RewardCurrency(int dollars, int diamonds, std::function<void()> paidToo) override;
    void PopupAni() override;
    void SetscrollView3DActive(bool active) override;

    void OnDestroy() override;

    engine::Ref<ScrollView3DUtil> Carousel() const { return scrollView3D; }

private:
    void SetWeaponState(const std::vector<int>& ids);
    /// Empty when the weapon has no model.
    engine::Ref<engine::Object> CreatWeapons(int id) const;

    engine::Ref<engine::Object> go_Currency, box;
    engine::Ref<CountdownSettlement> countDownSettle;
    engine::Ref<WinOrLosePanel> winOrLose;
    engine::Ref<ScrollView3DUtil> scrollView3D;
    float clearanceDistance = 50;
    bool shown = false;
    engine::Ref<WeaponUnlockInfo3D> weaponUnlockInfo;
};

/// The page controls of the unlock carousel: the weapon's name and price, a button that buys it where the balance
/// pays, the page buttons and dots. Its close takes its parent object with it.
class WeaponUnlockInfo3D : public engine::Component {
public:
    static void Describe(engine::Schema<WeaponUnlockInfo3D>& schema);

    void OnUnlockWeapon();
    void Init(engine::Ref<ScrollView3DUtil> carousel);
    void SetWeaponInfo(int page);
    void OnPageChanged(int page);
    void SetWeaponRotate(int page);
    void PlayEnterAni();

    void OnDestroy() override;

    std::vector<int> weaponID;
    /// By page; a weapon without a model leaves its page without one.
    std::map<int, engine::Ref<engine::Object>> dicWeaponModel;
    engine::Ref<WinOrLosePanel> winorlose;

private:
    void OnBuyPressed();
    void OnclickPurchase();
    void OnPurchaseSuccess(const kestrix::data::Weapon& weapon);
    void OnPurchaseClose();
    void SetPageButton(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Image>& image, bool on);
    void CloseDisplay();

    engine::Ref<engine::Text> weaponName, price, ad_text;
    engine::Ref<engine::Button> btn_left, btn_right, btnPurchase;
    engine::Ref<engine::Image> btn_img_left, btn_img_right, currencyImg;
    std::shared_ptr<engine::Sprite> coins, diamonds, dollars, ads;
    engine::Ref<engine::Object> pointParent, prefabPoint, go_Arrow, go_Price, weaponBg, go_Ad;
    engine::Ref<engine::ClipPlayer> ani;

    engine::Ref<ScrollView3DUtil> scrollView3D;
    std::vector<engine::Ref<engine::Object>> points;
    const kestrix::data::Weapon* currWeapon = nullptr;
    int preWeaponIndex = 0;
};
