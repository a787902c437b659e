// Joining a battle: the player's place, the field's intro, and the flags that open the input.

#include "data/data_service.h"
#include "data/records/GamePredata.pb.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "framework/scene_tools/scene_utils.h"
#include "framework/timers.h"
#include "gameplay/battle/base_shoot_view.h"
#include "gameplay/battle/field_manager.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/shooting/aim_controller.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/crosshairs_monitor.h"
#include "gameplay/shooting/finger_detect.h"
#include "gameplay/shooting/local_move_camera.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

using namespace engine;
using kestrix::DataService;
using QV::Util::DragProcessor;

namespace {

constexpr float kEyeHeight = 5;
constexpr float kOpenFieldFarPlane = 3000;
constexpr float kFarPlane = 1300;
// What the player is shown first: a weapon won in the lottery, and a timed level's countdown.
constexpr float kWeaponPrizeSeconds = 2;
constexpr float kCountdownSeconds = 3;
/// A weapon's upgrade chains are attack, fire rate, clip and reload.
constexpr int kUpgradeChains = 4;
constexpr int kFireRateChain = 1;

// Asks the stage, not the weapon as IsTouchScreenShoot does. Other game types and a stage without
// a record give false.
bool HasUnlimitedFirepower(const PlayerInfo& player) {
    if (player.gameType != GameType::ActualCombat) return false;
    const auto* stage = DataService::Instance().stageDatas().Find(player.choosenFieldID);
    return stage && stage->stagetype() == kestrix::data::UnlimitedFirepower;
}

}  // namespace

void Shooter::SetPlayer(GameType gameType, std::shared_ptr<PlayerInfo> player, std::shared_ptr<FieldManager> fm,
                        Ref<BaseShootView> view, std::function<void()> done) {
    // Stored before anything else, because the weapon queries and the loads below read the player
    // from here.
    mCurPlayer = std::move(player);
    mFm = std::move(fm);
    baseView = view;
    // The scheme follows the view's fire button, which is known only now.
    ListenToTouches();
    // Kept before BeginIntro, which can report the intro's end, and so run this callback, within
    // the same call.
    OnAttendAnimEnd = std::move(done);
    if (IsLive()) DragProcessor::IsWatchMode = false;
    // HandLike uses the detector, so it has to exist before the call below.
    fDetector = std::make_shared<FingerDetect>(eyeCamera, mCurPlayer->curHand);
    // Taken before the intro starts, since skipping the intro and OnReset both restore this value.
    original_Fov = eyeCamera->FieldOfView();

    BeginIntro(gameType);
    HandLike(mCurPlayer->curHand);
    LoadArm();
    LoadBow();
    if (gameType == GameType::ActualCombat) {
        // The combat view brings its own crosshair.
        InitCrosshairState();
        const kestrix::data::Weapon& weapon = *mCurPlayer->weapon();
        // The index is only meaningful for a weapon with exactly four chains; with another count
        // the spread is left as it is.
        if (weapon.properties_size() == kUpgradeChains) SetCrossHairSpread(weapon.properties(kFireRateChain));
        // No crosshair is loaded in this branch, so its flag is set by hand. Without it the flags
        // would never reach All_Done and the input would stay shut.
        Set_Load_Status(Shoot_Res_Status::Crosshair_Loaded);
        LoadArrow(1);
    } else {
        LoadCrosshair();
        LoadArrow(mCurPlayer->initedArrowCnt);
    }

    // Comes before the read of shootIncreaseRate below, which belongs to the arms.
    armCtrl->InitWeaponInfo(WeaponId(), *mCurPlayer);
    if (baseView) {
        baseView->InitFireAnimLength();
        if (armCtrl->shootIncreaseRate > 0) baseView->OnModifyShootSpeed(armCtrl->shootIncreaseRate);
    }
}

