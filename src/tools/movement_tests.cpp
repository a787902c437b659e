/*
 * Tries out engine features in a running scene: path following with jumps, springs, forces,
 * rotations, clips, scene changes, unpacking and delayed destruction. The components work
 * independently, except that DestoryTestManager drives PluginDestoryObject. State captured in
 * Start or OnCreate, such as start poses, clip names or offsets, is what the per-frame methods
 * work from. Timed waits are written as routines, which run alongside Update and meet it through
 * member fields. Trials with buttons call them between gui.Begin and gui.End and act when a button
 * reports a press.
 */
#include "tools/movement_tests.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "data/install/un_zip_class.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/scene/transform.h"
#include "engine/ui/slider.h"
#include "framework/device_info.h"

namespace {

/// Moves towards `target` as a critically damped spring that settles in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps a smoothTime of zero from dividing by zero. `velocity` belongs to the caller
    // and must be kept between frames, since the spring's momentum lives there.
    const float omega = 2 / std::max(0.0001f, smoothTime);
    const float x = omega * deltaTime;
    // Approximates exp(-x): at x = 1 the divisor is 2.715, which gives 0.368. A long frame only
    // shrinks this towards zero, so the remaining distance does not blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Catches a step that passes the target from either side. Going from 0.2 to 0.5, a result of
    // 0.52 makes both comparisons true, so the value lands on 0.5 and the velocity is dropped,
    // which stops it from swinging back.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

}  // namespace

// EnemyTest

void EnemyTest::Describe(engine::Schema<EnemyTest>& schema) {
    schema.Field("groundPos", &EnemyTest::groundPos)
        .Field("boxPos1", &EnemyTest::boxPos1)
        .Field("boxPos2", &EnemyTest::boxPos2)
        .Field("otherBoxPos", &EnemyTest::otherBoxPos)
        .Field("playerPos", &EnemyTest::playerPos)
        .Field("brithPos", &EnemyTest::brithPos)
        .Field("duration", &EnemyTest::duration)
        .Field("curve", &EnemyTest::curve)
        .Field("mAnimator", &EnemyTest::mAnimator);
}

// The codes used in this class are 1 while heading for a point, 12 for jumps and link crossings,
// and 10 for the attack.
void EnemyTest::SetState(int index) {
    if (mAnimator) mAnimator->SetInt("StateIndex", index);
}

void EnemyTest::Start() {
    navAgent = GetComponent<engine::NavAgent>();
    // The agent is required, so the other methods use it unchecked; the animator may be absent and
    // is tested at each use.
    if (!navAgent) throw std::runtime_error("EnemyTest needs a navigation agent on its object");
    // Update moves the object over links itself, so that its height can follow `curve`, and must
    // therefore call CompleteLink at the end.
    navAgent->SetCrossesLinks(false);
    // stepIndex runs from 0 to 3 through these points and then starts again; the limit in Update
    // must match their number.
    pathArray = {groundPos, boxPos1, otherBoxPos, brithPos};
    stepIndex = 0;
    canJump = true;
    SetState(1);
    navAgent->SetDestination(pathArray[0]);
    navAgent->SetSpeed(5);
}

void EnemyTest::Update() {
    // Once a lap, on the way to the first point, one hop is started: jump begins after 1 second
    // and changeWalk sets state 1 again after 2. Clearing canJump keeps later frames of that leg
    // from starting more routines.
    if (stepIndex == 0 && canJump) {
        StartRoutine(jump());
        StartRoutine(changeWalk());
        canJump = false;
    }
    if (navAgent->OnLink()) {
        // Both ends are taken only in the first frame on a link, since the object's own position
        // changes in the frames that follow.
        if (init1) {
            if (mAnimator) mAnimator->Play("New State");
            SetState(12);
            startPos = navAgent->GetTransform()->Position();
            endPos = navAgent->LinkEnd() + engine::Vec3{0, navAgent->BaseOffset(), 0};
            init1 = false;
        }
        offlinkDetla += engine::Time::Delta();
        // With a duration of 2 and 0.5 seconds gone, t is 0.25: a quarter of the straight line,
        // plus the curve's height at 0.25. Returning here keeps the arrival test below from
        // running in mid-crossing.
        if (offlinkDetla <= duration) {
            const float t = offlinkDetla / duration;
            GetTransform()->SetPosition(engine::Lerp(startPos, endPos, t) + engine::Vec3{0, curve.Evaluate(t), 0});
            return;
        }
        // Ends the crossing and arms both flags: init1 for the next link, init3 for setting state
        // 1 in a later frame off the link.
        navAgent->CompleteLink();
        offlinkDetla = 0;
        init1 = init3 = true;
        return;
    }
    // The remaining distance is read only once the path is worked out, so a pending path never
    // counts as an arrival.
    if (!navAgent->PathPending() && navAgent->RemainingDistance() <= navAgent->StoppingDistance()) {
        if (++stepIndex > 3) {
            stepIndex = 0;
            canJump = true;
            // The loop in jump leaves this above 1, so without the reset the next lap's jump would
            // end before its first step.
            jumpDetla = 0;
        }
        SetState(1);
        navAgent->SetDestination(pathArray[stepIndex]);
        return;
    }
    if (init3) {
        SetState(1);
        init3 = false;
    }
}

