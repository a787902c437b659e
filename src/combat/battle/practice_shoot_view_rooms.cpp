/*
 * Leads the player into the first room and from each cleared room to the next, as a chain of
 * callbacks. OnChangeRoom opens the door, then WalkOut, LoadNextRoom, BuildRoom and ArriveInRoom
 * follow one another, and BeginFight closes both this chain and the first entry. inTransit is set
 * at the start and cleared in BeginFight, which keeps a second room change from starting in
 * between. The walking sound loops on the way and is stopped at each arrival.
 */
#include "combat/battle/base_room_info.h"
#include "combat/battle/battle_room_door_ctrl.h"
#include "combat/battle/battle_room_manager.h"
#include "combat/battle/practice_shoot_view.h"
#include "data/data_service.h"
#include "data/records/Monsters.pb.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/coroutine_provider.h"
#include "gameplay/battle/shoot.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/battle/static_object_manager.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/arrow_effect_manager.h"
#include "gameplay/shooting/input_helper.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

using engine::Tween;
using QV::Util::InputHelper::IsPress;

namespace {

constexpr engine::Vec3 kEntrance{0, 3.5f, -40};
constexpr float kFadeOutSeconds = 1;
constexpr float kGlideSeconds = 2;
/// From raising the weapon until it may be fired.
constexpr float kRaiseSeconds = 0.6f;
constexpr int kNoWave = -1;

bool StartsByItself(const TargetObject& target) {
    // A monster without a record is left to be activated by other means.
    const auto* row = kestrix::DataService::Instance().monsterDatas().Find(target.m_targetData->ID);
    return target.Kind() == TargetObject::ObstacleType::CSMonster && row &&
           row->activecondition() == kestrix::data::Auto;
}

}  // namespace

void PracticeShootView::TransitionFx(bool isBlack, Job doJob) {
    const auto darken = [this](float alpha) { mask->SetColor({0, 0, 0, alpha}); };
    if (isBlack) {
        // The mask keeps catching touches after the fade; only a later clearing transition turns
        // this off.
        mask->SetRaycastTarget(true);
        Tween::Value(this, 0, 1, kFadeOutSeconds, darken).OnComplete(doJob);
        return;
    }

    const auto cleared = [this, doJob] {
        doJob();
        mask->SetRaycastTarget(false);
    };
    if (BattleRoomManager::Instance().IsUnlimitedFirepower()) {
        darken(0);
        // In this mode nothing glides, and the job has already run when TransitionFx returns.
        return cleared();
    }

    darken(1);
    mShoot->GetTransform()->SetPosition(kEntrance);
    mShoot->GetTransform()->SetEuler(Shoot::kTilt);
    // Fade and glide start together and last 2 seconds each. The job hangs on the fade, while
    // OnMoveOver hangs on the movement.
    Tween::Value(this, 1, 0, kGlideSeconds, darken).OnComplete(cleared);
    Tween::Move(mShoot, Shoot::kStand, kGlideSeconds).OnComplete([shoot = mShoot] { shoot->OnMoveOver(); });
}

void PracticeShootView::EnterFirstRoom() {
    inTransit = true;
    SetInput(false);
    shooter->armCtrl->armView->LayDownIdle();
    PlaySound(playerWalkSound, true);
    // The first round starts before the glide; in later rooms ArriveInRoom starts it afterwards.
    RoundStart();
    if (!BattleRoomManager::Instance().IsUnlimitedFirepower()) shooter->armCtrl->OnPlayerMove(1);

    TransitionFx(false, [this] {
        StopWalkSound();
        if (UsesFireButton() || UIManager::IsSniperRifle()) {
            shooter->armCtrl->armView->LayUp();
        } else {
            shooter->armCtrl->armView->LayUpIdle();
        }
        // With the 2 second glide, the fight begins about 2.6 seconds after entry, and the input
        // stays off until then.
        CallLater(kRaiseSeconds, [this] {
            shooter->checkCrossHair = true;
            shooter->PlayBowAnimation(Bow_Anim::stand);
            BeginFight();
        });
    });
}

