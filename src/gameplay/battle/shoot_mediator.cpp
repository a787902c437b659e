/*
 * Leads a battle from the making of the player's state to the change of scene that ends it.
 * kShootReady starts the loading, the loaded scene settles the last round, and MatchEnd writes the
 * result and arranges the departure, by a delayed call or through the settlement panel. Two flags
 * guard the end: one lets a single result be written, the other lets a single change of scene
 * begin. Target practice joins this common path through callbacks that are tested before use. The
 * delayed departure and the quit routine hold weak pointers, so neither keeps the battle alive.
 */
#include "gameplay/battle/shoot_mediator.h"

#include <algorithm>
#include <stdexcept>

#include "data/data_service.h"
#include "data/loading/res_loader_mgr.h"
#include "data/profile/player_proxy.h"
#include "data/records/Levels.pb.h"
#include "data/records/Stages.pb.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/facade/app_facade.h"
#include "framework/mono_async_task.h"
#include "framework/scene_name.h"
#include "framework/timers.h"
#include "gameplay/battle/base_shoot_view.h"
#include "gameplay/battle/match_replay.h"
#include "gameplay/battle/stage_rooms.h"
#include "gameplay/battle/static_object_manager.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/targets/target_manager.h"
#include "services/attribution_helper.h"
#include "services/sdk/game_statistics_sdk.h"

using kestrix::AttributionHelper;
using kestrix::DataService;

namespace {

constexpr float kLeaveAfterDefeatSeconds = 2.5f;
constexpr float kLeaveAfterVictorySeconds = 3;

// Fails here rather than later, because the constructor keeps the row's address and the other
// methods read it without a test. The row must outlive the battle.
const ProChallengeData& ChallengeOf(int fieldId) {
    const ProChallengeData* challenge = DataService::Instance().GetChallengeDataByFieldId(fieldId);
    if (!challenge) throw std::out_of_range(fmt::format("field {} has no challenge row", fieldId));
    return *challenge;
}

// Takes the highest round named, not the number of entries, so the order doesn't matter: 0, 2, 2,
// 1 gives 2. An empty list gives 0.
int LastRoundOf(const kestrix::data::Level& level) {
    int last = 0;
    for (const auto& target : level.roundtargetids()) last = std::max(last, target.value());
    return last;
}

// Pads to at least four digits: 7 becomes "0007", while 12345 stays as it is.
std::string MissionId(int fieldId) {
    return fmt::format("{:04}", fieldId);
}

}  // namespace

ShootMediator::ShootMediator(std::string name, engine::Ref<engine::Object> view) : Mediator(std::move(name), view) {
    const PlayerParameter& param = PlayerProxy::Instance().param();
    challenge = &ChallengeOf(param.choosenFieldID);
    gameType = param.gameType;
    CurPlayer = PlayerInfo::CreateSimulate(param, *challenge, gameType);

    baseView = view->GetComponent<BaseShootView>();
    baseView->RegPlugin(this, [this] { RoundFinish(); });
    // The challenge, the mode and the player are set before the view gets the battle. The
    // constructor is still running here, so weak_from_this would give an empty pointer to anyone
    // who asks for it now.
    baseView->JoinBattle(*this);
    MatchReplay::OnBattleMade(*this);
}

// Gives null both when no mediator has that name and when the one found is of another type. The
// pointer owns nothing, so don't keep it beyond the battle.
ShootMediator* ShootMediator::Current() {
    return dynamic_cast<ShootMediator*>(AppFacade::Instance().RetrieveMediator("ShootMediator").get());
}

std::vector<std::string_view> ShootMediator::ListNotificationInterests() const {
    return {EventsEnum::kShootReady, EventsEnum::kFree};
}

void ShootMediator::HandleNotification(const Notification& notification) {
    if (notification.name == EventsEnum::kShootReady) return OnInit();

    // Whoever sends "free" loads the next scene.
    CloseMatch();
    // Asked once and its answer ignored, unlike in Quit, which repeats the question until the view
    // is done.
    if (doQuitWork) doQuitWork();
}

void ShootMediator::OnInit() {
    const ProFieldDataCfg& field = DataService::Instance().fieldDataCfgs().At(CurPlayer->choosenFieldID);
    const ProFieldShapeDataCfg& shape = DataService::Instance().fieldShapeCfgs().At(field.FieldShapeID);
    baseView->StartLoad([this] { OnSceneLoadFinished(); }, *challenge, field, shape);
    ReportStart();
}

// Combat takes its limit from the rooms of the stage, target practice from the level's own record.
void ShootMediator::OnSceneLoadFinished() {
    if (gameType == GameType::ActualCombat) return ResetMaxRound();
    SetMaxRound(LastRoundOf(DataService::Instance().levels().At(challenge->ID)));
}

void ShootMediator::ResetMaxRound() {
    SetMaxRound(StageRooms::Required().LastWave());
}

// The limit is the index of the last round, not a count. It is held both here and on the player,
// and the two must change together.
void ShootMediator::SetMaxRound(int lastRound) {
    CurPlayer->curRound = 0;
    CurPlayer->maxRoundIndex = MaxRound = lastRound;
}

void ShootMediator::RoundFinish() {
    if (gameType == GameType::TargetPractice) {
        // The practice rules run first, so that the replay is told of the shot after they have
        // dealt with it.
        if (practiceShotClosed) practiceShotClosed();
        return MatchReplay::OnShotClosed(*this);
    }
    baseView->shooter->bulletFlying = false;
}

