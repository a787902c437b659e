/*
 * Plays whole shots through a loaded scene with one simulated finger and checks what the shooter,
 * its cameras and the shot record show afterwards. A test enters a scene, presses until the aim is
 * steady, may drag, and lifts to fire; it then steps the game until the bullet is down and the
 * range has counted the shot as closed. The fixture keeps the range and the shooter found on
 * entering, and the later helpers rely on them. A derived fixture watches the objects of a flight,
 * and a parameterised one repeats the basic shot for a list of weapons.
 */
#include <cmath>
#include <map>

#include <algorithm>
#include <array>

#include "components/range_host.h"
#include "components/shooting_range.h"
#include "data/config_proxies.h"
#include "data/data_service.h"
#include "data/records/Weapons.pb.h"
#include "gameplay/shooting/arrow_object.h"
#include "gameplay/shooting/bullet_controller.h"
#include "gameplay/shooting/local_move_camera.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "services/contrast_test.h"
#include "touch_test.h"

using namespace engine;

namespace {

class Range : public TouchTest {
protected:
    // Has to run before the other helpers, since it fills in `range` and `shooter`. A weapon id of
    // 0 keeps the weapon the scene came with. Extra objects and the weapon id are put in place
    // ahead of the first step, and the shooter is read from the range after it. A failed assertion
    // in here leaves this helper but does not end the calling test.
    void Enter(std::string_view scene, int weaponId = 0, const std::string& alsoYaml = {}) {
        LoadScene(scene);
        if (!alsoYaml.empty()) SpawnYaml(alsoYaml);
        range = FindComponent<ShootingRange>();
        if (weaponId) range->weaponId = weaponId;
        Step();
        shooter = range->shooter;
        ASSERT_TRUE(StepUntil([&] { return shooter->VisionOk() && shooter->Status() == Shoot_Status::Idle; }));
    }

    // Holds the finger down until the aiming move has ended, then one second more, so that a
    // following drag or lift meets a steady aim. The finger stays down on return; the caller must
    // lift it.
    void Shoulder() {
        Press();
        ASSERT_TRUE(StepUntil([&] { return shooter->aimStatus() == Aiming_Status::Aim_End; }));
        StepSeconds(1);
    }

    // Asks for both halves of the camera change, so a moment with the two cameras on, or with both
    // off, does not count as filming.
    bool Filming() const { return shooter->camTrack->curCamera()->Enabled() && !shooter->eyeCamera->Enabled(); }

