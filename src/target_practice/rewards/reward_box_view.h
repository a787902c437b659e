#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "target_practice/battle/reward_random_info.h"
#include "ui/widgets/rewarded_ad_request.h"

class RewardBoxItem;

namespace engine {
class Button;
class ClipPlayer;
class Text;
}  // namespace engine

enum class RewardBoxType { Normal, Ad, Level5or10 };

/// The four reward boxes after a target-practice level. The first opens by itself and is free; the other three open
/// together for one rewarded advertisement. A weapon whose fragments are complete is offered at once.
///
/// A box is paid once: the free one when it lands, or when the screen closes before it has; the other three at the
/// moment the advertisement pays, before they fly in.
class RewardBoxViwe : public engine::Component {
public:
    static void Describe(engine::Schema<RewardBoxViwe>& schema);

    /// Where the next button leads; the result panel that opens the screen sets it.
    static inline std::function<void()> OnNextLevelAction;
    /// Runs once, in the save of the free box's payment: what marks the box as handed out goes with it.
    static inline std::function<void()> OnFreeBoxPaid;
    /// The level whose box of the result bar this is, which the opener sets: at 5 and 10 the special box, and at 10
    /// the gift of the weapon that it completes.
    static inline int BoxLevel = 0;

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    const std::vector<RewardItemData>& Rewards() const { return Datas; }

private:
    void InitRewardItem();
    void PlayOpenBoxAnim(RewardBoxType kind);
    void PlayFlyAnim(RewardBoxType kind);
    void FlyFreeBox();
    void FlyAdBoxes();
    void PlaySettleFx();
    void SetBoxTxt(int count);
    /// Pays that entry unless it has been paid.
    void GetWeaponReward(int index);
    /// The free box pays the first entry; the video's boxes pay the others, saved once. The free box of the tenth
    /// level raises the dollars to the price of the weapon that it completes in the same save.
    void GetReward(RewardBoxType kind);
    bool IsGift() const { return BoxLevel == 10; }
    /// The count of that entry's weapon over the entries up to it.
    int GetAppendCount(int index) const;
    void OnPurchaseClose();
    void OnPurchaseSuccess(int weaponId);
    void PlayRewardAd();
    void OnAdAnswer(bool success);
    void OnNextLevel();
    void OnClose();

    engine::Ref<engine::Object> Container, Box_Open, Box_Close, Box_OpenImg;
    engine::Ref<engine::Text> Box_OpenTxt;
    engine::Ref<engine::ClipPlayer> Anim;
    engine::Ref<engine::Object> Fx_Box;
    engine::Ref<engine::Button> BtnAd, BtnNext;
    engine::Ref<engine::Object> BtnLoading;

    std::vector<RewardItemData> Datas;
    std::vector<bool> paid;
    std::vector<engine::Ref<RewardBoxItem>> ItemList;
    std::vector<engine::Ref<engine::Object>> FxAnims;
    std::vector<int> MaxRewardWeapon;
    engine::Ref<engine::Object> NoEnoughCoin;
    bool IsLevel5or10 = false;
    engine::Tween spinner;
    RewardedAdRequest adRequest;
};
