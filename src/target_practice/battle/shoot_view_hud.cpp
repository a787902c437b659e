// The only source of the target-practice view that knows the screen's widgets.
#include "data/records/Levels.pb.h"
#include "data/records/table_rows.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "target_practice/battle/reward_random_info.h"
#include "target_practice/battle/shoot_view.h"
#include "target_practice/hud/award_info.h"
#include "target_practice/hud/fight_floating_word_contrl.h"
#include "target_practice/hud/game_count_down.h"
#include "target_practice/hud/level_key_info.h"
#include "target_practice/hud/magazine_clip_controller.h"
#include "target_practice/hud/obstacle_info.h"
#include "target_practice/hud/pause_manager.h"
#include "target_practice/hud/resurrection_panel.h"
#include "target_practice/hud/reward_info_contrl.h"
#include "target_practice/hud/score_info.h"
#include "target_practice/hud/target_state_contrl_ui.h"
#include "target_practice/hud/touch_tips_manager.h"
#include "target_practice/hud/ui_shoot_result.h"
#include "target_practice/hud/ui_wind_indicator.h"

namespace {

/// A won weapon is swapped in before the level starts.
constexpr float kWeaponRewardSeconds = 2;

}  // namespace

// Completes Describe for the widget fields. The header only forward-declares their types, while
// this source includes the full definitions.
void ShootView::DescribeWidgets(engine::Schema<ShootView>& schema) {
    using View = ShootView;
    schema.Field("countDown", &View::countDown)
        .Field("countDownstart", &View::countDownstart)
        .Field("scoreView", &View::scoreView)
        .Field("mResurrectPanel", &View::mResurrectPanel)
        .Field("ringUI", &View::ringUI)
        .Field("windUI", &View::windUI)
        .Field("pauseMgr", &View::pauseMgr)
        .Field("rewardCtrl", &View::rewardCtrl)
        .Field("awardInfo", &View::awardInfo)
        .Field("clipController", &View::clipController)
        .Field("obstacleInfo", &View::obstacleInfo)
        .Field("levelKeyInfo", &View::levelKeyInfo)
        .Field("floatingWordContrl", &View::floatingWordContrl)
        .Field("targetStateContrlUI", &View::targetStateContrlUI)
        .Field("tipsMgr", &View::tipsMgr);
}

// LoadScene calls this before InitWind, so the indicator is initialised by the time ShowWind gives
// it a value.
void ShootView::InitWindIndicator() {
    if (windUI) windUI->OnInit();
}

// The clip is set up for timed levels too, so it comes before the early return. Only untimed
// levels go on to a score bar: child 0 with a crown, child 1 without, which is why hasCrown must
// already be decided.
void ShootView::InitWidgets(const ProChallengeData& challengeCfg, int copper, int silver, int gold) {
    clipController->OnInit(challengeCfg, weaponType);
    if (IsTimed()) return;
    const auto bar = TargetScoreStar->Child(hasCrown ? 0 : 1);
    bar->GetObject()->SetActive(true);
    scoreView = bar->GetComponent<ScoreInfo>();
    // A bar without a ScoreInfo component leaves scoreView empty, so its users test it. The gold
    // threshold is passed twice, first alone and then after copper and silver.
    if (scoreView) scoreView->Init(gold, copper, silver, gold, challengeCfg.ID, hasCrown);
}

void ShootView::ShowWind(engine::Vec3 wind) {
    if (windUI) windUI->showWindUI(wind);
}

// The clip is refreshed after a shot in both kinds of level, the score only where there is no time
// limit.
void ShootView::showCurrent(const PlayerInfo& curPlayer, bool isVessaDie) {
    clipController->ShowCurrBullets(curPlayer.curArrow, curPlayer.bulletsInClip);
    if (!IsTimed() && scoreView) scoreView->showCurrentScore(curPlayer, isVessaDie);
}

float ShootView::ShowMissWord() {
    return ringUI->showMiss();
}

float ShootView::ShowRingWord(int num, int countOfHit, bool isMakeAchievement) {
    return ringUI->ShowRingNum(num, countOfHit, isMakeAchievement, weaponType);
}

// Hides the cancel button, then gives the panel its two actions before opening it, so that they
// are in place when it shows. Validate has already required the panel, so the answer here is true.
bool ShootView::OfferResurrection(std::function<void()> onPlayAD, std::function<void()> quit) {
    AimCancel(false);
    mResurrectPanel->OnFail(std::move(onPlayAD), std::move(quit));
    mResurrectPanel->OnShow();
    return true;
}

void ShootView::ShowFilledClip() {
    clipController->OnFillBullets(CurPlayer().bulletsInClip, CurPlayer());
}

// The clip controller takes the reward first, and the mediator receives what it returns, not the
// raw count.
void ShootView::RewardShots(int count) {
    mMediator->OnReceiveAward(clipController->OnRewardBulltes(count, CurPlayer()));
}

// Replaces the tween in m_ani, which until now was the delay that led here, so a later pause acts
// on the countdown.
void ShootView::PlayStartCountdown(float delay) {
    m_ani = countDownstart->PlayCountDownAni(delay);
}

// OnShootReady adds this to the prize delay to time the first round, so it has to match what
// PlayCountDownAni really plays; a shorter value would start the clock during the countdown.
float ShootView::StartCountdownLength() const {
    return countDownstart->GetAniLength();
}

