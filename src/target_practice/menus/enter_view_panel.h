#pragma once

#include "target_practice/menus/enter_view_base.h"

class LevelLottery;

/// The dialog before a target-practice level: its number, whether it is timed, the weapon class it is played with and
/// the lottery, with a video for a spin. Play checks the stamina: without any it opens the energy panel instead.
/// Without a lottery in its template, every level can be played at once.
class EnterViewPanel : public EnterViewBase {
public:
    static void Describe(engine::Schema<EnterViewPanel>& schema);

    void showEnterView(const ProChallengeData& level, Starter start) override;

    /// Plays the closing clip once, then goes.
    void CloseSelf() override;
    void OnClickAd() override;
    void CheckTrialWeapon(const ProChallengeData& level);
    void EnterAniPlay(int level);

    void OnCreate() override;

private:
    static constexpr int getAwardLevel = 13;

    void OnAdAnswered();
    /// The wheel's own level turns it for nothing: its button loses the video's mark and caption.
    void ShowFreeSpin();

    engine::Ref<engine::Object> goUnlock;
    engine::Ref<engine::Image> unlockTip;
    std::shared_ptr<engine::Sprite> lvTip_Cn, lvTip_En;
    engine::Ref<LevelLottery> randomManager;
    bool isHasTrial = false;
};