    Ref<ShootingRange> range;
};

// The four shots share one scene, so what a shot leaves behind would show in the next. The dummy
// comes again at the end to prove that two misses have not spoiled the aim, the cameras or the
// counting.
TEST_F(Range, ARifleZoomsIsFollowedByTheCameraAndClosesOnHitAndMissAlike) {
    Enter("Tests/RifleRange");
    const struct {
        const char* name;
        Vec2 drag;
        bool hits;
        // Stays None for a hit on the dummy; a miss records the kind of thing that was struck
        // instead.
        HitObjectType aimedAt;
    } shots[] = {
        {"dummy", {0, 0}, true, HitObjectType::None},
        {"wall", {400, 0}, false, HitObjectType::Wall},
        {"ground", {400, -400}, false, HitObjectType::Ground},
        {"dummy again", {0, 0}, true, HitObjectType::None},
    };
    int fired = 0;
    for (const auto& [name, drag, hits, aimedAt] : shots) {
        SCOPED_TRACE(name);
        // Pressing puts the finger back at its resting place, so the drags of earlier shots do not
        // add up.
        Shoulder();
        EXPECT_EQ(shooter->eyeCamera->FieldOfView(), 34);
        Drag(drag);
        StepSeconds(1);
        Lift();

        // The limit is short on purpose: the film camera has to take over right after the lift,
        // not at some point of the flight.
        ASSERT_TRUE(StepUntil([&] { return Filming(); }, 0.2f));
        ASSERT_TRUE(StepUntil([&] { return !shooter->bulletFlying; }));
        // The counter goes up here, once a shot, and the next line compares the arrow count with
        // the new value. Misses raise both numbers just as hits do.
        EXPECT_EQ(range->closedShots, ++fired);
        EXPECT_EQ(Shooting().curArrow, fired);
        EXPECT_EQ(Shooting().curShoot()->getHited(), hits);
        EXPECT_EQ(Shooting().curShoot()->targetType, aimedAt);
        EXPECT_FALSE(Filming());
        EXPECT_EQ(shooter->eyeCamera->FieldOfView(), 60);
        EXPECT_EQ(shooter->Status(), Shoot_Status::Idle);
    }
}

/// What one shot at the dummy showed, with an archery adapter in the run as the first scene gives it.
struct Flight {
    // `glowsAfter` starts as true, so a flight that returns early, without an arrow object found,
    // still fails the test that expects the glow to be out.
    bool glowed = false, trailed = false, arrow = false, glowsAfter = true;
    float restsAt = 0;
};

class Archery : public Range {
protected:
    // Fires one undisturbed shot and gathers what appeared on the way. It returns a value, which
    // rules out the ASSERT macros, so a timeout is reported by EXPECT and the function goes on.
    Flight ShootAtTheDummy(int weaponId) {
        Flight seen;
        Enter("Tests/RifleRange", weaponId, "{name: Archery, components: {ArcheryAdapter: {}}}");
        Shoulder();
        Lift();
        Ref<ArrowObject> flying;
        // The condition doubles as an observer: it runs again and again during the flight, and
        // `|=` keeps a sighting even if the object is gone by the time the shot closes.
        EXPECT_TRUE(StepUntil([&] {
            seen.glowed |= static_cast<bool>(FindObject("Bullet/Wake"));
            seen.trailed |= static_cast<bool>(FindObject("Bullet/" + std::to_string(weaponId)));
            for (const auto& arrow : FindComponents<ArrowObject>()) {
                // An arrow object still near the shooter is passed over; past a depth of 10 it
                // must be the one that was shot.
                if (arrow->GetTransform()->Position().z > 10) flying = arrow;
            }
            return range->closedShots == 1;
        }));
        if (!flying) return seen;
        // The arrow object is there for a rifle too, so its presence proves nothing. Whether its
        // bolt is active tells an arrow from a bullet.
        seen.arrow = flying->GetTransform()->Find("ArrowObj/root/Bolt")->GetObject()->ActiveSelf();
        seen.restsAt = flying->GetTransform()->Position().z;
        // The resting place is taken as the shot closes, the glow a second later, which gives the
        // wake time to go out.
        StepSeconds(1);
        seen.glowsAfter = static_cast<bool>(FindObject("Bullet/Wake"));
        return seen;
    }
};

TEST_F(Archery, ARifleBulletGlowsInFlightAndGoesOutAfterTheShot) {
    const Flight seen = ShootAtTheDummy(1);
    EXPECT_TRUE(seen.glowed);
    EXPECT_FALSE(seen.arrow);
    EXPECT_FALSE(seen.glowsAfter);
}

TEST_F(Archery, ACrossbowLoosesAnArrowThatStaysInTheDummy) {
    const Flight seen = ShootAtTheDummy(30);
    EXPECT_FALSE(seen.glowed);
    EXPECT_TRUE(seen.trailed);
    EXPECT_TRUE(seen.arrow);
    EXPECT_NEAR(seen.restsAt, 45, 2);
}

TEST_F(Range, ARifleShotIntoTheGoldOfARingBoardScoresTen) {
    Enter("Tests/RifleRange");
    QV::Data::TargetScoreProxy rings;
    ASSERT_TRUE(rings.loadFromConfig());
    // The host is given a pointer to a local table, so `rings` has to outlive the scoring of the
    // shot below.
    static_cast<RangeHost&>(TargetManager::Instance()->Host()).ringScores = &rings;
    // Between the eye and the dummy, with the middle of its face under the crosshair.
    const auto board = TargetManager::Instance()->LoadTree(
        nullptr, kestrix::DataService::Instance().targetDataCfgs().At(5001), nullptr, 0, "");
    // The face's middle is 2.3 above the foot of the board: a foot at 2.7 brings it to height 5.
    // Depth 30 is well in front of the dummy, which is hit at about 45.
    board->SetPos(0, 5 - 2.3f, 30);
    board->Activate();

    Shoulder();
    Lift();
    ASSERT_TRUE(StepUntil([&] { return !shooter->bulletFlying && range->closedShots == 1; }));
    // One result means that the board took the shot and the dummy behind it added nothing.
    ASSERT_EQ(Shooting().curShoot()->listResults.size(), 1u);
    EXPECT_EQ(Shooting().curShoot()->listResults[0].id, board->ID());
    EXPECT_EQ(Shooting().curShoot()->listResults[0].hitScore, 10);
}

TEST_F(Range, LettingGoTooEarlyOrOverTheCancelAreaFiresNothing) {
    Enter("Tests/RifleRange");
    SpawnYaml(R"(
extends: Kit/Screen
children:
  Cancel: {tag: Finish, rect: {anchor: top, size: [1080, 600]}, components: {Image: {}, CancelShootCtrl: {cancelTips: Hint}}}
  Hint: {active: false})");

    Press();
    Lift();
    // Two seconds leave room for a shot that would come late, so the idle state below is not just
    // a matter of looking too soon.
    StepSeconds(2);
    EXPECT_EQ(shooter->Status(), Shoot_Status::Idle);
    EXPECT_EQ(shooter->eyeCamera->FieldOfView(), 60);

    Shoulder();
    // Takes the finger from height 700 to 1800, onto the cancel image at the top. The hint must
    // show while it is there and go when it lifts.
    Drag({0, 1100});
    EXPECT_TRUE(FindObject("Hint"));
    Lift();
    EXPECT_FALSE(FindObject("Hint"));
    EXPECT_EQ(shooter->Status(), Shoot_Status::Idle);
    EXPECT_EQ(Shooting().curArrow, 0);
}

TEST_F(Range, AShotgunHitsBesideTheLineOfSightAndStaysAtTheEye) {
    Enter("Tests/ShotgunRange");
    Shoulder();
    Lift();
    // Waiting for either outcome lets a shot that is wrongly filmed end the wait at once and fail
    // on the next expectation.
    ASSERT_TRUE(StepUntil([&] { return Filming() || !shooter->bulletFlying; }));

    EXPECT_FALSE(Filming());
    EXPECT_EQ(range->closedShots, 1);
    ASSERT_EQ(Shooting().curShoot()->listResults.size(), 1u);
    EXPECT_NEAR(Shooting().curShoot()->listResults[0].hitRealPos.z, 45, 0.6f);
}

TEST_F(Range, TheViewFollowsTheFingerOfEitherHand) {
    for (const Hand hand : {Hand::RightHand, Hand::LeftHand}) {
        // `shooter` is empty on the first pass alone; the left hand then plays on in the same
        // scene, which is why status and pose are reset before the hand is switched.
        if (!shooter) Enter("Tests/ShotgunRange");
        // A practice field that shares its number with a stage of unlimited firepower is not tilted as that is.
        Shooting().choosenFieldID = FirstUnlimitedStage();
        shooter->SetStatus(Shoot_Status::Idle);
        shooter->ResetAvatarPose();
        shooter->switchHand(hand);
        EXPECT_NEAR(shooter->GetTransform()->LocalEuler().x, 0, 0.01f);

        Shoulder();
        Drag({200, 100});
        // The view turns 0.025 degrees for a unit of drag: 200 sideways gives 5, 100 upwards gives
        // 2.5. Looking up lowers the pitch, and angles are read from 0 to 360, hence 357.5.
        EXPECT_NEAR(Eye()->Euler().y, 5, 0.01f);
        EXPECT_NEAR(Eye()->Euler().x, 360 - 2.5f, 0.01f);
        Lift();
        ASSERT_TRUE(StepUntil([&] { return !shooter->bulletFlying; }));
    }
}

// Beyond its free range the aim turns the body, which a left hand mirrors; the direct aim is mirrored with it, so that
// the view of either hand follows the finger all the way.
TEST_F(Range, ADirectAimTurnsTheViewOfEitherHandWithTheFinger) {
    constexpr int kNoInertia = 10;
    kestrix::ContrastTest::OverrideFeatures({kNoInertia});
    std::map<Hand, float> yaws;
    for (const Hand hand : {Hand::RightHand, Hand::LeftHand}) {
        if (!shooter) Enter("Tests/ShotgunRange");
        Shooting().choosenFieldID = FirstUnlimitedStage();
        shooter->SetStatus(Shoot_Status::Idle);
        shooter->ResetAvatarPose();
        shooter->switchHand(hand);
        const float before = Eye()->Euler().y;
        Shoulder();
        for (int i = 0; i < 12; ++i) Drag({100, 0});
        // Brings the difference into the range from -180 to 180, so a turn from 355 to 10 counts
        // as 15 and not as -345.
        yaws[hand] = std::remainder(Eye()->Euler().y - before, 360.0f);
        Lift();
        ASSERT_TRUE(StepUntil([&] { return !shooter->bulletFlying; }));
    }
    // The override is static and would otherwise reach into the tests that run after this one.
    kestrix::ContrastTest::OverrideFeatures({});
    EXPECT_GT(yaws[Hand::RightHand], 10) << "the drag should leave the aim's free range";
    EXPECT_NEAR(yaws[Hand::LeftHand], yaws[Hand::RightHand], 0.01f);
}

// The shop's two orders: rifles, the two crossbows among them, and shotguns.
constexpr std::array kRifles{1, 11, 14, 7, 16, 17, 22, 32, 21, 33, 34, 30, 39};
constexpr std::array kShotguns{23, 27, 2, 28, 37, 25, 24, 36, 38, 29, 26};

class PracticeWeapon : public Range, public testing::WithParamInterface<int> {};

TEST_P(PracticeWeapon, ZoomsFiresAndClosesItsShotOnTheDummy) {
    const int id = GetParam();
    // Membership in the shotgun list decides the scene, the expected weapon type and the expected
    // camera, so an id must stand in the list of its own kind.
    const bool shotgun = std::ranges::find(kShotguns, id) != kShotguns.end();
    Enter(shotgun ? "Tests/ShotgunRange" : "Tests/RifleRange", id);
    EXPECT_EQ(Shooting().weaponType(), shotgun ? kestrix::data::Shotgun : kestrix::data::Riflt);
    Shoulder();
    // The zoom differs between weapons, so it is enough that the view is narrower than the 60
    // degrees at rest.
    EXPECT_LT(shooter->eyeCamera->FieldOfView(), 60);
    Lift();

    // A rifle's bullet and an arrow are filmed to the dummy; a shotgun's pellets are watched from the eye.
    ASSERT_TRUE(StepUntil([&] { return Filming() || !shooter->bulletFlying; }));
    EXPECT_EQ(Filming(), !shotgun);
    ASSERT_TRUE(StepUntil([&] { return !shooter->bulletFlying && range->closedShots == 1; }));
    EXPECT_TRUE(Shooting().curShoot()->getHited());
    EXPECT_FALSE(Filming());
}

// Every id becomes a test of its own with a fresh fixture: 13 rifles here and 11 shotguns below.
INSTANTIATE_TEST_SUITE_P(Rifles, PracticeWeapon, testing::ValuesIn(kRifles));
INSTANTIATE_TEST_SUITE_P(Shotguns, PracticeWeapon, testing::ValuesIn(kShotguns));

}  // namespace