void ShootView::PauseStartCountdown(bool isPause) {
    countDownstart->PauseAni(isPause);
}

// The object's active state is the only record of the swap; deactivating the clock elsewhere would
// make SetCountDown swap again.
bool ShootView::ClockShown() const {
    return countDown->GetObject()->ActiveSelf();
}

// Deactivates the parent of both score bars, so neither child can show whichever one was chosen.
void ShootView::ShowClockInPlaceOfScore() {
    countDown->GetObject()->SetActive(true);
    TargetScoreStar->GetObject()->SetActive(false);
}

// The seconds arrive already cut to whole numbers, but the share does not: 9.7 s of 60 give 51 and
// about 0.84, so the share moves smoothly between ticks.
void ShootView::ShowClock(int secondsLeft, float share) {
    countDown->OnCountDown(static_cast<float>(secondsLeft), share);
}

// The result delays a timed start. A won weapon gives 2 s, even without rewardCtrl; other prizes
// are announced but give 0, and no prize returns 0 without an announcement.
float ShootView::ShowLotteryReward() {
    const LotteryResults prize = RewardRandomInfo::CheckReward(proChallengData->ID);
    if (prize == LotteryResults::RewardNone) return 0;
    if (rewardCtrl) rewardCtrl->OnObtainsTheReward();
    return prize == LotteryResults::RewardWeapon ? kWeaponRewardSeconds : 0;
}

// The view is handed over before the check, so that the award can already reach it while being
// checked.
void ShootView::ShowEntryAward() {
    if (!awardInfo || !proChallengData) return;
    awardInfo->shootView = this;
    awardInfo->CheckCurrAward(*proChallengData);
}

void ShootView::SettleRewards() {
    if (rewardCtrl) rewardCtrl->OnSettle();
}

// Switches the counter on as well as filling it. LoadScene calls it only when MaxRound is above 0;
// the other counter calls here do not activate it.
void ShootView::ShowTargetCount(int round) {
    if (!targetStateContrlUI) return;
    targetStateContrlUI->GetObject()->SetActive(true);
    targetStateContrlUI->SetTargetCount(*targetMgr, round);
}

void ShootView::ShowTapTips(bool show) {
    if (targetStateContrlUI) targetStateContrlUI->ShowOrHideTapTips(show);
}

void ShootView::TellCounterReady() {
    if (targetStateContrlUI) targetStateContrlUI->OnReady();
}

void ShootView::InitCounterForWave(int round) {
    if (targetStateContrlUI) targetStateContrlUI->OnWaveInit(*targetMgr, round);
}

// Called through IPausableLevel; a level without a counter has nothing to pause.
void ShootView::PauseTargetCounters(bool isPause) {
    if (targetStateContrlUI) targetStateContrlUI->OnPauseOrStart(isPause);
}

void ShootView::HideTargetMarkers() {
    if (targetStateContrlUI) targetStateContrlUI->OnGameOver();
}

// Runs after the shooter is found, since it subscribes to it. The quit action captures the
// pauseMgr of this moment and tests it when called, so it does not depend on the view.
void ShootView::BindTouchTips() {
    if (!tipsMgr) return;
    tipsMgr->doQuitWork = [quit = pauseMgr] {
        if (quit) quit->QuitGame();
    };
    shooter->OnTouchStart.Add(tipsMgr.Get(), &TouchTipsManager::tryShowTips);
}

void ShootView::InterruptTouchTips() {
    if (tipsMgr) tipsMgr->interrupt();
}

// Only the display depends on levelKeyInfo: OnDropKey has already recorded the key on the player,
// so it is kept without the widget.
void ShootView::FallKey(engine::Vec3 point) {
    if (levelKeyInfo) levelKeyInfo->OnFallKey(point);
}

// doJob carries the flow onward, so it must not get lost. With no cue or no target it runs at
// once; otherwise the cue takes it over after being activated.
void ShootView::ShowObstacleInfo(const std::string& name, engine::Ref<kestrix::TargetController> targetCtrl,
                                 Job doJob) {
    if (!obstacleInfo || !targetCtrl) {
        if (doJob) doJob();
        return;
    }
    obstacleInfo->GetObject()->SetActive(true);
    obstacleInfo->ShowObstacleCue(name, targetCtrl, std::move(doJob));
}
// Tests the target as well as the counter, because the reference may be empty by the time of the
// call.
void ShootView::OnRealTargetHit(engine::Ref<TargetObject> target) {
    // A target that the shot only wounded is still to be shot.
    if (targetStateContrlUI && target && target->IsDead) targetStateContrlUI->OnTargetDie(*target);
}
// Only the widget is tested here; the target reference is passed on as it came, even when empty.
void ShootView::FloatCurrency(const kestrix::data::Currency& price, engine::Ref<TargetObject> target) {
    if (floatingWordContrl) floatingWordContrl->FloatingWords(price, target);
}
// Takes a point rather than a target, since one shot can hit several and the tip belongs to their
// common centre.
void ShootView::FloatCombo(engine::Vec3 centre) {
    if (floatingWordContrl) floatingWordContrl->FloatingWordsWithCombo(centre);
}
void ShootView::FloatEnergon(engine::Vec3 centre) {
    if (floatingWordContrl) floatingWordContrl->FloatingEnergon(this, centre);
}
