/*
 * Turns a target-practice battle into a record, or feeds a record back into one as if a finger
 * were drawing the bow. OnBattleMade settles which it is, and a non-null `wmExporter` marks a
 * recorded battle for the later calls. OnBattleStart then hangs a component on the shooter's
 * object: in a recorded battle it copies drag events to the exporter, in a watched one it drives
 * the playback held in the shared `DragProcessor::SimuInput`. The playback raises the same
 * DragProcessor events as live input, so the shooter needs no second path. OnBattleMade must come
 * before OnBattleStart, and OnMatchEnd lets go of the exporter.
 */
#include "gameplay/battle/match_replay.h"

#include <algorithm>

#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/scene_utils.h"
#include "framework/settings/game_settings.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/shooting/drag_processor.h"
#include "gameplay/shooting/input_helper.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/shooting/statistic.h"
#include "gameplay/shooting/wind_manager.h"
#include "replay/playback/simulate_touch_input.h"
#include "replay/record/shoot_fps.h"
#include "replay/record/watch_match_exporter.h"
#include "replay/record/watch_match_importer.h"

using QV::Protobuf::ProBtnEnum;
using QV::Record::SimulateTouchInput;
using QV::Record::WatchMatchExporter;
using QV::Util::DragProcessor;
using QV::Util::MoveEndStatus;

namespace {

/// Widgets with this tag let a touch through to the field.
constexpr std::string_view kTouchThroughTag = "miss";
constexpr std::string_view kCancelAreaTag = "Finish";

/// The match's score when the present round began, since a round's record holds its own score.
int scoreBeforeRound = 0;

// The setting is asked in OnBattleMade only. Later calls test `wmExporter`, so switching the
// setting during a battle neither starts nor stops its record.
bool Recording(const ShootMediator& battle) {
    return battle.gameType == GameType::TargetPractice && battle.CurPlayer &&
           battle.CurPlayer->mode == GameMode::Play && MatchReplay::RecordingOn();
}

/// Hands the record's touches to the shooter as its own drag input would.
void PlayInto(SimulateTouchInput& playback, engine::Ref<Shooter> shooter) {
    namespace InputHelper = QV::Util::InputHelper;
    // The simulated touch and the start position are set before the event is raised, so that
    // listeners which read them find the new values.
    const auto begin = [](engine::Vec3 pos) {
        InputHelper::SimulateTouch(pos.XY());
        DragProcessor::DragStartPos = pos;
        DragProcessor::OnDragStart(pos);
    };
    // The aim follows the finger's movement from step to step, which the second value gives.
    const auto step = [](QV::Protobuf::ProVec2 at, QV::Protobuf::ProVec2) {
        InputHelper::SimulateTouch({at.x, at.y});
        DragProcessor::OnDragging({at.x, at.y, 0});
    };
    // Tells the playback whether this release loosed an arrow, by listening to the shooter's
    // status during OnDragEnd alone. `letGo` stays true once Loosing was seen, even if another
    // status follows at once. The listener holds a reference to this local variable, so it has to
    // be removed before the return.
    const auto end = [shooter](engine::Vec3 pos) {
        InputHelper::SimulateLift();
        bool letGo = false;
        const int watch = shooter ? shooter->OnStatusChanged.Add(
                                        [&](Shoot_Status status) { letGo = letGo || status == Shoot_Status::Loosing; })
                                  : 0;
        DragProcessor::OnDragEnd(pos);
        // Cleared only after the event, while listeners may still need the start of the drag.
        DragProcessor::DragStartPos = engine::kZero;
        if (shooter) shooter->OnStatusChanged.Remove(watch);
        return letGo ? MoveEndStatus::Loosing : MoveEndStatus::None;
    };
    // The end callback comes before the step callback in this call.
    playback.RegisterAim(QV::Record::WatchMatchImporter::getInstance().match(), begin, end, step);
    playback.RegisterBtnCallBack(ProBtnEnum::BTN_CANCEL, [shooter] {
        if (shooter) shooter->UICancelAiming();
    });
}

}  // namespace