void PracticeShootView::BeginFight() {
    // Cleared before ReleaseInput, which holds the input back during a transition.
    inTransit = false;
    mIsMatching = false;
    ReleaseInput();
    // A room without monsters is cleared already.
    OnCheckMatchend();
}

void PracticeShootView::OnChangeRoom() {
    const auto room = BattleRoomManager::Instance().roomInfo;
    if (inTransit || !room || !room->bossDoorNode) return;

    inTransit = true;
    targetMgr->PickUpItem();
    // Stays off until ArriveInRoom, so the player cannot pause by this button while rooms are
    // exchanged.
    btn_Pause->SetInteractable(false);
    CallLater(room->bossDoorNode->OnOpenTheDoor(kNoWave), [this] { WalkOut(); });
}

void PracticeShootView::WalkOut() {
    shooter->armCtrl->armView->LayDown();
    if (!IsPress()) shooter->PlayBowAnimation(Bow_Anim::end);
    PlaySound(playerWalkSound, true);

    const auto room = BattleRoomManager::Instance().roomInfo;
    mShoot->WalkToTheEndOfRoom(room->playerDestination, room->moveSpeed, [this] { LoadNextRoom(); });
}

void PracticeShootView::LoadNextRoom() {
    StopWalkSound();
    // The match can end during the walk. The old room then stays loaded and no new one follows.
    if (mMediator->MatchEnded()) return;

    BattleRoomManager& rooms = BattleRoomManager::Instance();
    // The scene has to be asked for before ChangeRoom moves on, so that the room just left is the
    // one unloaded.
    engine::Scenes::Unload(rooms.GetBattleRoomScene());
    rooms.ChangeRoom();
    // The routine runs on the provider and not on the view, so it may finish after the view is
    // gone; hence the check of the reference.
    CoroutineProvider::Instance()->StartRoutine(rooms.LoadBattleRoom(false, [view = engine::Ref(this)] {
        if (view) view->BuildRoom();
    }));
}

void PracticeShootView::BuildRoom() {
    BattleRoomManager& rooms = BattleRoomManager::Instance();
    if (!rooms.roomInfo) return StaticObjectManager::Abandon("the next room cannot be loaded");

    ResetPlayerRound();
    // The new targets must be in place before MonsterAutoActive goes through round 0.
    targetMgr->ChangeRoomLoad();
    rooms.MatchPathForEnemy();
    MonsterAutoActive();
    ShowNextRoom();
    PlaySound(playerWalkSound, true);
    engine::Resources::ReleaseUnused();
    TransitionFx(false, [this] { ArriveInRoom(); });
}

void PracticeShootView::ResetPlayerRound() {
    mMediator->ResetMaxRound();
}

void PracticeShootView::MonsterAutoActive() {
    for (const auto& target : targetMgr->GetRoundTargets(0)) {
        if (StartsByItself(*target)) target->Activate();
    }
    // Arrows from the old room are cleared first, so that the new one is not swept away with them.
    if (shooter->arrowFxMgr) shooter->arrowFxMgr->ClearAll();
    shooter->getNewArrow();
}

void PracticeShootView::ArriveInRoom() {
    btn_Pause->SetInteractable(true);
    shooter->armCtrl->armView->LayUp();
    RoundStart();
    EnterRoomAnimAndSound();
    CallLater(kRaiseSeconds, [this] {
        // A finger already held down draws the bow at once.
        shooter->PlayBowAnimation(IsPress() ? Bow_Anim::pull : Bow_Anim::stand);
        BeginFight();
    });
}

void PracticeShootView::EnterRoomAnimAndSound() {
    StopWalkSound();
    if (BattleRoomManager::Instance().InBossRoom()) {
        if (bossComeAni) bossComeAni->Play("PracticeShootBossComingAni");
        PlaySound(bossComeSound);
    } else if (BattleRoomManager::Instance().InAwardRoom()) {
        PlaySound(enterAwardRoomSound);
    }
}
