/*
 * Runs the combat battle on screen, from loading the field to ending each room. StartLoad prepares
 * the managers, loads the scene and enters the first room, while the shooter is bound later from
 * the main-thread queue. Update then drives the waves: a timer releases them, and a cleared last
 * wave sets mIsMatching. EndRoom follows once the shooter is at rest and either ends the match or
 * moves to the next room. The player's curRound is the wave index shared by these steps.
 */
#include "combat/battle/practice_shoot_view.h"

#include <algorithm>

#include "combat/battle/battle_room_manager.h"
#include "data/records/Monsters.pb.h"
#include "data/records/Stages.pb.h"
#include "data/records/table_rows.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/facade/events.h"
#include "framework/mono_async_task.h"
#include "framework/object_pool.h"
#include "framework/prvent_multiple_call.h"
#include "framework/scene_tools/pointer_listeners.h"
#include "framework/scene_tools/scene_utils.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/battle/base_field.h"
#include "gameplay/battle/field_manager.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/battle/static_object_manager.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/arrow_manager.h"
#include "gameplay/shooting/crosshairs_monitor.h"
#include "gameplay/shooting/input_manager.h"
#include "gameplay/shooting/local_move_camera.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "services/contrast_test.h"

using QV::Sound::MuteType;
using QV::Sound::SoundManager;

namespace {

constexpr float kSoundDelaySeconds = 0.1f;

}  // namespace

// The strings are the names under which content fills the fields, so renaming one cuts it off from
// existing content.
void PracticeShootView::Describe(engine::Schema<PracticeShootView>& schema) {
    using View = PracticeShootView;
    schema.Inherit<BaseShootView>()
        .Field("crosshair", &View::crosshair)
        .Field("crosshairShotGun", &View::crosshairShotGun)
        .Field("rayPoint", &View::rayPoint)
        .Field("remainBullets", &View::remainBullets)
        .Field("levelText", &View::levelText)
        .Field("magazineClipImg", &View::magazineClipImg)
        .Field("mask", &View::mask)
        .Field("clipAnimation", &View::clipAnimation)
        .Field("attackedAni", &View::attackedAni)
        .Field("bossComeAni", &View::bossComeAni)
        .Field("pawPrint", &View::pawPrint)
        .Field("btn_Pause", &View::btn_Pause)
        .Field("btn_changeMagazine", &View::btn_changeMagazine)
        .Field("btn_fire", &View::btn_fire)
        .Field("playerHitSound", &View::playerHitSound)
        .Field("playerDeadSound", &View::playerDeadSound)
        .Field("playerWinSound", &View::playerWinSound)
        .Field("enterAwardRoomSound", &View::enterAwardRoomSound)
        .Field("playerWalkSound", &View::playerWalkSound)
        .Field("bossComeSound", &View::bossComeSound);
    DescribeWidgets(schema);
}

void PracticeShootView::Validate() const {
    // Fields missing from this list may stay empty, such as btn_fire, which is tested before use.
    // The check also has to come before the depth comparison below, which reads rayPoint and
    // crosshair.
    const std::pair<const char*, bool> required[] = {
        {"crosshair", bool(crosshair)},         {"rayPoint", bool(rayPoint)},
        {"remainBullets", bool(remainBullets)}, {"magazineClipImg", bool(magazineClipImg)},
        {"levelText", bool(levelText)},         {"mask", bool(mask)},
        {"btn_Pause", bool(btn_Pause)},         {"btn_changeMagazine", bool(btn_changeMagazine)},
        {"headShotCtrl", bool(headShotCtrl)},   {"awardManager", bool(awardManager)},
    };
    for (const auto& [field, set] : required) {
        if (!set) throw engine::ContentError(fmt::format("{} is not set", field));
    }

    // Pellets scatter round that point, so the nearer it lies to the eye, the wider they fly.
    if (rayPoint->Position().z <= crosshair->GetTransform()->Position().z) {
        throw engine::ContentError("rayPoint must lie beyond the crosshair");
    }
}

void PracticeShootView::OnCreate() {
    // The shooter knows a touch on this button by its name.
    btn_changeMagazine->GetObject()->SetName("btnChange");
}

void PracticeShootView::StartLoad(Job finished, const ProChallengeData& challenge, const ProFieldDataCfg& fieldCfg,
                                  const ProFieldShapeDataCfg& fieldShapeCfg) {
    // Only the address is kept, so the challenge must live as long as the view uses it.
    proChallengData = &challenge;
    fieldMgr = std::make_shared<FieldManager>();
    targetMgr = TargetManager::Instance(mMediator);
    // Has to be set before LoadScene, which calls it, just as LoadScene already needs both
    // managers created above.
    sceneDone = std::move(finished);
    transTarget = engine::Object::Create("TargetGroup")->GetTransform();

    LoadScene("BG/" + engine::ToLower(fieldShapeCfg.ResourceName), fieldCfg, fieldShapeCfg);
    loadUI(challenge);
    ShowFirstRoom();
    PrventMultipleCall::reset();
}