engine::Routine EnemyTest::jump() {
    co_await engine::Seconds(1);
    SetState(12);
    navAgent->SetSpeed(5);
    while (jumpDetla <= 1) {
        GetTransform()->SetPosition(GetTransform()->Position() + engine::Vec3{0, curve.Evaluate(jumpDetla), 0});
        jumpDetla += engine::Time::Delta();
        co_await engine::NextStep();
    }
}

engine::Routine EnemyTest::changeWalk() {
    co_await engine::Seconds(2);
    SetState(1);
    navAgent->SetSpeed(5);
}

engine::Routine EnemyTest::changeAtatck() {
    co_await engine::Seconds(1.2f);
    SetState(10);
    if (mAnimator) mAnimator->SetTrigger("Attack");
    navAgent->SetSpeed(5);
}

engine::Routine EnemyTest::FaceToPlayer() {
    navAgent->SetTurns(false);
    const auto from = GetTransform()->Rotation();
    const engine::Vec3 position = navAgent->GetTransform()->Position();
    // The direction has no height, so the object ends up facing level however high the player
    // stands.
    const auto to =
        engine::Quat::LookRotation({playerPos.x - position.x, 0, playerPos.z - GetTransform()->Position().z});
    for (float fraction = 0; fraction < 1; fraction += engine::Time::Delta() / duration) {
        GetTransform()->SetRotation(engine::Slerp(from, to, fraction));
        co_await engine::NextStep();
    }
    // The loop ends before it uses a fraction of 1, so the exact end rotation is set here.
    GetTransform()->SetRotation(to);
}

// FollowingTest

void FollowingTest::Describe(engine::Schema<FollowingTest>& schema) {
    schema.Field("m_target", &FollowingTest::m_target);
}

void FollowingTest::OnCreate() {
    // Remembers where the target lies in this object's own axes; LateUpdate keeps restoring that
    // relation.
    if (m_target) m_localTargetPosition = GetTransform()->InverseTransformPoint(m_target->Position());
}

void FollowingTest::LateUpdate() {
    if (!m_target) return;
    // `held` is where the remembered point lies now, and moving by its gap to the target puts it
    // back on the target. If the target moves by 1 along x, the object does too. If this object is
    // turned, it swings round the target, because the point is kept in local axes.
    const auto held = GetTransform()->TransformPoint(m_localTargetPosition);
    GetTransform()->SetPosition(GetTransform()->Position() + m_target->Position() - held);
}

// ForceTest

void ForceTest::Describe(engine::Schema<ForceTest>& schema) {
    schema.Field("force", &ForceTest::force).Field("fm", &ForceTest::fm);
}

void ForceTest::Start() {
    startPosition = GetTransform()->Position();
    startRotation = GetTransform()->Rotation();
    body = GetComponent<engine::RigidBody>();
    // Gravity stays off until the first contact, and Reset takes it off again.
    if (body) body->SetUseGravity(false);
}

void ForceTest::OnContact(const engine::Contact&) {
    if (body) body->SetUseGravity(true);
}

void ForceTest::Update() {
    gui.Begin();
    // The button stands before the body test so that it is called in every frame, even without a
    // body.
    if (gui.Button({0, 0, 200, 200}, "Force") && body) body->AddForce({0, 0, force}, fm);
    if (gui.Button({0, 200, 200, 200}, "Reset")) {
        GetTransform()->SetPosition(startPosition);
        GetTransform()->SetRotation(startRotation);
        if (body) body->SetUseGravity(false);
    }
    gui.End();
}

// QuaternionTest

void QuaternionTest::Describe(engine::Schema<QuaternionTest>&) {}

