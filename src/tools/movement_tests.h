#pragma once

#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/pointer_event.h"
#include "gameplay/targets/animation_player.h"
#include "tools/dev_gui.h"

// Components that developers place in test scenes to try out movement, animation, scene changes and input. Buttons
// are drawn at the rectangles of their Parts, from the top left of the screen.

namespace engine {
class Animator;
class ClipPlayer;
class NavAgent;
class Slider;
}  // namespace engine

/// Walks a monster round four points of a navigation mesh, jumping across its links along a height curve.
class EnemyTest : public AnimationPlayer {
public:
    static void Describe(engine::Schema<EnemyTest>& schema);

    /// Fails when the object has no navigation agent.
    void Start() override;
    void Update() override;

    float hit(ShootResult&, ShootData&, int) override { return 0; }
    float death(ShootResult&, ShootData&) override { return 5; }

    engine::Routine jump();
    engine::Routine changeWalk();
    engine::Routine changeAtatck();
    engine::Routine FaceToPlayer();

    engine::Vec3 groundPos{130, -5, -60}, boxPos1{134.5f, 3.2f, -92}, boxPos2{103, 3.2f, -92},
        otherBoxPos{108, 3.2f, -92}, playerPos{115, -3, -27}, brithPos{95, 0, -75};
    float duration = 0.8f;
    engine::Curve curve;
    engine::Ref<engine::Animator> mAnimator;

    std::vector<engine::Vec3> pathArray;
    int stepIndex = -1;

private:
    void SetState(int index);

    engine::Ref<engine::NavAgent> navAgent;
    bool canJump = false;
    float jumpDetla = 0, offlinkDetla = 0;
    bool init1 = true, init3 = true;
    engine::Vec3 startPos, endPos;
};

/// Keeps its target at the same place relative to itself, after every frame's updates.
class FollowingTest : public engine::Component {
public:
    static void Describe(engine::Schema<FollowingTest>& schema);

    void OnCreate() override;
    void LateUpdate() override;

    engine::Ref<engine::Transform> m_target;

private:
    engine::Vec3 m_localTargetPosition;
};

/// Pushes its body forward on "Force" and puts it back on "Reset"; gravity comes on at the first collision.
class ForceTest : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<ForceTest>& schema);

    void Start() override;
    void Update() override;
    void OnContact(const engine::Contact& contact) override;

    float force = 500;
    engine::ForceMode fm = engine::ForceMode::Force;

private:
    engine::Ref<engine::RigidBody> body;
    engine::Vec3 startPosition;
    engine::Quat startRotation;
    QV::Test::DevGui gui{*this};
};

/// Sets, multiplies and compares rotations by buttons.
class QuaternionTest : public engine::Component {
public:
    static void Describe(engine::Schema<QuaternionTest>& schema);

    void Update() override;

    engine::Quat q1 = engine::Quat::Euler(90, 0, 0);
    engine::Quat q2 = engine::Quat::Euler(0, 90, 0);

private:
    QV::Test::DevGui gui{*this};
};

/// Steps through the clips of an arm and a bow, apart and together.
class AnimationTest : public engine::Component {
public:
    static void Describe(engine::Schema<AnimationTest>& schema);

    void Start() override;
    void Update() override;

    engine::Ref<engine::ClipPlayer> bow_anim;
    std::vector<std::string> anim_names, bowanim_names;
    int mIndex = 0, mBowIndex = 0, mAllIndex = 0;

private:
    engine::Ref<engine::ClipPlayer> anim;
    QV::Test::DevGui gui{*this};
};

/// Fires the left and then the right hand of an animator, over and over.
class testGirl : public engine::Component {
public:
    static void Describe(engine::Schema<testGirl>& schema);

    void Update() override;

    engine::Routine ShowLeft();
    engine::Routine ShowRight();
    engine::Routine ShowReload();

    engine::Ref<engine::Animator> mainAnim;
    float step = 0.1f;
    float animDeltatime = 0;
};

/// Switches between the scenes "Empty" and "Basic".
class JumpTest : public engine::Component {
public:
    static void Describe(engine::Schema<JumpTest>& schema);

    void Update() override;

    std::string cur;

private:
    QV::Test::DevGui gui{*this};
};

/// A bar that snaps to five pages when let go, and that page buttons move.
class Test : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static void Describe(engine::Schema<Test>& schema);

    static constexpr float MOVE_SPEED = 1.0f;
    static constexpr float SMOOTH_TIME = 0.2f;

    /// The page that a bar let go at `value` snaps to; a bound belongs to the lower page.
    static float NearestPage(float value);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    /// 1 to 5; any other page is logged as an error.
    void OnButtonClick(int value);
    void Update() override;

    engine::Ref<engine::Slider> m_Scrollbar;
    float mTargetValue = 0;
    bool mNeedMove = false;
    float mMoveSpeed = 0;
};

/// Logs the easing of the aim at five distances.
class EaseAimTest : public engine::Component {
public:
    static void Describe(engine::Schema<EaseAimTest>& schema);

    /// The in-out cubic easing from 0.5 to 2.
    static float Eased(float distance);

    void Start() override;
};

/// Hides the mouse cursor.
class MouseLock : public engine::Component {
public:
    static void Describe(engine::Schema<MouseLock>& schema);

    void Update() override;
};

/// Unpacks the installed "ReadWritePath.zip" into `targetFolder`, without its leading "StreamingAssets".
class UnzipTest : public engine::Component {
public:
    static void Describe(engine::Schema<UnzipTest>& schema);

    void Start() override;

    /// Below the data folder unless absolute; "Unzipped" there by default.
    std::string targetFolder = "Unzipped";
};

namespace QV::Test {

/// Remembers its transform, and moves it to the origin when told.
class PluginDestoryObject : public engine::Component {
public:
    static void Describe(engine::Schema<PluginDestoryObject>& schema);

    void Start() override;
    void restoreTrans();

    engine::Ref<engine::Transform> trans;
};

/// Destroys an object after 3 s and, after 5 s, calls it: the call meets a destroyed object and does nothing.
class DestoryTestManager : public engine::Component {
public:
    static void Describe(engine::Schema<DestoryTestManager>& schema);

    void Start() override;
    void Call();

    engine::Ref<PluginDestoryObject> pObj;
};

}  // namespace QV::Test

/// Does nothing.
class PlayerMeshLoader : public engine::Component {
public:
    static void Describe(engine::Schema<PlayerMeshLoader>& schema);
};

/// Removes itself when it is created.
class TestDrawGizmos : public engine::Component {
public:
    static void Describe(engine::Schema<TestDrawGizmos>& schema);

    void OnCreate() override;
};