void PracticeShootView::LoadScene(const std::string& ab_SceneFileName, const ProFieldDataCfg& fieldCfg,
                                  const ProFieldShapeDataCfg& fieldShapeCfg) {
    shooter = mTransShooter->GetComponent<Shooter>();
    SetCrossHair();
    shooter->SetPos(SceneUtils::findAssetName(ab_SceneFileName).value_or(""), fieldCfg);
    shooter->camTrack->CameraTrackFinished = trackCameraEvent;

    fieldMgr->Load(fieldCfg, fieldShapeCfg, GameType::ActualCombat);
    // The targets are given the loaded field, so fieldMgr must load first.
    targetMgr->load(fieldCfg.RoundFactorGroupID, fieldCfg.Mark, fieldMgr->mField.Get(),
                    static_cast<int>(GameType::ActualCombat));
    // The task runs later from a queue, by which time the view may be gone; hence the reference
    // that is tested first.
    QV::Util::MonoAsyncTask::Instance()->QueueOnMainThread([view = engine::Ref(this)] {
        if (view) view->BindShooter();
    });
    sceneDone();

    UIManager::upgradeAdEnable = true;
    RegisterUI();
    EnterFirstRoom();
}

void PracticeShootView::BindShooter() {
    shooter->SetPlayer(GameType::ActualCombat, mMediator->CurPlayer, fieldMgr, this, [this] { OnShootReady(); });
}

void PracticeShootView::RegisterUI() {
    // When the view no longer exists there is nothing to clean up, so the answer is true and
    // quitting goes ahead.
    mMediator->doQuitWork = [view = engine::Ref(this)] { return !view || view->ForceQuitWork(); };
    shooter->OnAimStatusChanged.Add(this, &PracticeShootView::OnShooterAimStatusChanged);
}

void PracticeShootView::Init() {
    ShowCurBullets();
    ShowCurHp();
}

void PracticeShootView::Start() {
    BindButtons();
    // Without a drawn stage the timer keeps its default and the level text is left as it is.
    if (const auto* stage = BattleRoomManager::Instance().mStageData) {
        waveTimer = WaveTimer(stage->wavesteptime());
        levelText->SetText(fmt::format("Level {}", stage->id()));
    }

    Messenger::AddListener(Events::kHitPlayer, this, &PracticeShootView::OnPlayerBeAttack);
    Messenger::AddListener(Events::kCheckMatchEnd, this, &PracticeShootView::OnCheckMatchend);
    Messenger::AddListener(Events::kCheckFireAnim, this, &PracticeShootView::OnCheckFireAnimUpdate);
    Messenger::AddListener(Events::kAddPlayerBuff, this, &PracticeShootView::OnAddPlayerBuff);
    Messenger::AddListener(Events::kEndAwardRoom, this, &PracticeShootView::AwardRoomMatchend);
}

void PracticeShootView::BindButtons() {
    btn_Pause->onClick.Add(this, &PracticeShootView::OnClickPause);
    btn_changeMagazine->onClick.Add(this, &PracticeShootView::OnChangeMagazine);
    if (!btn_fire) return;

    // The fire button is optional, and where it exists it is shown only if shooting by button is
    // switched on; otherwise its press handlers are not attached either.
    btn_fire->GetObject()->SetActive(UsesFireButton());
    if (!UsesFireButton()) return;
    const auto trigger = nudra::UIEventListener::Get(btn_fire->GetObject());
    trigger->OnPressDown.Add(this, [this](auto) { shooter->PressFireBtn(true); });
    trigger->OnPressUp.Add(this, [this](auto) { shooter->PressFireBtn(false); });
}

void PracticeShootView::Update() {
    // Nothing advances for a dead player: no wave comes and no room ends.
    if (!mMediator || !shooter || CurPlayer().isDie()) return;

    UpdateFireAnim();
    UpdateWaves();
    // EndRoom sets isStopShoot, which makes ShooterAtRest false, so the following frames do not
    // end the same room again.
    if (mIsMatching && ShooterAtRest()) EndRoom();
}

// Leaves the battle early: input, sounds and arrows are cleared and shooting is stopped. It also
// removes the aim handler that RegisterUI added, so the shooter no longer calls this view.
bool PracticeShootView::ForceQuitWork() {
    Unfreeze();
    shooter->input->Clear();
    shooter->isStopShoot = true;
    SoundManager::Instance().StopAll();
    if (shooter->arrowManager) shooter->arrowManager->SafeClearAll();
    shooter->OnAimStatusChanged.Remove(this);
    return true;
}

void PracticeShootView::OnDestroy() {
    // The pool and the muzzle effect tables are shared beyond this view, so they have to be
    // emptied when it goes.
    ObjectPool::GetInstance().OnClear();
    StaticObjectManager::muzzleEffectDic.clear();
    StaticObjectManager::muzzleBulletEffectDic.clear();
}

