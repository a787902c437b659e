/*
 * Turns the finger's movement into the rotation of the aim, and of the body once the aim reaches
 * its limits. `Init` sets the limits for the game type and weapon, and `BeginTouch` copies the
 * present angles into `lastRotation`. From then until `EndTouch`, `LateUpdate` looks for the
 * nearest target, changes `lastRotation` with inertia or directly, clamps it and writes it to the
 * transform. `lastRotation` is the working copy throughout, so code that moves the aim in another
 * way has to bring it up to date.
 */
#include "gameplay/shooting/aim_controller.h"

#include <limits>

#include "data/data_service.h"
#include "data/records/GamePredata.pb.h"
#include "engine/animation/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/shooting/input_helper.h"
#include "gameplay/shooting/magic_num.h"
#include "gameplay/shooting/shot_events.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "services/contrast_test.h"

using namespace engine;
using kestrix::data::WeaponType;
namespace InputHelper = QV::Util::InputHelper;

namespace {

constexpr float Resistance_Time = 2.5f;
constexpr float Approximate = 0.0005f;
constexpr float kInertiaGain = 0.3f;
constexpr float kDirectDegreesPerPixel = 0.05f;
constexpr Vec2 kPullGains{0.45f, 0.4f};
constexpr Vec2 kAimGains{1, 1};
constexpr Vec2 kCombatPitch{-20, 20};
constexpr Vec2 kCombatYaw{-40, 40};
constexpr float kShotgunYawFactor = 1.2f;

const kestrix::data::GamePredata& Tuning() {
    return *kestrix::DataService::Instance().gamePredata();
}

Vec2 AsRange(const kestrix::data::FloatRange& range) {
    return {range.min(), range.max()};
}

float Within(float value, Vec2 range) {
    return Clamp(value, range.x, range.y);
}

// Brings an angle from 0 to 360 into the range around zero that the limits use: 350 becomes -10,
// while 180 stays 180.
float Signed(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

/// A left-handed rig is mirrored, so a yaw inside it turns the other way in the world.
float YawSign(Hand hand) {
    return hand == Hand::RightHand ? 1 : -1;
}

}  // namespace

void AimController::Describe(Schema<AimController>& schema) {
    schema.Field("m_aimTrans", &AimController::m_aimTrans)
        .Field("m_parentTrans", &AimController::m_parentTrans)
        .Field("m_3dCamera", &AimController::m_3dCamera);
}

bool AimController::isApproximateZero(float value) {
    return std::abs(value) < Approximate;
}

void AimController::Start() {
    TakeWeaponRates();
}

// The weapon in hand publishes its rates when it is made, and one swapped in during the battle is made after the rig
// has started: each draw takes the rates of the weapon that it is drawn with.
void AimController::TakeWeaponRates() {
    xRotValue = Tuning().humanrotratio().x();
    yRotValue = Tuning().humanrotratio().y();
}

void AimController::Init(float min_x_rot, float max_x_rot, float min_y_rot, float max_y_rot,
                         std::shared_ptr<PlayerInfo> player) {
    curPlayer = std::move(player);
    freePitch = {min_x_rot, max_x_rot};
    freeYaw = {min_y_rot, max_y_rot};

    if (curPlayer->gameType == GameType::TargetPractice) {
        m_ClampAngleX = AsRange(Tuning().humanverticalfreearea());
        m_ClampAngleY = AsRange(Tuning().humanhorizontalfreearea());
        // Scales both ends, so a range of -30 to 30 becomes -36 to 36.
        if (curPlayer->weaponType() == WeaponType::Shotgun) m_ClampAngleY *= kShotgunYawFactor;
    } else {
        m_ClampAngleX = kCombatPitch;
        m_ClampAngleY = kCombatYaw;
    }
    // Sent after the ranges are set, so listeners receive a controller that is ready to use.
    if (curPlayer->weaponType() != WeaponType::Machinegun) Messenger::Broadcast(Events::kBattleEnter, this);
}

void AimController::BeginTouch() {
    TakeWeaponRates();
    m_state = State::BEGIN_TOUCH;
    const Vec3 angles = m_aimTrans->LocalEuler();
    // Without `Signed`, an aim at -10 degrees would be read as 350 and clamped to the upper limit
    // on the first frame.
    lastRotation = {Signed(angles.x), Signed(angles.y), angles.z};
}

void AimController::EndTouch() {
    m_state = State::END_TOUCH;
    // Dropped here so that the next touch does not start with the speed left from this one.
    velocity = kZero;
    recoil.Stop();
}

void AimController::OnPull() {
    // These gains scale the push in `TurnWithInertia`; `TurnDirectly` does not use them.
    axisRevVelocity = kPullGains;
}

void AimController::OnAim() {
    axisRevVelocity = kAimGains;
}

// `lastRotation` keeps its old value here, and the next `BeginTouch` reads it afresh from the
// transform.
void AimController::OnReset() {
    velocity = kZero;
    m_aimTrans->SetLocalEuler(kZero);
    m_parentTrans->SetLocalEuler(MagicNum::ShooterInitAngle);
}

void AimController::InitOffsetData(Vec2 offset, float offsetTime) {
    recoil.Tune(offset, offsetTime);
}

Vec3 AimController::GetPlayerCenter() const {
    return GetTransform()->Position();
}

Vec3 AimController::GetPlayerTargetPos(Vec2 offset) const {
    return GetPlayerCenter() + Vec3{Random::Range(-offset.x, offset.x), -Random::Range(-offset.y, offset.y), 0};
}

void AimController::LateUpdate() {
    // A paused game takes no aim: the finger is on its way to a button.
    if (m_state != State::BEGIN_TOUCH || Time::Delta() == 0) return;

    // Without a player the aim behaves as it does with a `Riflt`.
    const WeaponType weapon = curPlayer ? curPlayer->weaponType() : WeaponType::Riflt;
    if (weapon != WeaponType::Riflt && weapon != WeaponType::Shotgun && weapon != WeaponType::Machinegun) return;
    // Stands before the press check, so the recoil keeps advancing in frames without a press.
    if (weapon == WeaponType::Machinegun) recoil.Advance(Time::Delta());
    if (!InputHelper::IsPress()) return;

    const Hand hand = curHandLike ? curHandLike() : Hand::LeftHand;
    Detect();
    // `Riflt` turns with inertia whatever the contrast test says; the other two do so only while
    // `noSistance()` is false.
    if (weapon == WeaponType::Riflt || !kestrix::ContrastTest::noSistance()) {
        TurnWithInertia(hand);
    } else {
        TurnDirectly(hand, weapon == WeaponType::Shotgun ? Tuning().shotgunsensitivity() : Tuning().csgunsensitivity());
    }
    CheckRotRange(hand);
    m_aimTrans->SetLocalEuler(lastRotation);
}

void AimController::Detect() {
    const TargetPlan_Projection& nearest = findMiniProjection(true);
    // The distance is given in target radii, so 2 means two radii from the center. Without a
    // target it is the largest float, which reads as far away.
    const float radii =
        nearest.nearTarObj ? nearest.min_distance / TargetObject::radius : std::numeric_limits<float>::max();
    if (OnDetect) OnDetect(radii, InputHelper::TouchPos());
}

void AimController::TurnWithInertia(Hand hand) {
    for (float* speed : {&velocity.x, &velocity.y}) {
        // A step of 0.025 s multiplies the speed by 0.99. Speeds under the threshold are no longer
        // damped.
        if (!isApproximateZero(*speed)) *speed *= 1 - Time::Delta() / Resistance_Time;
    }
    const Vec2 push = InputHelper::TouchDelta() * axisRevVelocity * (InputHelper::TouchDeltaRev() * kInertiaGain);
    // The axes cross over: vertical finger movement changes the pitch, with its sign reversed, and
    // horizontal movement changes the yaw.
    velocity.x -= push.y * xRotValue;
    velocity.y += push.x * yRotValue;
    lastRotation += {velocity.x, velocity.y * YawSign(hand), 0};
}

// Mirrored for the left hand as inertia is: the overflow that turns the body is mirrored, so an unmirrored turn
// would send a left-handed view against the finger once the aim leaves its free range.
void AimController::TurnDirectly(Hand hand, float sensitivity) {
    // With a sensitivity of 2, a drag of 100 pixels turns the aim by 10 degrees.
    const Vec2 turn = InputHelper::TouchDelta() * (kDirectDegreesPerPixel * sensitivity);
    lastRotation += Vec3{-turn.y, turn.x * YawSign(hand), 0} + recoil.Velocity();
}

// Keeps the aim in its free range and passes the rest on to the body. With a free yaw up to 10 and
// a wanted yaw of 13, the aim stays at 10 and the body turns by 3, or by -3 for the left hand.
// What exceeds the body's own range is dropped.
void AimController::CheckRotRange(Hand hand) {
    const Vec2 wanted = lastRotation.XY();
    lastRotation.x = Within(wanted.x, freePitch);
    lastRotation.y = Within(wanted.y, freeYaw);
    const Vec2 overflow = wanted - lastRotation.XY();
    if (overflow == Vec2{}) return;

    const Vec3 body = m_parentTrans->LocalEuler();
    const Quat before = m_parentTrans->Rotation();
    m_parentTrans->SetLocalEuler({Within(Signed(body.x) + overflow.x, m_ClampAngleX),
                                  Within(Signed(body.y) + overflow.y * YawSign(hand), m_ClampAngleY), 0});
    if (!m_3dCamera) return;

    // Measured from the rotations before and after, so the camera follows the turn that was really
    // made after clamping, not the overflow asked for.
    const Quat turn = m_parentTrans->Rotation() * before.Inverse();
    const Vec3 pivot = m_parentTrans->Position();
    const Ref<Transform> camera = m_3dCamera->GetTransform();
    // Carries the camera around the body's pivot, so it keeps its distance and its view relative
    // to the body.
    camera->SetPosition(pivot + turn * (camera->Position() - pivot));
    // Normalized because rounding errors would otherwise build up over many small turns.
    camera->SetRotation((turn * camera->Rotation()).Normalized());
}

const TargetPlan_Projection& AimController::findMiniProjection(bool cal) {
    if (!cal || !eye || !scope || !targetMgr || !curPlayer) return _projRound;

    const Ray line{eye->Position(), (scope->Position() - eye->Position()).Normalized()};
    // Such a line runs parallel to the target planes, and the division by `direction.z` below
    // would fail.
    if (line.direction.z == 0) return _projRound;

    TargetPlan_Projection nearest;
    for (const Ref<TargetObject>& target : targetMgr->foundRealTarget(curPlayer->curRound)) {
        if (!target->transCenter) continue;
        const Vec3 center = target->transCenter->Position();
        const Vec3 away = center - line.origin;
        // The ray starts at the target's center and runs on away from the eye, as far again as the
        // eye is distant. A hit tagged "Target" there rules this target out.
        const auto behind = Physics::Raycast({center, away}, away.Length());
        if (behind && behind->collider->Tag() == "Target") continue;

        // Measures in the target's own z plane. With a target 50 further along z and a
        // `direction.z` of 0.5, the sight line gets there after 100 units.
        const float distance = Distance(line.At(away.z / line.direction.z), center);
        if (!nearest.nearTarObj || distance < nearest.min_distance) nearest = {distance, target};
    }
    // When no target qualifies, the previous result stays and is returned again.
    if (nearest.nearTarObj) _projRound = nearest;
    return _projRound;
}

Vec3 AimController::autoAiming(const TargetPlan_Projection& projection) const {
    if (!projection.nearTarObj || !projection.nearTarObj->transCenter) return kZero;

    const Vec3 origin = eye->Position();
    // Both vectors point back to the eye, which gives the same rotation as two pointing forward.
    // `eye` and `scope` must be set, as they are not checked here.
    const Vec3 turn =
        Quat::FromTo(origin - scope->Position(), origin - projection.nearTarObj->transCenter->Position()).EulerAngles();
    return {Signed(turn.x), Signed(turn.y), 0};
}

void AimController::OnFingerCover(Vec2 angle, float duration) {
    Tween::RotateX(m_aimTrans, angle.x, duration);
    // Takes the final angles at once, so a turn during the tween continues from its goal and not
    // from a halfway angle.
    lastRotation = {Signed(angle.x), Signed(angle.y), m_aimTrans->LocalEuler().z};
}
