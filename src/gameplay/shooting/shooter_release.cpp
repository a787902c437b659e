// From the muzzle flash to the projectile's flight, and the choice of the next projectile.

#include <algorithm>

#include "data/data_service.h"
#include "engine/render/camera.h"
#include "gameplay/battle/base_shoot_view.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/arrow_manager.h"
#include "gameplay/shooting/arrow_object.h"
#include "gameplay/shooting/local_move_camera.h"
#include "gameplay/shooting/magic_num.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/shooting/shot_events.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "services/contrast_test.h"

using namespace engine;
using kestrix::ContrastTest;

namespace {

/// With fast shooting only these are filmed: the last shot but one, and a hit that reaches the gold score.
bool IsDecisive(const PlayerInfo& player, const ShootResult* finalHit) {
    // With 10 in initedArrowCnt this holds at curArrow 9, whatever the shot hit.
    if (player.curArrow + 1 == player.initedArrowCnt) return true;
    if (!finalHit) return false;

    const ProChallengeData* level = kestrix::DataService::Instance().GetChallengeDataByFieldId(player.choosenFieldID);
    const std::optional<int> gold = level ? ShotRules::GoldScore(level->Condition) : std::nullopt;
    // The score held so far counts too: 42 and a hit of 8 reach a gold score of 50. Without a
    // level or a gold score the answer is no.
    return gold && finalHit->hitScore + player.curScore >= *gold;
}

bool ShunsCamera(const Ref<TargetObject>& target) {
    return target && target->Kind() != TargetObject::ObstacleType::None && !target->targetCtrl->CameraFollow;
}

}  // namespace

// The routine takes over the record and goes on by itself, so callers may continue testing the
// path after this returns.
void Shooter::PostFire(Shot data) {
    StartRoutine(BowShootAnim(std::move(data)));
    if (IsRifle() && !ContrastTest::fastShooting()) targetMgr().PauseRoundAnim(Round());
}

// Takes the record by value, because the routine outlives the call that started it.
Routine Shooter::BowShootAnim(Shot data) {
    // Claimed before the first wait, so that no other shot can take the same projectile.
    Ref<ArrowObject> arrow = ClaimArrow();
    armCtrl->OnShootGo(data, aimCtrl);
    mCurPlayer->CostBullet();
    if (baseView) baseView->ShowCurBullets();

    // TracePath may still have segments to test when this starts. lookAtTarget reads the final
    // hit, so a shorter wait could send the projectile off before that hit is known.
    for (int frame = 0; frame < MagicNum::BOW_LOOSE_FRAME; ++frame) co_await EndOfFrame();
    co_await NextStep();

    if (IsShotgun() && data->getHited()) {
        PlayBowAnimation(Bow_Anim::hit);
    } else {
        // The fast animation needs both a fire button and a shot that met no target.
        PlayBowAnimation(!HasFireButton() || mHitMonster ? Bow_Anim::shoot : Bow_Anim::fastShoot);
    }

    // One that was reused may have gone meanwhile, with the target in which it stuck.
    if (!arrow) arrow = ClaimArrow();
    if (arrow) {
        arrow->restoreTrans();
        lookAtTarget(data, *arrow);
    } else if (camTrack->CameraTrackFinished) {
        // With no projectile there is no flight to film, so the end of tracking is reported here.
        camTrack->CameraTrackFinished();
    }
}

// A projectile counts as waiting until its shot is opened. Mounting, claiming and resetting all
// ask here, which keeps them away from one in flight.
Ref<ArrowObject> Shooter::WaitingArrow() const {
    return loadedArrow && !loadedArrow->IsShotOpen() ? loadedArrow : nullptr;
}

Ref<ArrowObject> Shooter::ClaimArrow() {
    // The new projectile arrives through a callback, so there may still be none below and the
    // result can be null.
    if (!WaitingArrow()) getNewArrow();

    const Ref<ArrowObject> arrow = WaitingArrow();
    if (arrow) {
        // From here on WaitingArrow no longer offers this projectile, and the next claim has to
        // fetch another.
        arrow->OpenShot();
        arrow->keepTrans();
    }
    return arrow;
}

void Shooter::lookAtTarget(const Shot& data, ArrowObject& arrow) {
    TargetManager& targets = targetMgr();
    const ShootResult* finalHit = data->getFinalHitTarget();
    arrow.final_to = finalHit ? targets.FindObject(Round(), finalHit->id) : nullptr;

    const bool fast = ContrastTest::fastShooting();
    bool follow = false;
    if (IsRifle()) {
        // A rifle's shot is followed even with fast shooting, if CheckDropTarget allows it.
        follow = CheckDropTarget(*data);
    } else if (!IsShotgun() && !IsMachinegun()) {
        // Shotguns and machine guns are never followed. For the rest, fast shooting asks for a
        // decisive shot, and the target may refuse the camera.
        follow = (!fast || IsDecisive(*mCurPlayer, finalHit)) && !ShunsCamera(arrow.final_to);
    }
    if (follow) {
        eyeCamera->SetEnabled(false);
        camTrack->curCamera()->SetEnabled(true);
        // The zoom has narrowed or widened only the eye camera, so the tracking camera starts from
        // the original view.
        camTrack->curCamera()->SetFieldOfView(original_Fov);
        targets.PauseRoundAnim(Round());
    }

    arrow.arrowFx = arrowFxMgr;
    arrow.playArrowFlight();
    arrow.Shoot(data, &targets, mCurPlayer->ArrowSpeed(), camTrack);
    // Without fast shooting, a machine gun passes true here although the cameras were not
    // switched.
    camTrack->OnTrackEx(data, arrow.m_transHeader, targets, arrow.final_to, follow || (!fast && !IsShotgun()));
}

// One hit on a real target whose prompt is CanAttack makes this false. A shot without hits gives
// true.
bool Shooter::CheckDropTarget(const ShootData& shootData) const {
    return std::ranges::none_of(shootData.listResults, [&](const ShootResult& hit) {
        const Ref<TargetObject> target = targetMgr().foundTarget(Round(), hit.hitCollider);
        return target && target->isRealTarget && target->targetCtrl &&
               target->targetCtrl->promptType == kestrix::TargetController::TargetPromptType::CanAttack;
    });
}

bool Shooter::getNewOrResetArrow(bool hitted, EnvMaterials, HitObjectType objType) const {
    const Ref<ArrowObject> arrow = WaitingArrow();
    if (!arrow) return false;
    // After a hit the answer depends only on the target, and is false if there was none. The
    // object type matters only for a miss.
    if (hitted) return arrow->final_to && arrow->final_to->HasAttribute(TargetAttribs::IsPenetrative);
    return objType != HitObjectType::Ground && objType != HitObjectType::Wall && objType != HitObjectType::Target;
}

void Shooter::resetPreArrow() {
    // Clears only a projectile that still waits; one in flight keeps its target.
    if (const Ref<ArrowObject> arrow = WaitingArrow()) arrow->final_to = nullptr;
    if (!IsMachinegun()) Messenger::Broadcast(Events::kReuseBullet);
}

void Shooter::getNewArrow() {
    if (!arrowManager) return;
    // The old projectile and its status go before the request. If the callback came at once,
    // clearing them afterwards would wipe out what ArrowLoaded had just set.
    loadedArrow = nullptr;
    Clear_Load_Status(Shoot_Res_Status::Arrow_Loaded);
    arrowManager->getArrow(WhileAlive(&Shooter::ArrowLoaded));
}
