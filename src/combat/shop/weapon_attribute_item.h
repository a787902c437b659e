#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "ui/widgets/rewarded_ad_request.h"

namespace engine {
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrix::data {
class Weapon;
class WeaponProperties;
enum PropertyOrder : int;
}  // namespace kestrix::data

class ChengeWepoanPanel;
class PracticeMainPanel;
class WeaponLadderPanel;

/// One of the four upgrade rows. Its step is always that of the gun being upgraded; for any other gun on display it
/// only says "finished" or "not yet". A step that the table lacks offers no upgrade.
class WeaponAttributeItem : public engine::Component {
public:
    static void Describe(engine::Schema<WeaponAttributeItem>& schema);

    void SetAttributeState(const kestrix::data::Weapon& curWeapon);
    /// Colours the button by whether the coins pay for it.
    void RefreshTipState();
    /// Swaps the upgrade button for the video button, while the gun being upgraded is on display.
    void OnSetAdState(bool isShow);

    bool HasNextStep() const;
    bool IsUpgradeComplete() const;
    /// There is a next step and the coins pay for it.
    bool GetCostTipState() const;
    /// Its cost then, and else 0.
    int GetCostGoldNumber() const;
    int GetUpgradeCost() const;
    engine::Ref<engine::Button> UpgradeButton() const { return btnUpgrade; }

    void OnCreate() override;
    void Update() override;
    void Validate() const override;

private:
    enum class Payment { Coins, Video };

    /// Null when the table lacks it.
    const kestrix::data::WeaponProperties* Step() const;
    /// The one that the A/B group opens; empty unless it has a gun on display.
    engine::Ref<WeaponLadderPanel> Panel() const;
    engine::Ref<engine::Object> GroupFor(const kestrix::data::Weapon& curWeapon) const;
    void ShowProgress(const kestrix::data::WeaponProperties& step);
    void ShowAttribute(const kestrix::data::WeaponProperties& step);
    void ShowAdButton(bool shown);

    void Upgrade(Payment payment);
    void OnClickAd();
    void OnReceiveReward();

    kestrix::data::PropertyOrder properOrder{};

    // One of these three shows. The last is for the weapon panel only.
    engine::Ref<engine::Object> onUpgarde, onUpgradeComplete, onUpgardeComing;
    engine::Ref<engine::Text> price, descriptionText;
    /// A pip for each level; its first child is its light.
    std::vector<engine::Ref<engine::Transform>> mTransList;
    /// Marks an affordable row on the main panel.
    engine::Ref<engine::Object> tip;

    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Image> btnImg, btnArrow, propertyImg;
    std::shared_ptr<engine::Sprite> btnBgBlue, btnBgGray;
    std::shared_ptr<engine::Sprite> damage, shootSpeed, clip, reloadSpeed;

    engine::Ref<engine::Object> go_btn_Upgrade, go_btn_Ad, goLoading, goPlay;
    engine::Ref<engine::ClipPlayer> btnAnimation;
    /// Seconds between two wiggles of the video button.
    float timer = 3;

    // The row stands under one of the two.
    engine::Ref<PracticeMainPanel> praMainPanel;
    engine::Ref<ChengeWepoanPanel> chengeWepoanPanel;
    engine::Ref<engine::Button> btnAd;
    RewardedAdRequest adRequest;
    bool isShowAdBtn = false;
    float curTime = 0;
};
