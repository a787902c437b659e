/*
 * Counts head shots and shows the running number until a quiet spell hides it. OnHeadShot raises
 * the player's count and restarts the clock, then pops the number at once if the display is up, or
 * after the entry clip if it is not.
 */
#include "combat/hud/head_shot_ctrl.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "gameplay/battle/player_info.h"

namespace {

constexpr std::string_view kShowClip = "HeadShotShow";
constexpr std::string_view kCountClip = "HeadShotTextAni";

}  // namespace

void HeadShotCtrl::Describe(engine::Schema<HeadShotCtrl>& schema) {
    schema.Field("headShotCount", &HeadShotCtrl::headShotCount)
        .Field("mAni", &HeadShotCtrl::mAni)
        .Field("point", &HeadShotCtrl::point)
        .Field("timer", &HeadShotCtrl::timer);
}

void HeadShotCtrl::OnHeadShot(PlayerInfo& player) {
    isShow = true;
    curTime = 0;
    // The former count shows first and PopCount replaces it: the third head shot goes from x2 to
    // x3.
    if (player.headShot != 0) headShotCount->SetText(fmt::format("x{}", player.headShot));
    // The delayed PopCount reads this member, so it shows the latest count even if more head shots
    // came during the entry clip.
    count = ++player.headShot;

    if (point->ActiveSelf()) return PopCount();
    point->SetActive(true);
    mAni->Play(kShowClip);
    CallLater(mAni->Length(kShowClip), [this] { PopCount(); });
}

void HeadShotCtrl::PopCount() {
    mAni->Play(kCountClip);
    headShotCount->SetText(fmt::format("x{}", count));
}

void HeadShotCtrl::Update() {
    if (!isShow) return;
    curTime += engine::Time::Delta();
    if (curTime < timer) return;

    isShow = false;
    point->SetActive(false);
}
