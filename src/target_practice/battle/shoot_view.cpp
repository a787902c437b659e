/*
 * Brings a target-practice level from its configs to the first round, then keeps its clock and its
 * clean-up on quitting. StartLoad stores what the later steps read, and LoadScene builds field,
 * targets, wind and listeners. The shooter's callback then leads to OnShootReady, which picks the
 * start: a countdown for a timed level, a waiting flag for a level with rounds, an immediate round
 * otherwise. Most round state lives in the mediator's current player, which is read afresh through
 * CurPlayer. Update advances the clock only while timerEnable is set.
 */
#include "target_practice/battle/shoot_view.h"

#include "data/data_service.h"
#include "data/records/Levels.pb.h"
#include "data/records/table_rows.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/mono_async_task.h"
#include "framework/prvent_multiple_call.h"
#include "framework/scene_tools/scene_utils.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/battle/field_manager.h"
#include "gameplay/battle/match_replay.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/shooting/arrow_manager.h"
#include "gameplay/shooting/input_manager.h"
#include "gameplay/shooting/local_move_camera.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/shooting/wind_manager.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "target_practice/battle/practice_rules.h"

using kestrix::DataService;

namespace {

/// The numbers that the level's winds are drawn from.
constexpr int kWindDraws = 50;
/// Levels from this one on have no crown challenge.
constexpr int kLastCrownLevel = 434;

}  // namespace

void ShootView::Describe(engine::Schema<ShootView>& schema) {
    using View = ShootView;
    // The strings are the names under which fields and methods are bound, so renaming a C++ member
    // leaves its string to be kept as it is.
    schema.Inherit<BaseShootView>()
        .Field("isTest", &View::isTest)
        .Field("bulletCount", &View::bulletCount)
        .Field("waveCount_en", &View::waveCount_en)
        .Field("waveText_en", &View::waveText_en)
        .Field("TargetScoreStar", &View::TargetScoreStar)
        .Field("wavePackingAni", &View::wavePackingAni)
        .Field("rectTop", &View::rectTop)
        .Field("btn_weapon", &View::btn_weapon)
        .Field("cancelTips", &View::cancelTips)
        .Field("rectTrans", &View::rectTrans)
        .Field("subEyeImg", &View::subEyeImg)
        .Field("subEyeBoader", &View::subEyeBoader)
        .Field("cancleAndroid", &View::cancleAndroid)
        .Field("btnHand", &View::btnHand)
        .Field("goHand", &View::goHand)
        .Field("gobuff", &View::gobuff)
        .Field("boxTrans", &View::boxTrans)
        .Method("OnHandClick", &View::OnHandClick)
        .Method("OnNewRoundStart", &View::OnNewRoundStart);
    DescribeWidgets(schema);
}

// Covers members that other methods use without a null test, such as ringUI and countDown.
// TargetScoreStar needs two children because InitWidgets picks child 0 or child 1 by index.
void ShootView::Validate() const {
    const std::pair<const char*, bool> required[] = {
        {"TargetScoreStar", TargetScoreStar && TargetScoreStar->ChildCount() >= 2},
        {"ringUI", bool(ringUI)},
        {"clipController", bool(clipController)},
        {"countDown", bool(countDown)},
        {"countDownstart", bool(countDownstart)},
        {"mResurrectPanel", bool(mResurrectPanel)},
        {"cancleAndroid", bool(cancleAndroid)},
        {"btn_weapon", bool(btn_weapon)},
    };
    // The first unset field throws, so one run reports one missing field, in the order of the
    // list.
    for (const auto& [field, set] : required) {
        if (!set) throw engine::ContentError(fmt::format("{} is not set", field));
    }
}

PlayerInfo& ShootView::CurPlayer() const {
    return *mMediator->CurPlayer;
}

// Gives false while proChallengData is still null, so it can be asked before StartLoad.
bool ShootView::IsTimed() const {
    return proChallengData && proChallengData->ConstraintType == Enum_ConstraintType::Time;
}

bool ShootView::HasTimeLimit() const {
    return IsTimed();
}

int ShootView::MaxRound() const {
    return mMediator->MaxRound;
}

