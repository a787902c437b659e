#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "gameplay/battle/base_shoot_view.h"
#include "gameplay/battle/i_pausable_level.h"
#include "gameplay/shooting/shoot_status.h"
#include "gameplay/targets/target_extensions.h"
#include "target_practice/battle/settle_host.h"

class CountDownStart;
class FightFloatingWordContrl;
struct PlayerShootParam;
class TargetObject;
class GameCountDown;
class LevelKeyInfo;
class MagazineClipController;
class ObstacleInfo;
class PauseManager;
class PlayerInfo;
class ResurrectionPanel;
class RewardInfoContrl;
class AwardInfo;
class ScoreInfo;
class TargetStateContrlUI;
class TouchTipsManager;
class UIShootResult;
class UIWind_Indicator;

namespace kestrix::data {
class Currency;
}
namespace engine {
class Button;
class ClipPlayer;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace engine

/// The view of a target-practice level: it loads the field and its targets, shows each round, refills the weapon
/// between shots, runs a timed level's clock and owns the screen's widgets. The mediator scores the shots and decides
/// what follows; this view carries it out. Its sources are split by duty: _rounds, _controls and _hud.
class ShootView : public BaseShootView,
                  public IPausableLevel,
                  public KeyDropListener,
                  public SettleHost,
                  public AwardHost {
public:
    static void Describe(engine::Schema<ShootView>& schema);

    // Loading.
    void StartLoad(Job finished, const ProChallengeData& challengeCfg, const ProFieldDataCfg& fieldCfg,
                   const ProFieldShapeDataCfg& fieldShapeCfg) override;
    void LoadScene(const std::string& ab_SceneFileName, const ProFieldDataCfg& fieldCfg,
                   const ProFieldShapeDataCfg& fieldShapeCfg) override;
    void loadUI(const ProChallengeData& challengeCfg) override;
    void RegisterUI() override;
    void JoinBattle(ShootMediator& battle) override;
    bool StartsWithAWonWeapon(int level) const override;
    /// Always true.
    bool ForceQuitWork();
    /// The shooter has finished the field's entry.
    void OnShootReady();

    // Rounds: shoot_view_rounds.cpp.
    /// Shows the current round's targets; before the first shot they make their entrance.
    void RoundStart() override;
    /// The mediator's order to shoot again, also after a resurrection.
    void NewRoundStart() override;
    /// Index 0 or below does nothing.
    void OnRoundChanged(int currRoundIndex);
    void OnLevelEnd(int costBullets);
    void OnFillBulletsEnd() override;
    void OnShooterAimStatusChanged(Aiming_Status status) override;
    void OnWaveChange();
    /// Nothing in the level flow calls it; a template may bind it.
    void OnNewRoundStart();
    void ShowWaveTips(int currRound);
    int GetMaxRound(int challengeID) override;
    void OnPause(bool isPause) override;
    void OnDropKey(int targetId, engine::Vec3 hitPoint) override;
    void ShowObstacleCue(const std::string& name, engine::Ref<kestrix::TargetController> targetCtrl,
                         Job doJob) override;
    void SetCountDown(float time);
    void InitWind();

    // What the mediator shows of a shot: shoot_view_hud.cpp.
    void showCurrent(const PlayerInfo& curPlayer, bool isVessaDie);
    /// Each gives the seconds for which the word shows.
    float ShowMissWord();
    float ShowRingWord(int num, int countOfHit, bool isMakeAchievement);
    /// Opens the resurrection panel with the two actions; false when the screen has none.
    bool OfferResurrection(std::function<void()> onPlayAD, std::function<void()> quit);
    /// A scoring target that the shot met.
    void OnRealTargetHit(engine::Ref<TargetObject> target);
    void FloatCurrency(const kestrix::data::Currency& price, engine::Ref<TargetObject> target);
    /// The combo tip over the centre of the targets that one shotgun shot hit together.
    void FloatCombo(engine::Vec3 centre);
    /// The energy that the combo gives the crown challenge, flying from the centre to the score bar.
    void FloatEnergon(engine::Vec3 centre);
    /// Empty in a timed level, which shows its clock in the bar's place.
    engine::Ref<ScoreInfo> ScoreBar() const { return scoreView; }

    // Controls: shoot_view_controls.cpp.
    void SetWeaponSysEnable();
    void ShopDisableRiflt(Shoot_Status state);
    void OnShotGunIdle();
    void OnShotGunAim();
    void CancelBtnContrl(Shoot_Status state);
    void AimCancel(bool eable);
    void showAssistantView(float alpha);
    void setAssistantViewPos(engine::Ref<engine::Transform> TranScrope);
    void OnHandClick();
    void OnRewardBulltes(int count) override;
    void OnRewardTime(int time) override;

    // IPausableLevel.
    bool HasTimeLimit() const override;
    bool TimerEnabled() const override { return timerEnable; }
    void SetTimerEnable(bool enable) override { timerEnable = enable; }
    void PauseTargetCounters(bool isPause) override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Validate() const override;

    /// The mediator's time-limit check.
    std::function<void(float)> OnElapsedTimeUpdate;
    bool timerEnable = false;
    float elapsedTime = 0;
    /// A test view: targets earn nothing.
    bool isTest = false;
    bool hasCrown = false;
    /// The level's fitted weapon.
    kestrix::data::WeaponType currType{};

    engine::Ref<ResurrectionPanel> mResurrectPanel;
    /// The shots text that the resurrection panel sets.
    engine::Ref<engine::Text> bulletCount;
    engine::Ref<MagazineClipController> clipController;
    engine::Ref<CountDownStart> countDownstart;
    engine::Ref<engine::RectTransform> rectTop, btn_weapon;
    engine::Ref<engine::Object> goHand, gobuff;
    engine::Ref<engine::Transform> boxTrans;

    // The settle step of the level's end panels is written beside them: shoot_view_settle_hud.cpp.
    /// Opens the panel that the level's end calls for: the currency panel of a timed level, the crown's when the
    /// challenge was won, else the win settlement. `callback` goes on; it may be asked more than once.
    void QuitBattleAni(const PlayerShootParam& result, bool isVessaDie, std::function<void()> callback) override;
    void SettleOfWin(const PlayerShootParam& result, std::function<void()> callback);
    void CountdownLevelSettle(const PlayerShootParam& result);
    void SettleOfCrown(const PlayerShootParam& result, std::function<void()> callback);
    int SettledLevel() const override;
    void OnSettle() override;
    void LeaveBattle() override;
    engine::Ref<engine::Transform> BulletCount() const override;

private:
    static void DescribeWidgets(engine::Schema<ShootView>& schema);

    PlayerInfo& CurPlayer() const;
    bool IsTimed() const;
    int MaxRound() const;
    void SetInput(bool on);
    /// Runs the job once the arm has finished what it is playing.
    void WhenArmIdle(Job job);
    void StartTimer();
    void SetWeaponButtonClickable(bool clickable);
    void OnAimEndOfReadyRound();
    void ActivateScenery();

    // What is asked of the screen's own widgets: shoot_view_hud.cpp.
    void InitWindIndicator();
    void InitWidgets(const ProChallengeData& challengeCfg, int copper, int silver, int gold);
    void ShowWind(engine::Vec3 wind);
    void ShowTargetCount(int round);
    void BindTouchTips();
    void InterruptTouchTips();
    /// Gives the seconds that the reward takes to show.
    float ShowLotteryReward();
    /// The entry dialog's bonus for the level, if it granted one.
    void ShowEntryAward();
    /// The level has ended: the video bonus is no longer offered.
    void SettleRewards();
    void PlayStartCountdown(float delay);
    float StartCountdownLength() const;
    void PauseStartCountdown(bool isPause);
    bool ClockShown() const;
    void ShowClockInPlaceOfScore();
    void ShowClock(int secondsLeft, float share);
    void ShowFilledClip();
    void FallKey(engine::Vec3 point);
    void RewardShots(int count);
    void ShowTapTips(bool show);
    void TellCounterReady();
    void InitCounterForWave(int round);
    /// The target counter's edge arrows go when the level's end panel comes.
    void HideTargetMarkers();
    void ShowObstacleInfo(const std::string& name, engine::Ref<kestrix::TargetController> targetCtrl, Job doJob);

    engine::Ref<GameCountDown> countDown;
    engine::Ref<engine::Object> waveCount_en;
    engine::Ref<engine::Text> waveText_en;
    engine::Ref<ScoreInfo> scoreView;
    /// Child 0 holds the score bar of a crown level, child 1 the other.
    engine::Ref<engine::Transform> TargetScoreStar;
    engine::Ref<UIShootResult> ringUI;
    engine::Ref<UIWind_Indicator> windUI;
    engine::Ref<PauseManager> pauseMgr;
    /// The lottery prize at the start and the video bonus; a screen without it offers neither.
    engine::Ref<RewardInfoContrl> rewardCtrl;
    /// Hands out the bonus that the older entry dialog granted for the level.
    engine::Ref<AwardInfo> awardInfo;
    engine::Ref<engine::ClipPlayer> wavePackingAni;
    /// The cue serves one obstacle and then is gone; a later cue finds none and lets the round go on.
    engine::Ref<ObstacleInfo> obstacleInfo;
    engine::Ref<LevelKeyInfo> levelKeyInfo;
    /// The words over the field: currency, combo tips and energy.
    engine::Ref<FightFloatingWordContrl> floatingWordContrl;
    /// The target counter of a level with several rounds.
    engine::Ref<TargetStateContrlUI> targetStateContrlUI;
    engine::Ref<TouchTipsManager> tipsMgr;

    // Controls.
    engine::Ref<engine::Object> cancelTips;
    engine::Ref<engine::RectTransform> rectTrans;
    engine::Ref<engine::RawImage> subEyeImg;
    engine::Ref<engine::Image> subEyeBoader, btnCancelImage;
    engine::Ref<engine::Button> btnCancel, cancleAndroid, btnHand;
    engine::Ref<engine::Object> _goCancel;
    engine::Vec3 _originalPos;
    bool originalPosKept = false;

    engine::Tween m_ctrlDelayCall, m_ani;
};
