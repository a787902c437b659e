#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/menus/cs_game_view.h"
#include "combat/shop/ladder_rules.h"

namespace engine {
class Button;
class Camera;
class Image;
class Text;
}  // namespace engine

namespace kestrix::data {
class Weapon;
}

class ScrollView3DUtil;
class WeaponAttributeItem;

/// What the weapon panel and the main panel share: the gun ladder as a carousel, buying, the four upgrade rows, the
/// finger that points at the next thing to do, daily gold and the way into the next stage.
///
/// The template has a canvas on or below the root, and its arrows are images with colliders, named "Btn_Left" and
/// "Btn_Right". The carousel stands outside the panel, at the top of the scene.
class WeaponLadderPanel : public engine::Component, public MenuScreen {
public:
    using Weapon = kestrix::data::Weapon;

    static void Describe(engine::Schema<WeaponLadderPanel>& schema);

    /// The gun on display; null until the panel has started.
    const Weapon* CurWeapon() const { return curWeapon; }
    /// The gun's index on the ladder, or -1.
    int orderId(int weaponId) const;
    engine::Ref<engine::Camera> GetCamera() const { return mCamera; }
    /// From one gun to the next.
    float Clearance() const { return clearanceDistance; }

    /// Shows the balance, and which rows it pays for.
    void SetCoins();
    /// Redraws the rows, and may turn one of them into an offer for a video.
    void RefreshAttriState();
    /// The flash after each upgrade.
    void OnUpgradeComPlete();
    /// Puts the next gun up for sale once all rows are finished.
    void OnWeaponUpgradeComplete();

    /// Does nothing while there is a finger.
    void HandleGuide();
    virtual void EndGuide();
    void ChangeGuide();

    void HideDailyGold();
    /// The arrows and each model.
    void ShowWeaponList(bool shown);
    /// The carousel as a whole.
    void SetWeaonShowOrHide(bool shown);

    void Update() override;

protected:
    struct GuideTarget {
        engine::Ref<engine::Transform> parent, node;
        bool mirrored = false;
    };

    /// All of the opening but the guide.
    void Open();
    /// Records that the guide has been shown.
    static void SaveGuideSeen();

    /// What differs between the panels' carousels: where it stands, its models and their look away from the display.
    virtual engine::Vec3 CarouselPosition(engine::Vec3 authored) const = 0;
    virtual std::string ModelPath(const Weapon& weapon) const = 0;
    virtual void PrepareModel(engine::Ref<engine::Transform> model, int index) = 0;
    /// The carousel is built and about to show this page.
    virtual void OnCarouselBuilt(int firstIndex) = 0;
    /// The carousel has come to this page, and `curWeapon` is its gun.
    virtual void ShowPage(int index) = 0;

    /// Shows the controls that go with `curWeapon`.
    virtual void OnSwitchWepaon() = 0;
    virtual void OnPurchase() = 0;
    virtual void OnEquip() = 0;
    virtual void OnEnter();
    virtual void OnBack() = 0;
    virtual void OnDailyGold();
    /// Nothing for no finger at all.
    virtual std::optional<GuideTarget> FindGuideTarget() const = 0;

    GunStanding Standing(int index) const;
    /// Empty for a gun whose model is missing, and outside the ladder.
    engine::Ref<engine::Transform> Model(int index) const;
    /// Hides the button or lock that was shown last.
    void ShowAction(engine::Ref<engine::Object> action);
    /// Takes the price of `curWeapon` and marks it owned; with too few coins, says so and returns false.
    bool PayForWeapon(const std::string& reason);
    /// Saves `curWeapon` as the gun in use.
    void EquipCurWeapon();

    GuideTarget EnterTarget() const;
    /// A row that the coins pay for, or else the enter button.
    GuideTarget UpgradeTarget() const;
    /// The right arrow if the coins pay for the gun after `index`, or else the enter button.
    GuideTarget NextGunTarget(int index) const;

    engine::Ref<engine::Button> btnPurchase, btnEquip, btnEnter, btn_Back, btn_DailyGold;
    engine::Ref<engine::Object> btnLock, goProperty, topRight;
    engine::Ref<engine::Text> coins, weaponName, curWepaonPrice;
    /// The spacing of the models, and how much lower those sit that are not on display at first.
    float clearanceDistance = 0.5f;
    float offset = 0.03f;

    std::vector<int> weaponList;
    const Weapon* curWeapon = nullptr;
    /// The page shown last; -1 before the first.
    int preIndex = -1;
    engine::Ref<engine::Object> preBtnState;
    engine::Ref<engine::Camera> mCamera;
    engine::Ref<ScrollView3DUtil> scrollView3D;

private:
    void ReadLadder();
    void BuildCarousel();
    engine::Ref<engine::Transform> AddModel(int index);
    void OnPageChanged(int index);
    void CheckAdEnable();

    engine::Ref<engine::Image> btn_left, btn_right;
    /// The parent of the rows.
    engine::Ref<engine::Transform> pointTrans;
    engine::Ref<engine::Transform> dailyParent;
    engine::Ref<engine::Object> fingerGuide;

    std::vector<engine::Ref<WeaponAttributeItem>> attributeItemArray;
    /// One for each gun of the ladder.
    std::vector<engine::Ref<engine::Transform>> weaponModelList;
    engine::Ref<engine::Transform> scrollView3DTrans;
    engine::Ref<engine::Object> mFinger;
    engine::Ref<engine::Object> goFx_2;
};