bool MatchReplay::Watching(const ShootMediator& battle) {
    return battle.gameType == GameType::TargetPractice && battle.CurPlayer && battle.CurPlayer->mode == GameMode::Watch;
}

// False also once the playback has finished, since onFinished empties `SimuInput`.
bool MatchReplay::RecordGoesOn(const ShootMediator& battle) {
    return Watching(battle) && DragProcessor::SimuInput && DragProcessor::SimuInput->getCurrentTouch();
}

bool MatchReplay::RecordingOn() {
    return engine::Settings::Get(GameSettings::kRecordEnabled);
}

// Battles that are neither watched nor recorded leave the random sequence alone.
void MatchReplay::OnBattleMade(ShootMediator& battle) {
    if (!Watching(battle) && !Recording(battle)) return;
    engine::Random::Seed(engine::Random::RunSeed());
    if (Recording(battle)) battle.wmExporter = &WatchMatchExporter::getInstance();
}

// In a recorded battle the match and its first round are opened before MatchRecording is added, so
// that no touch reaches the exporter ahead of them. A watched battle needs both a shooter and a
// record whose matchBegin succeeds; otherwise no playback is set up.
void MatchReplay::OnBattleStart(ShootMediator& battle, engine::Ref<Shooter> shooter) {
    if (battle.wmExporter) {
        const PlayerInfo& player = *battle.CurPlayer;
        QV::Record::ShootFps::Instance().Start();
        battle.wmExporter->MatchBegin(player.arm_id, player.bow_id, player.crosshair_id, player.arrow_id,
                                      player.choosenFieldID);
        OnRoundBegin(battle, player.curRound, WindManager::Instance().getActivatedWind());
        if (shooter) shooter->GetObject()->GetOrAddComponent<MatchRecording>();
    } else if (Watching(battle) && shooter && QV::Record::WatchMatchImporter::getInstance().matchBegin()) {
        auto playback = std::make_shared<SimulateTouchInput>();
        PlayInto(*playback, shooter);
        // The playback sits in a static field and can outlive the battle, so it holds the battle
        // weakly. The answer is true when the battle is gone or has no `doQuitWork` of its own.
        playback->doQuitWork = [weak = battle.weak_from_this()] {
            const auto running = weak.lock();
            return !running || !running->doQuitWork || running->doQuitWork();
        };
        playback->onFinished = [] {
            DragProcessor::SimuInput = nullptr;
            QV::Util::InputHelper::EndSimulation();
        };
        // Half a step ahead, so that an input lands in the step that it was recorded in, whatever the rounding.
        playback->StartSimulate(engine::Time::Now() - engine::Time::kStepSeconds / 2);
        // Set before the component is added, because MatchPlayback finds the playback through this
        // field.
        DragProcessor::SimuInput = playback;
        shooter->GetObject()->GetOrAddComponent<MatchPlayback>();
    }
}

void MatchReplay::OnRoundBegin(ShootMediator& battle, int round, engine::Vec3 wind) {
    if (!battle.wmExporter) return;
    battle.wmExporter->RoundBegin(round, wind);
    scoreBeforeRound = battle.CurPlayer->curScore;
}

// Turns the match's running score into the round's own. If the match stood at 27 when the round
// began and stands at 36 now, 9 is recorded.
void MatchReplay::OnRoundEnd(ShootMediator& battle, int score) {
    if (battle.wmExporter) battle.wmExporter->RoundEnd(score - scoreBeforeRound);
}

void MatchReplay::OnShotClosed(ShootMediator& battle) {
    if (Watching(battle) && DragProcessor::SimuInput) DragProcessor::SimuInput->RoundEndAnim(true);
}