void QuaternionTest::Update() {
    gui.Begin();
    const auto transform = GetTransform();
    if (gui.Button({0, 0, 100, 100}, "Reset")) transform->SetRotation({});
    if (gui.Button({100, 0, 100, 100}, "Rotate to q1")) transform->SetRotation(q1);
    // The product is brought back to length 1, because rounding errors would otherwise build up
    // over repeated presses.
    if (gui.Button({200, 0, 100, 100}, "Rotate by q1"))
        transform->SetRotation((transform->Rotation() * q1).Normalized());
    if (gui.Button({300, 0, 100, 100}, "Quaternion Dot")) {
        // For unit quaternions, 1 and -1 both mean the same orientation, as q and -q are one
        // rotation.
        const auto r = transform->Rotation();
        engine::Log::Info("dot = {}", r.x * q1.x + r.y * q1.y + r.z * q1.z + r.w * q1.w);
    }
    gui.End();
}

// AnimationTest

void AnimationTest::Describe(engine::Schema<AnimationTest>& schema) {
    schema.Field("bow_anim", &AnimationTest::bow_anim);
}

void AnimationTest::Start() {
    anim = GetComponent<engine::ClipPlayer>();
    // One loop serves both players, each paired with its own name list; a missing player is passed
    // over. The buttons later step through the names in the order gathered here.
    for (const auto& [player, names] : {std::pair{anim, &anim_names}, std::pair{bow_anim, &bowanim_names}}) {
        if (!player) continue;
        for (auto& state : player->States()) {
            state.wrap = engine::WrapMode::Loop;
            names->push_back(state.Name());
        }
    }
}

void AnimationTest::Update() {
    gui.Begin();
    if (gui.Button({0, 0, 100, 100}, "Play Animation")) {
        anim->Play(anim_names.at(static_cast<std::size_t>(mIndex)));
        // With three clips the index goes 0, 1, 2, 0. On an empty list `at` throws before this
        // remainder is taken.
        mIndex = (mIndex + 1) % static_cast<int>(anim_names.size());
    }
    if (gui.Button({100, 0, 100, 100}, "Bow Animation")) {
        bow_anim->Play(bowanim_names.at(static_cast<std::size_t>(mBowIndex)));
        mBowIndex = (mBowIndex + 1) % static_cast<int>(bowanim_names.size());
    }
    if (gui.Button({200, 0, 200, 200}, "Play All")) {
        anim->Play(anim_names.at(static_cast<std::size_t>(mAllIndex)));
        bow_anim->Play(bowanim_names.at(static_cast<std::size_t>(mAllIndex)));
        mAllIndex = (mAllIndex + 1) % static_cast<int>(anim_names.size());
    }
    gui.End();
}

// testGirl

void testGirl::Describe(engine::Schema<testGirl>& schema) {
    schema.Field("mainAnim", &testGirl::mainAnim).Field("step", &testGirl::step);
}

void testGirl::Update() {
    animDeltatime += engine::Time::Delta();
    // A cycle lasts three steps, so both routines have had their turn before the next pair starts.
    // With a step of 0.5, left fires 0.5 seconds and right 1 second after the start, and the next
    // cycle comes after about 1.5.
    if (animDeltatime > 3 * step) {
        animDeltatime = 0;
        StartRoutine(ShowLeft());
        StartRoutine(ShowRight());
    }
}

engine::Routine testGirl::ShowLeft() {
    co_await engine::Seconds(step);
    mainAnim->Play("leftFire");  // the engine's animator has one layer
}

engine::Routine testGirl::ShowRight() {
    co_await engine::Seconds(2 * step);
    mainAnim->Play("rightFire");
}

engine::Routine testGirl::ShowReload() {
    co_await engine::Seconds(1.1f);
    mainAnim->Play("reload");
}

// JumpTest

void JumpTest::Describe(engine::Schema<JumpTest>&) {}

void JumpTest::Update() {
    gui.Begin();
    for (const auto& [rect, caption, scene] : {std::tuple{QV::Test::GuiRect{0, 0, 100, 100}, "next", "Empty"},
                                               std::tuple{QV::Test::GuiRect{100, 0, 100, 100}, "pre", "Basic"}}) {
        if (gui.Button(rect, caption)) {
            cur = scene;
            engine::Scenes::Load(scene);
        }
    }
    gui.End();
}

// Test

void Test::Describe(engine::Schema<Test>& schema) {
    schema.Field("m_Scrollbar", &Test::m_Scrollbar).Method("OnButtonClick", &Test::OnButtonClick);
}

// The limits lie halfway between the five pages, and a value right on a limit goes to the lower
// page: 0.375 gives 0.25, while 0.4 gives 0.5.
float Test::NearestPage(float value) {
    if (value <= 0.125f) return 0;
    if (value <= 0.375f) return 0.25f;
    if (value <= 0.625f) return 0.5f;
    if (value <= 0.875f) return 0.75f;
    return 1;
}

// Stops the glide, so that Update does not pull the bar away from the user's drag.
void Test::OnPointerDown(const engine::PointerEvent&) {
    mNeedMove = false;
}

