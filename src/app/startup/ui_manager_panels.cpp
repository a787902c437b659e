// What of `UIManager` reaches up to the screens, the services and the battle.

#include "data/records/table_rows.h"
#include "data/ui_manager.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/object_utils.h"
#include "services/interstitial_enter_panel.h"
#include "target_practice/battle/reward_random_info.h"

namespace {

// Does nothing until `running` is set from elsewhere. At the end it clears the flag and refills
// `left`, so that setting the flag again starts a full count.
void CountDown(bool& running, float& left, float length, const std::function<void(float)>& report) {
    if (!running) return;
    left -= engine::Time::Delta();
    // Reported before the end is tested, so the listener also gets the last value, which may be
    // below zero: 0.01 s left and a frame of 0.016 s report -0.006.
    if (report) report(left);
    if (left > 0) return;
    running = false;
    left = length;
}

}  // namespace

void UIManager::Start() {
    // Both counts start full; neither moves before its flag is set.
    coolingTime = mFT;
    AdRewardTime = AdRewardCountDown;
    if (const auto tips = nudra::Utils::Spawn("Unpack/DungeonPorTrait/Tips")) {
        tips->SurviveLoads();
        uiTips = tips->GetComponent<ITipPanel>();
    }
}

void UIManager::Update() {
    CountDown(IsAdCountDown, coolingTime, mFT, onCoolingToComplete);
    CountDown(IsAdRewardCd, AdRewardTime, AdRewardCountDown, onAdRewardToComplete);
}

bool UIManager::CheckReward(const ProChallengeData& challenge) {
    return RewardRandomInfo::CheckReward(challenge.ID) != LotteryResults::RewardNone;
}

void UIManager::OnPlayInterstitialAd(std::function<void()> callBack) {
    // Spawned on the first call and then reused by later ones, which is why it has to survive
    // scene loads. It is spawned anew if the reference is empty.
    static engine::Ref<InterstitialEnterPanel> adEnterPanel;
    if (!adEnterPanel) {
        const auto notice = nudra::Utils::Spawn("UnPack/InterstitialEnterTip");
        if (!notice) return;
        notice->SurviveLoads();
        adEnterPanel = notice->GetComponent<InterstitialEnterPanel>();
    }
    adEnterPanel->OnInterstitialEnter(std::move(callBack));
}