// Order matters here: LoadScene uses fieldMgr, targetMgr, the initialised wind and sceneDone, and
// loadUI hands weaponType to the clip. The challenge config is kept by pointer, not copied, so it
// must outlive the view's use of it.
void ShootView::StartLoad(Job finished, const ProChallengeData& challengeCfg, const ProFieldDataCfg& fieldCfg,
                          const ProFieldShapeDataCfg& fieldShapeCfg) {
    proChallengData = &challengeCfg;
    fieldMgr = std::make_shared<FieldManager>();
    WindManager::Instance().Init(kWindDraws);
    targetMgr = TargetManager::Instance(mMediator);
    sceneDone = std::move(finished);
    transTarget = engine::Object::Create("TargetGroup")->GetTransform();
    weaponType = DataService::Instance().levels().At(challengeCfg.ID).fittedweapon();

    LoadScene("BG/" + engine::ToLower(fieldShapeCfg.ResourceName), fieldCfg, fieldShapeCfg);
    loadUI(challengeCfg);
    PrventMultipleCall::reset();
}

void ShootView::LoadScene(const std::string& ab_SceneFileName, const ProFieldDataCfg& fieldCfg,
                          const ProFieldShapeDataCfg& fieldShapeCfg) {
    const std::string fieldName = SceneUtils::findAssetName(ab_SceneFileName).value_or("");
    InitWindIndicator();
    shooter = mTransShooter->GetComponent<Shooter>();
    shooter->adjustCamera(fieldName, fieldCfg);
    shooter->camTrack->CameraTrackFinished = trackCameraEvent;

    fieldMgr->Load(fieldCfg, fieldShapeCfg, GameType::TargetPractice);
    targetMgr->load(fieldCfg.RoundFactorGroupID, fieldCfg.Mark, fieldMgr->mField.Get(),
                    static_cast<int>(GameType::TargetPractice));
    // The job runs later, so it tests the view again before touching it, and so does the inner
    // callback. OnShootReady is reached only through that callback, not straight from loading.
    QV::Util::MonoAsyncTask::Instance()->QueueOnMainThread([view = engine::Ref(this)] {
        if (!view) return;
        view->shooter->SetPlayer(GameType::TargetPractice, view->mMediator->CurPlayer, view->fieldMgr, view.Get(),
                                 [view] {
                                     if (view) view->OnShootReady();
                                 });
    });
    sceneDone();
    InitWind();

    // Levels with rounds or a time limit show just their scenery for now; their real targets wait
    // for a later start. The remaining levels call RoundStart here, and those with MaxRound 0 call
    // it again from OnShootReady.
    if (MaxRound() > 0 || IsTimed()) {
        ActivateScenery();
        if (MaxRound() > 0) ShowTargetCount(CurPlayer().curRound);
    } else {
        RoundStart();
    }
    RegisterUI();
}

void ShootView::ActivateScenery() {
    for (const auto& target : targetMgr->GetRoundTargets(CurPlayer().curRound)) {
        if (!target->isRealTarget) target->Activate();
    }
}

// Builds a round record from the current round number alone: round 3 gives ID 3, GroupID 3 and
// TargetGroupID "3". CalcWind must come before getActivatedWind, whose result goes both to the
// indicator and to the field.
void ShootView::InitWind() {
    ProRoundFactorGCfg round;
    round.ID = round.GroupID = CurPlayer().curRound;
    round.TargetGroupID = std::to_string(CurPlayer().curRound);
    WindManager& wind = WindManager::Instance();
    wind.CalcWind(round);
    ShowWind(wind.getActivatedWind());
    fieldMgr->windTakeEffect(wind.getActivatedWind());
}

void ShootView::loadUI(const ProChallengeData& challengeCfg) {
    const PracticeRules::Thresholds medals = PracticeRules::ParseCondition(challengeCfg.Condition);
    // Must be set before InitWidgets, which chooses the score bar by it. With the upper bound of
    // 434, level 433 can still have a crown and level 434 cannot.
    hasCrown = challengeCfg.ID >= UIManager::LevelFlag && challengeCfg.ID < kLastCrownLevel;
    InitWidgets(challengeCfg, medals.copper, medals.silver, medals.gold);
}