void ShootMediator::OnTargetAutoDestory() {
    if (PlayerProxy::Instance().shootParam().phase != ShootPhase::None) {
        engine::Log::Error("OnTargetAutoDestory: shoot has completed.");
        return;
    }
    // A shot still in flight moves the level on at its own end, so a target that leaves meanwhile
    // must not do so too.
    if (!baseView->shooter->bulletFlying && baseView->targetMgr->checkRoundTarget(CurPlayer->curRound)) {
        if (practiceNextRound) practiceNextRound(false);
    }
}

void ShootMediator::MatchEnd() {
    if (matchEnded) return;
    // Has to come before a departure is scheduled below, since it stops whatever pendingGameOver
    // holds.
    CloseMatch();

    const bool practice = gameType == GameType::TargetPractice;
    const StageRooms* rooms = practice ? nullptr : &StageRooms::Required();
    // In combat a dead player has still won if the rooms have unlimited firepower. The rooms are
    // null in practice, and this choice keeps them from being read there.
    const bool beaten = practice ? practiceFailed : CurPlayer->isDie() && !rooms->IsUnlimitedFirepower();
    ReportEnd(beaten);
    MatchReplay::OnMatchEnd(*this);

    // The call may come after the battle is gone; the weak pointer then makes it do nothing.
    const auto leave = [battle = weak_from_this()] {
        if (const auto mediator = battle.lock()) mediator->OnGameOver();
    };
    // A record played back earns nothing and has no result of its own: the list of records comes back.
    if (MatchReplay::Watching(*this)) {
        backToRecords = true;
        pendingGameOver = kestrix::Game::DelayedCall(leave, kLeaveAfterVictorySeconds);
        return;
    }

    PlayerShootParam result = practice && practiceResult ? practiceResult(beaten) : PlayerShootParam{};
    if (!practice) {
        result.winLose = beaten ? WinOrLose::Lose : WinOrLose::Win;
        result.phase = beaten ? ShootPhase::Fail : ShootPhase::Gold;
        result.stageId = rooms->StageId();
    }
    // These fields are common to both modes and replace whatever the practice result put in them.
    result.residueHp = CurPlayer->curHp;
    result.currlevel = challenge->ID;
    result.killEnemeys = CurPlayer->kill;
    result.headShot = CurPlayer->headShot;
    PlayerProxy::Instance().SetShootParam(result);
    PlayerProxy::Instance().forBGPhase = result.phase;

    // A practice level that is not lost ends on its settlement panel, which goes on when the player has seen it.
    if (practice && shootView && (!beaten || baseView->HasTimeLimit())) {
        return baseView->QuitBattleAni(result, isVessaDie, leave);
    }
    // Combat comes here, and so does a lost practice level without a time limit, which leaves
    // after 2.5 seconds and shows no panel.
    pendingGameOver = kestrix::Game::DelayedCall(leave, beaten ? kLeaveAfterDefeatSeconds : kLeaveAfterVictorySeconds);
}

void ShootMediator::CloseMatch() {
    matchEnded = true;
    pendingGameOver.Stop();
}

void ShootMediator::OnGameOver() {
    engine::Tween::CancelAll();
    Leave(nullptr);
}

void ShootMediator::OnReplay(LeaveJob dojob) {
    Leave(std::move(dojob));
}

void ShootMediator::Leave(LeaveJob job) {
    // The first caller finds false and goes on. A later one finds true and returns, and its job is
    // dropped.
    if (std::exchange(leaving, true)) return;
    CloseMatch();
    const std::string_view scene = backToRecords ? SceneName::RecScene : SceneName::GameScene;
    QV::Util::MonoAsyncTask::Instance()->addCoroutine(Quit(weak_from_this(), std::move(job), std::string(scene)));
}

// Static, with its arguments taken by value, because the routine goes on after Leave has returned
// and must not rely on the mediator still being there.
engine::Routine ShootMediator::Quit(std::weak_ptr<ShootMediator> battle, LeaveJob job, std::string scene) {
    const auto woundDown = [&battle] {
        const auto mediator = battle.lock();
        // A mediator that is gone counts as wound down. One without doQuitWork does not, so the
        // scene changes only once that function is set and answers true.
        return !mediator || (mediator->doQuitWork && mediator->doQuitWork());
    };
    while (!woundDown()) co_await engine::NextStep();

    StaticObjectManager::safeReuse();
    StaticObjectManager::HideFieldInMenus();
    ResLoaderMgr::Instance().LoadSceneAsync(scene, ResCacheMode::Prefab, nullptr, job);
}

// Practice goes by its challenge ID and reaches the statistics alone. Combat goes by its field: 7
// is sent there as "0007", and to attribution without padding.
void ShootMediator::ReportStart() const {
    if (gameType != GameType::ActualCombat) {
        return GameStatisticsSdk::Instance().MissionBegun(std::to_string(challenge->ID));
    }
    const int stage = CurPlayer->choosenFieldID;
    GameStatisticsSdk::Instance().MissionBegun(MissionId(stage));
    AttributionHelper::Instance().LogLevelStart(stage);
    AttributionHelper::Instance().LogStageStart(std::to_string(stage));
}

void ShootMediator::ReportEnd(bool beaten) const {
    using kestrix::LevelResult, kestrix::StageResult;

    const int stage = CurPlayer->choosenFieldID;
    if (beaten) {
        GameStatisticsSdk::Instance().MissionFailed(MissionId(stage), "");
    } else {
        GameStatisticsSdk::Instance().MissionCompleted(MissionId(stage));
    }
    AttributionHelper::Instance().LogLevelEnd(stage, beaten ? LevelResult::failure : LevelResult::success);
    // The following stage is named as the number plus one after a defeat as well, so stage 12
    // gives "13". A win is reported as star3 however it was won.
    AttributionHelper::Instance().LogStageEnd(std::to_string(stage), std::to_string(stage + 1),
                                              beaten ? StageResult::fail : StageResult::star3);
}