void Test::OnPointerUp(const engine::PointerEvent&) {
    mTargetValue = NearestPage(m_Scrollbar->GetValue());
    mNeedMove = true;
    // The glide to the nearest page starts from rest, without speed left from an earlier one.
    mMoveSpeed = 0;
}

void Test::OnButtonClick(int value) {
    if (value >= 1 && value <= 5) {
        // Buttons count from 1 and pages from 0, so button 3 gives 2 / 4 = 0.5.
        mTargetValue = static_cast<float>(value - 1) / 4;
    } else {
        engine::Log::Error("!!!!!");
    }
    mNeedMove = true;
}

void Test::Update() {
    if (!mNeedMove || !m_Scrollbar) return;
    const float value = m_Scrollbar->GetValue();
    // The spring only creeps up on its target, so the last hundredth is jumped and the glide ends.
    if (std::abs(value - mTargetValue) < 0.01f) {
        m_Scrollbar->SetValue(mTargetValue);
        mNeedMove = false;
        return;
    }
    m_Scrollbar->SetValue(SmoothDamp(value, mTargetValue, mMoveSpeed, SMOOTH_TIME, engine::Time::Delta()));
}

// EaseAimTest

void EaseAimTest::Describe(engine::Schema<EaseAimTest>&) {}

// Two cubic halves that meet at 1.25 when the distance is 0.5. From 0 to 1 the result rises from
// 0.5 to 2; a distance of 0.25 gives u = 0.5 and 0.5 + 0.75 * 0.125 = 0.59375.
float EaseAimTest::Eased(float distance) {
    const float u = 2 * distance;
    return u < 1 ? 0.5f + 0.75f * u * u * u : 0.5f + 0.75f * ((u - 2) * (u - 2) * (u - 2) + 2);
}

void EaseAimTest::Start() {
    for (const float d : {0.1f, 0.25f, 0.5f, 0.75f, 1.0f}) engine::Log::Info("distance ={}={}", d, Eased(d));
}

// MouseLock

void MouseLock::Describe(engine::Schema<MouseLock>&) {}

// Hides the cursor anew in every frame, so code that shows it once is soon overruled.
void MouseLock::Update() {
    engine::Screen::SetCursorVisible(false);
}

// UnzipTest

void UnzipTest::Describe(engine::Schema<UnzipTest>& schema) {
    schema.Field("targetFolder", &UnzipTest::targetFolder);
}

void UnzipTest::Start() {
    // An absolute folder is taken as it stands; another, such as "Out", goes below the persistent
    // root.
    const std::string target =
        targetFolder.starts_with('/') ? targetFolder : DeviceInfo::PersistRootPath() + "/" + targetFolder;
    const std::string archive = DeviceInfo::PersistRootPath() + "/ReadWritePath.zip";
    if (!std::filesystem::exists(archive)) {
        engine::Log::Warning("There is no installed ReadWritePath.zip to unpack");
        return;
    }
    if (!UnZipClass::UnZip(archive, target, "StreamingAssets")) {
        engine::Log::Warning("ReadWritePath.zip was not wholly unpacked into {}", target);
    }
}

namespace QV::Test {

void PluginDestoryObject::Describe(engine::Schema<PluginDestoryObject>&) {}

// Keeps the transform so that restoreTrans can test later whether it still exists.
void PluginDestoryObject::Start() {
    trans = GetTransform();
}

void PluginDestoryObject::restoreTrans() {
    if (!trans) {
        engine::Log::Warning("The object of PluginDestoryObject has been destroyed; nothing moves");
        return;
    }
    trans->SetPosition({});
}

void DestoryTestManager::Describe(engine::Schema<DestoryTestManager>& schema) {
    schema.Field("pObj", &DestoryTestManager::pObj);
}

// The object is destroyed after 3 seconds and the call comes after 5, so Call is meant to meet a
// reference whose object is gone. Swapping the two delays would test a living object instead.
void DestoryTestManager::Start() {
    if (pObj) engine::Destroy(pObj->GetObject(), 3);
    CallLater(5, [this] { Call(); });
}

void DestoryTestManager::Call() {
    if (!pObj) {
        engine::Log::Warning("PluginDestoryObject is missing: its object has been destroyed");
        return;
    }
    pObj->restoreTrans();
}

}  // namespace QV::Test

void PlayerMeshLoader::Describe(engine::Schema<PlayerMeshLoader>&) {}

void TestDrawGizmos::Describe(engine::Schema<TestDrawGizmos>&) {}

// Removes itself on creation; the reference names this component, not the object that carries it.
void TestDrawGizmos::OnCreate() {
    engine::Destroy(engine::Ref<engine::Component>(this));
}