void PracticeShootView::OnShooterAimStatusChanged(Aiming_Status status) {
    if (status == Aiming_Status::Aim_Start) {
        shooter->armCtrl->OnAim();
        shooter->OnShotgunAim();
    }
    // The exchange comes last in the condition, so the flag is used up only when an aim really
    // ends and there are waves. Later aims find it false and do not start the round again.
    if (status == Aiming_Status::Aim_End && mMediator->MaxRound > 0 && std::exchange(readyForRoundStart, false)) {
        RoundStart();
    }
}

void PracticeShootView::RoundStart() {
    targetMgr->showRoundTarget(CurPlayer().curRound);
}

// The argument is ignored; the answer is for the current room.
int PracticeShootView::GetMaxRound(int) {
    return BattleRoomManager::Instance().GetMaxRound();
}

void PracticeShootView::JoinBattle(ShootMediator& battle) {
    if (battle.gameType == GameType::ActualCombat) battle.practiceView = this;
}

void PracticeShootView::UpdateWaves() {
    const int wave = CurPlayer().curRound;
    // The last wave is already out, so there is nothing left to release.
    if (wave >= mMediator->MaxRound) return;
    // Advance stands first so that the time also runs while a bullet is in flight; only the
    // release waits for the shooter to be at rest.
    if (!waveTimer.Advance(engine::Time::Delta()) || !ShooterAtRest()) return;

    const int cap = BattleRoomManager::Instance().mStageData->sametimemaxmonstercount();
    // The timer decides from the number of enemies left in this wave and the stage's limit on
    // monsters present at once.
    if (waveTimer.Release(targetMgr->GetRemainEnemys(wave), cap)) OnRoundChanged();
}

void PracticeShootView::OnRoundChanged() {
    // The wave number is raised before anything else, since RoundStart and the check after it read
    // curRound and must see the new wave.
    targetMgr->ResetRoundTargets(++CurPlayer().curRound);
    RoundStart();
    OnCheckMatchend();
}

void PracticeShootView::OnCheckMatchend() {
    const PlayerInfo& player = CurPlayer();
    if (!targetMgr->CheckAllMonsterAndBullets(player.curRound)) return;

    // With a last index of 3, clearing wave 1 only hurries the next wave along, while clearing
    // wave 3 marks the room as finished. The room itself is ended by Update, not here.
    if (player.curRound < player.maxRoundIndex) {
        waveTimer.Hurry();
    } else if (!AwardWaits()) {
        mIsMatching = true;
    }
}

// An award room stays open while a target of round 0 has the UIAward event, even if all else is
// cleared.
bool PracticeShootView::AwardWaits() const {
    const auto isFigure = [](const auto& target) { return target->mDeadEvent == kestrix::data::UIAward; };
    return BattleRoomManager::Instance().InAwardRoom() && std::ranges::any_of(targetMgr->GetRoundTargets(0), isFigure);
}

void PracticeShootView::EndRoom() {
    shooter->isStopShoot = true;
    // True on the last room only: with three rooms, at index 2.
    if (BattleRoomManager::Instance().isFinishAllRoom()) {
        shooter->PlayBowAnimation(Bow_Anim::idle);
        mMediator->MatchEnd();
        return PlaySoundSoon(playerWinSound);
    }

    // A refill lets the shooter go when it ends, and that brings the room's end back here.
    mChangingRoom = true;
    if (ManualChangeClip()) OnChangeRoom();
}

bool PracticeShootView::UsesFireButton() {
    return kestrix::ContrastTest::touchBtnShoot() || kestrix::ContrastTest::hengTouchBtnShoot();
}

PlayerInfo& PracticeShootView::CurPlayer() const {
    return *mMediator->CurPlayer;
}

bool PracticeShootView::ShooterAtRest() const {
    return !shooter->bulletFlying && !shooter->isStopShoot;
}

// Dragging and shooting are switched together; isStopShoot has the opposite sense, hence the
// negation.
void PracticeShootView::SetInput(bool on) {
    QV::Util::DragProcessor::IsActivated = on;
    shooter->isStopShoot = !on;
}

void PracticeShootView::ReleaseInput() {
    // Several things can block input at once, so the end of one must not free it while another
    // still holds: pause, transit, a finished match or a dead player.
    if (!isPause && !inTransit && !mMediator->MatchEnded() && !CurPlayer().isDie()) SetInput(true);
}

void PracticeShootView::PlaySound(const Sound& sound, bool loop) {
    if (sound) SoundManager::Instance().PlayClip(sound, loop, MuteType::SoundEff);
}

void PracticeShootView::PlaySoundSoon(const Sound& sound) {
    // The sound is captured by value because the caller's reference may no longer be valid when
    // the delay ends.
    CallLater(kSoundDelaySeconds, [this, sound] { PlaySound(sound); });
}

void PracticeShootView::StopWalkSound() {
    // The clip is stopped by its name, so an unset sound has to be ruled out first.
    if (playerWalkSound) SoundManager::Instance().Stop(playerWalkSound->name, MuteType::SoundEff);
}