// Closes the record and logs a summary that lets a recorded match be compared with its playback.
// With the exporter cleared, a second call for a recorded battle returns at once.
void MatchReplay::OnMatchEnd(ShootMediator& battle) {
    if (!Watching(battle) && !battle.wmExporter) return;
    if (battle.wmExporter) battle.wmExporter->MatchEnd();
    battle.wmExporter = nullptr;

    int shots = 0;
    int hits = 0;
    if (battle.CurPlayer->roundRecorder) {
        // `MaxRound` is the last index and not a count: with 2, rounds 0, 1 and 2 are read.
        for (int round = 0; round <= battle.MaxRound; ++round) {
            for (const auto& shot : battle.CurPlayer->roundRecorder->GetShootDataList(round)) {
                ++shots;
                // Counts results, not shots, and a score of 0 is still a hit. One shot with the
                // results 9, 0 and -1 adds 1 to the shots and 2 to the hits.
                hits += static_cast<int>(std::ranges::count_if(
                    shot->listResults, [](const ShootResult& result) { return result.hitScore >= 0; }));
            }
        }
    }
    engine::Log::Info("The {} match on level {} ended after {} shots, with {} hits and a score of {}",
                      Watching(battle) ? "watched" : "recorded", battle.CurPlayer->choosenFieldID, shots, hits,
                      battle.CurPlayer->curScore);
}

// The drag events are static and outlast this component, so each listener added here has to be
// removed in OnDisable.
void MatchRecording::OnEnable() {
    DragProcessor::OnDragStart.Add(this, &MatchRecording::OnDragStart);
    DragProcessor::OnDragging.Add(this, &MatchRecording::OnDragging);
    DragProcessor::OnDragEnd.Add(this, &MatchRecording::OnDragEnd);
}

void MatchRecording::OnDisable() {
    DragProcessor::OnDragStart.Remove(this);
    DragProcessor::OnDragging.Remove(this);
    DragProcessor::OnDragEnd.Remove(this);
}

void MatchRecording::Update() {
    FlushCancelledEnd();
    QV::Record::ShootFps::Instance().Update();
}

// The exchange empties the slot as it reads it, so a held end is written once; with nothing held
// this does nothing.
void MatchRecording::FlushCancelledEnd() {
    if (const auto end = std::exchange(cancelledEnd, std::nullopt)) WatchMatchExporter::getInstance().TouchEnd(*end);
}

// A new touch may begin before the next Update. The held end is written first, so that the record
// never has a touch beginning inside the one before it.
void MatchRecording::OnDragStart(engine::Vec3 pos) {
    FlushCancelledEnd();
    // The first move is measured from here: a touch that starts at (100, 200) and goes to (110,
    // 190) is recorded as that second point with (100, 200) as the previous one.
    last = pos;
    WatchMatchExporter::getInstance().TouchBegin(pos, SceneUtils::IsPointerOverUIObject(kTouchThroughTag));
}

void MatchRecording::OnDragging(engine::Vec3 pos) {
    WatchMatchExporter& recorder = WatchMatchExporter::getInstance();
    recorder.TouchMove(pos.XY(), last.XY());
    recorder.ScreenMove(pos);
    last = pos;
}

// Over the cancel area only the button is recorded now, and the end waits for FlushCancelledEnd.
// Elsewhere the end is written at once.
void MatchRecording::OnDragEnd(engine::Vec3 pos) {
    WatchMatchExporter& recorder = WatchMatchExporter::getInstance();
    if (SceneUtils::IsTouchTaggedUI(kCancelAreaTag)) {
        recorder.BtnRecord(ProBtnEnum::BTN_CANCEL);
        cancelledEnd = pos;
    } else {
        recorder.TouchEnd(pos);
    }
}

void MatchPlayback::OnDestroy() {
    QV::Util::InputHelper::EndSimulation();
}

// Uses the same clock that StartSimulate was given; the two must stay the same for the record's
// times to hold. Does nothing once the playback is over.
void MatchPlayback::Update() {
    if (DragProcessor::SimuInput) DragProcessor::SimuInput->Update(engine::Time::Now());
}