void Shooter::BeginIntro(GameType gameType) {
    // Practice with a field manager plays the intro through; all other cases skip it.
    if (gameType == GameType::TargetPractice && mFm) {
        // The cue of a new obstacle follows the intro, which may then not be skipped.
        if (CheckNewObstacle()) mFm->SetAttendAnimOk(true);
        mFm->PlayAttend(WhileAlive(&Shooter::Set_Load_Status));
        return;
    }
    SkipIntro();
    // With no intro to skip, nobody has reported its end.
    if (!Shoot_ResCls::check(loadStatus, Shoot_Res_Status::AttendAnim)) Set_Load_Status(Shoot_Res_Status::AttendAnim);
}

void Shooter::SkipIntro() {
    if (mFm) mFm->JumpAttend(WhileAlive(&Shooter::JumpFieldAttendAnim));
}

void Shooter::JumpFieldAttendAnim(Shoot_Res_Status curStatus) {
    // Restored before the flag is set, because that flag can start the battle within the same
    // call.
    eyeCamera->SetFieldOfView(original_Fov);
    Set_Load_Status(curStatus);
}

// One table for all shooters. It has no entry for end or stand, and indexing it with either would
// add a nameless clip at speed 1.
std::map<Bow_Anim, Shooter::BowClip> Shooter::BOW_ANI = {
    {Bow_Anim::idle, {"idle"}},
    {Bow_Anim::pull, {"pull"}},
    {Bow_Anim::shoot, {"shoot"}},
    {Bow_Anim::shake, {"shake"}},
    {Bow_Anim::intro, {"intro"}},
    {Bow_Anim::hit, {"hit"}},
    {Bow_Anim::fastShoot, {"fasetshoot"}},
};

void Shooter::SetBowSpeeds() {
    BOW_ANI[Bow_Anim::idle].speed = 0.5f;
    BOW_ANI[Bow_Anim::pull].speed = PullSpeed();
}

void Shooter::Set_Load_Status(Shoot_Res_Status curStatus) {
    using enum Shoot_Res_Status;
    // Flags only add up here, so arms, bow, crosshair, arrow and intro may arrive in any order.
    loadStatus = Shoot_ResCls::set(loadStatus, curStatus);

    // Once arm and bow are in (1 | 2 = 3), every later flag asks for idle again, so a crosshair
    // that arrives after them can still be given its pose.
    const bool armed = Shoot_ResCls::check(loadStatus, Shoot_ResCls::set(Arm_Loaded, Bow_Loaded));
    if (armed && !IsMachinegun()) {
        SetBowSpeeds();
        PlayBowAnimation(Bow_Anim::idle);
    }

    // Runs on whichever flag completes the set. The aim gets its eye, scope and targets here, and
    // watch mode ends only in a live battle.
    if (VisionOk()) {
        aimCtrl->eye = eyeCamera->GetTransform();
        aimCtrl->scope = m_transScopePos;
        aimCtrl->targetMgr = TargetManager::Instance();
        if (!aimCtrl->curHandLike) aimCtrl->curHandLike = [player = mCurPlayer] { return player->curHand; };
        DragProcessor::IsWatchMode = !IsLive();
    }
    // Tests the flag just reported, not the collected ones, so a later load does not start the
    // battle again. A combined value such as 17 would set its bits without starting it.
    if (curStatus == AttendAnim) OnReady();
}

void Shooter::Clear_Load_Status(Shoot_Res_Status curStatus) {
    // Clearing Arrow_Loaded turns 31 into 23, and VisionOk is false until that flag is set again.
    loadStatus = Shoot_ResCls::clear(loadStatus, curStatus);
}

bool Shooter::CheckNewObstacle() {
    // Stops at the first new kind, and maxRoundIndex itself is included. Further new kinds stay
    // unmarked, so they can be prompted in a later battle.
    for (int round = 0; round <= mCurPlayer->maxRoundIndex && !isExistNewObstacle; ++round) {
        for (const Ref<TargetObject>& target : targetMgr().FoundPromptTarget(round)) {
            if (!target->m_objShape) continue;
            const std::string& name = target->m_objShape->Name();
            // "Crate_02" gives the kind "Crate"; a name without an underscore is used whole. The
            // preference is kept by kind, while obstacleName takes the full name.
            const std::string kind = name.substr(0, name.find('_'));
            if (Preferences::HasKey(kind)) continue;

            // Marked before the cue is shown, so leaving the battle early does not bring the same
            // prompt back.
            Preferences::SetInt(kind, 1);
            obstacleName = name;
            promptTarget = target->targetCtrl;
            isExistNewObstacle = true;
            break;
        }
    }
    return isExistNewObstacle;
}

