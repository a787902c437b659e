#pragma once

#include "target_practice/menus/enter_view_base.h"

/// The older dialog before a target-practice level. In place of the lottery it holds a box that a video opens from
/// the seventh level on: bonus bullets on a rifle level, bonus seconds on a timed one, a wider shotgun spread on a
/// shotgun level. The bonus waits in `Global::awardDic` under the level's id for the battle to hand out. Before the
/// seventh level the box only shows that it is locked; at the seventh it opens without a video.
class EnterView : public EnterViewBase {
public:
    static void Describe(engine::Schema<EnterView>& schema);

    void showEnterView(const ProChallengeData& level, Starter start) override;

    /// Plays the closing clip, then goes.
    void CloseSelf() override;
    /// Nothing before advertisements have started.
    void OnClickAd() override;
    void EnterAniPlay(int level);
    /// Draws 1 to 3 and turns it into the level's bonus; a weapon class without a bonus gets none.
    void SetAwardType();

private:
    static constexpr int getAwardLevel = 7;

    void OpenBox();

    // Each has a text in its first child.
    engine::Ref<engine::Object> award_bullet, award_range, award_time;
};