// Needs the shooter that LoadScene has found. The quit hook answers true when the view is already
// gone, so a vanished view does not hold up quitting.
void ShootView::RegisterUI() {
    mMediator->doQuitWork = [view = engine::Ref(this)] { return !view || view->ForceQuitWork(); };
    BindTouchTips();
    shooter->OnAssistant.Add(this, &ShootView::showAssistantView);
    shooter->OnAssistantPos.Add(this, &ShootView::setAssistantViewPos);
    shooter->OnAimStatusChanged.Add(this, &ShootView::OnShooterAimStatusChanged);
}

void ShootView::JoinBattle(ShootMediator& battle) {
    if (battle.gameType != GameType::ActualCombat) battle.JoinPractice(*this);
}

// May run before a shooter exists, hence the test; sounds and touch tips are stopped either way.
bool ShootView::ForceQuitWork() {
    InterruptTouchTips();
    if (shooter) {
        shooter->ClearAll();
        shooter->OnAimStatusChanged.Remove(this);
        if (shooter->arrowManager) shooter->arrowManager->SafeClearAll();
    }
    QV::Sound::SoundManager::Instance().StopAll();
    return true;
}

// The prize comes first because its display time delays the timed start. With a 2 s weapon prize
// and a 3 s countdown, the countdown begins at 2 s and the clock and round at 5 s.
void ShootView::OnShootReady() {
    MatchReplay::OnBattleStart(*mMediator, shooter);
    const float delay = ShowLotteryReward();
    ShowEntryAward();
    if (IsTimed()) {
        // m_ani holds this delay first; PlayStartCountdown then overwrites it with the countdown's
        // own tween, so OnPause reaches whichever is current.
        m_ani = engine::Tween::Delay(this, delay, [this] { PlayStartCountdown(0); });
        m_ctrlDelayCall = engine::Tween::Delay(this, delay + StartCountdownLength(), [this] {
            timerEnable = true;
            RoundStart();
        });
    } else if (MaxRound() != 0) {
        readyForRoundStart = true;
    } else {
        RoundStart();
    }
    if (CurPlayer().maxRoundIndex > 0) ShowWaveTips(0);
}

void ShootView::Update() {
    if (!timerEnable) return;
    elapsedTime += engine::Time::Delta();
    SetCountDown(elapsedTime);
    if (OnElapsedTimeUpdate) OnElapsedTimeUpdate(elapsedTime);
}

// Takes the seconds elapsed, not those left. At 15 s of a 60 s limit the clock gets 45 and a share
// of 0.75; a limit of 0 gives share 0 and avoids the division. The swap from score to clock
// happens once, since ClockShown is true afterwards.
void ShootView::SetCountDown(float time) {
    if (!ClockShown() && CurPlayer().ConstraintType == Enum_ConstraintType::Time) {
        ShowClockInPlaceOfScore();
    }
    const int limit = CurPlayer().initedSecord;
    // The seconds are cut before they are taken away: 9.7 s of a minute leave 51.
    ShowClock(limit - static_cast<int>(time), limit > 0 ? 1 - time / static_cast<float>(limit) : 0);
}

// Holds only the start sequence: prize delay, countdown and delayed round start. The running clock
// is stopped separately, through timerEnable.
void ShootView::OnPause(bool isPause) {
    if (!IsTimed()) return;
    if (isPause) {
        m_ani.Pause();
        m_ctrlDelayCall.Pause();
    } else {
        m_ani.Resume();
        m_ctrlDelayCall.Resume();
    }
    PauseStartCountdown(isPause);
}

void ShootView::OnDropKey(int targetId, engine::Vec3 hitPoint) {
    CurPlayer().keyTargetId = targetId;
    CurPlayer().dropKey = true;
    FallKey(hitPoint);
}

// Takes the highest value, not the number of entries: values 1, 1 and 3 give 3, and an empty list
// gives 0.
int ShootView::GetMaxRound(int challengeID) {
    int last = 0;
    for (const auto& entry : DataService::Instance().levels().At(challengeID).roundtargetids()) {
        last = std::max(last, entry.value());
    }
    return last;
}