void Shooter::OnReady() {
    // Without a view there is nobody to show the cue, so the shot is readied at once. Otherwise
    // that waits for the cue's callback.
    if (isExistNewObstacle && baseView) {
        baseView->ShowObstacleCue(obstacleName, promptTarget, WhileAlive(&Shooter::OnShootReady));
    } else {
        OnShootReady();
    }
}

void Shooter::OnShootReady() {
    // The waits add up: a won weapon in a timed level delays Idle by 2 + 3 = 5 seconds, and with
    // neither the delay is 0.
    float delay = 0;
    if (baseView && baseView->StartsWithAWonWeapon(mCurPlayer->choosenFieldID)) {
        delay += kWeaponPrizeSeconds;
    }
    if (mCurPlayer->ConstraintType == Enum_ConstraintType::Time) delay += kCountdownSeconds;
    kestrix::Game::DelayedCall(
        this, [this] { SetStatus(Shoot_Status::Idle); }, delay);

    // Not held back by the delay: whoever bound the battle hears that the intro is over while the
    // prize or countdown may still be showing.
    if (OnAttendAnimEnd) OnAttendAnimEnd();
    DragProcessor::allowMoveInShoot = IsShotgun();
}

void Shooter::SetCrossHairSpread(int paramID) {
    const auto* rate = DataService::Instance().weaponPropertiesDatas().Find(paramID);
    // A missing record, another property type or a rate of 0 or less leaves the damping unchanged.
    // The last test also keeps the division below valid.
    if (!crossHairMonitor || !rate || rate->ptype() != kestrix::data::ShootSpeedRate || rate->pvalue() <= 0) return;
    // A faster rate gives a smaller value: a delay of 0.3 with a rate of 1.5 gives 0.2.
    crossHairMonitor->QuadrantSpreadDamping = armCtrl->shootingDelay / rate->pvalue();
}

void Shooter::switchHand(Hand curHand) {
    if (_status != Shoot_Status::Idle) return;
    mCurPlayer->curHand = curHand;
    HandLike(curHand);
}

void Shooter::HandLike(Hand hand) {
    fDetector->polygonDetect.OnHandLikeChanged(hand);

    const Vec3 angle =
        HasUnlimitedFirepower(*mCurPlayer) ? MagicNum::ShooterInitAngleSpecial : MagicNum::ShooterInitAngle;
    const float side = hand == Hand::LeftHand ? -1 : 1;
    // The left hand is the right one mirrored: scale x becomes -1 and the angle changes sign with
    // it. Writing 1 for the right hand undoes an earlier mirroring.
    GetTransform()->SetLocalScale({side, 1, 1});
    GetTransform()->SetLocalEuler(angle * side);
}

void Shooter::SetPos(const std::string& field_name, const ProFieldDataCfg& field_cfg) {
    adjustCamera(field_name, field_cfg);
}

void Shooter::adjustCamera(const std::string& field_name, const ProFieldDataCfg& field_cfg) {
    const float farPlane = field_name == "field" ? kOpenFieldFarPlane : kFarPlane;
    eyeCamera->SetFarPlane(farPlane);
    camTrack->curCamera()->SetFarPlane(farPlane);

    // The camera's parent is moved, not the camera, so the local position that OnReset restores
    // stays valid on every field.
    const Ref<Transform> rig = eyeCamera->GetTransform()->Parent();
    if (!SceneUtils::isNullOrEmprty(field_cfg.DefaultPlayerPos)) {
        rig->SetPosition(SceneUtils::toVec3(field_cfg.DefaultPlayerPos));
    }
    for (const Ref<Transform>& node : {rig, camTrack->GetTransform()}) {
        // The height is added to the current position, so each call raises a node by another 5
        // unless its position was set anew. A DefaultPlayerPos of (0, 1, 10) puts the rig at (0,
        // 6, 10).
        node->SetPosition(node->Position() + kUp * kEyeHeight);
    }
}
