/*
 * Plays the real game through its touch input and checks the shooting: when a gun fires, what a
 * shot does, and how reloading, aiming and the camera shake behave. Each test calls Enter first,
 * which goes from the splash scene into a battle, removes the monsters and waits until the shooter
 * may fire. Tests then place dummies relative to the eye and press, drag or tap. Results are read
 * from the shared shooting data, where curArrow counts the shots, and from the life the dummies
 * have lost. Feature overrides have to be set before Enter.
 */
#include "combat/battle/practice_shoot_view.h"
#include "components/shooting_range.h"
#include "data/profile/player.h"
#include "data/records/Weapons.pb.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "gameplay/battle/level_start.h"
#include "gameplay/shooting/aim_controller.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/camera_shake_effect.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/scatter.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "services/contrast_test.h"
#include "touch_test.h"

using namespace engine;

namespace {

// A/B features.
constexpr int kNoInertia = 10, kCrosshairFire = 16, kFireButton = 18;

// Positions are turned into screen points by the widget's own canvas, since taps are given in
// screen coordinates.
Vec2 OnScreen(Ref<Object> widget) {
    return widget->GetComponentInParent<Canvas>()->WorldToScreen(widget->GetTransform()->Position());
}

/// The real game, in a room whose monsters have made way for dummies.
class Firefight : public TouchTest {
protected:
    static constexpr int kPlainGun = 40;
    static constexpr int kCommonStage = 2;

    void Enter(int weaponId = kPlainGun) {
        LoadScene("Splash");
        // The login button may not exist at first or may not yet react, so both are waited for.
        ASSERT_TRUE(StepUntil([] {
            const auto login = FindComponent<Button>();
            return login && login->Interactable();
        }));
        kestrix::Player::instance().InItData();
        const bool rotary = weaponId == PlayerInfo::kUnlimitedFirepowerWeapon;
        // The unlimited stage brings its own weapon, so none is chosen for it.
        if (!rotary) kestrix::Player::instance().SetWeaponInUse(weaponId);
        LevelStart::Combat(rotary ? FirstUnlimitedStage() : kCommonStage);

        // The search is repeated at each step, because the shooter does not exist until the battle
        // has loaded.
        ASSERT_TRUE(StepUntil([&] { return (shooter = FindComponent<Shooter>()) && shooter->VisionOk(); }, 60));
        TargetManager::Instance()->ClearAll();
        // One out of sight keeps the room from counting as cleared.
        ShootingRange::StandDummy({0, -100, 0}, 0);
        ASSERT_TRUE(StepUntil([&] { return !shooter->isStopShoot; }));
        ASSERT_EQ(Shooting().weapon()->id(), weaponId);
        // Without recoil the aim stays where a test put it.
        shooter->aimCtrl->InitOffsetData({}, 0);
    }

    Ref<TargetObject> DummyAhead(float distance, Vec3 offset = {}) {
        // Placed along the present line of sight, so a test that turns the aim first gets its
        // dummy in the new direction.
        return ShootingRange::StandDummy(Eye()->Position() + Eye()->Forward() * distance + offset, Shooting().curRound);
    }

    static int Wounds(const Ref<TargetObject>& dummy) { return ShootingRange::kDummyLife - dummy->Life(); }

    /// Holds the trigger for so many shots, and waits until they have landed.
    void Fire(int shots) {
        // The goal is relative, because curArrow keeps counting over earlier shots and over
        // reloads. Two seconds are allowed for each shot, and a gun that finds no target runs into
        // that limit.
        const int goal = Shooting().curArrow + shots;
        Press();
        ASSERT_TRUE(StepUntil([&] { return Shooting().curArrow == goal; }, 2.0f * static_cast<float>(shots)));
        Lift();
        // A shot is counted when it is fired, not when it lands, so wounds may be read after this
        // wait.
        StepSeconds(2);
    }

    ArmController& Gun() const { return *shooter->armCtrl; }
};

TEST_F(Firefight, HoldingOnAWallSpendsNothingAndOnAMonsterOneRoundAShot) {
    Enter();
    // Makes sure that there really is a wall ahead, or the missing shots would prove nothing.
    const auto ahead = Physics::Raycast({Eye()->Position(), Eye()->Forward()}, 300);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(Layers::Name(ahead->collider->Layer()), "Wall");
    const int clip = Shooting().bulletsInClip;
    Press();
    StepSeconds(2);
    Lift();
    EXPECT_EQ(Shooting().bulletsInClip, clip);

    const auto dummy = DummyAhead(30);
    Fire(5);
    EXPECT_EQ(Shooting().bulletsInClip, clip - 5);
    EXPECT_EQ(Wounds(dummy), 5 * Gun().currHitDamage);
    EXPECT_FALSE(shooter->bulletFlying);
}

TEST_F(Firefight, TheFirePeriodIsTheClipsHoldAndThenTheDelay) {
    // The hold is the clip's length divided by the fire speed, so setting the speed to length /
    // 0.2 gives 0.2 s whatever the clip. With the delay of 0.5 s, a shot is due each 0.7 s.
    Enter();
    // A hold of 0.2 s, as of a clip of 0.3 s at speed 1.5.
    Gun().fireSpeed = Gun().armView->GetAnimLen("Fire") / 0.2f;
    Gun().shootingDelay = 0.5f;
    // Called after the speed is changed, so that the view works out the hold anew.
    shooter->baseView.As<PracticeShootView>()->InitFireAnimLength();
    DummyAhead(30);

    Press();
    ASSERT_TRUE(StepUntil([&] { return Shooting().curArrow == 1; }));
    const float first = Time::Now();
    ASSERT_TRUE(StepUntil([&] { return Shooting().curArrow == 6; }));
    // Measured from the first shot to the sixth, which leaves out the time from the press to the
    // first shot and averages five periods.
    EXPECT_NEAR((Time::Now() - first) / 5, 0.7f, 0.04f);
}

TEST_F(Firefight, AHeadHitDoesHalfAsMuchAgain) {
    Enter();
    Gun().ReplaceAttackVal(100);
    // The dummy stands 4 lower, which brings its head into the line of fire. With an attack of
    // 100, a head hit takes 150.
    const auto dummy = DummyAhead(30, {0, -4, 0});
    Fire(1);
    EXPECT_EQ(Wounds(dummy), 150);
}

TEST_F(Firefight, FlyingDebrisDoesNotHoldTheFireBack) {
    Enter();
    const auto dummy = DummyAhead(40);
    const auto wreck =
        SpawnYaml("children: {Slab: {components: {BoxCollider: {size: 9}, RigidBody: {gravity: false}}}}");
    // Halfway to the dummy and 9 wide, so the slab stands across the line of fire.
    wreck->GetTransform()->SetPosition(Eye()->Position() + Eye()->Forward() * 20);
    Pieces pieces;
    pieces.Record(wreck);
    pieces.Scatter(kDebrisScatter, 0, wreck);

    Fire(1);
    EXPECT_EQ(Wounds(dummy), Gun().currHitDamage);
}

// The parameter is a weapon and the wounds that one shot of it leaves at 20, 30 and 40 ahead.
class FirefightWith : public Firefight, public testing::WithParamInterface<std::pair<int, std::array<int, 3>>> {};

TEST_P(FirefightWith, ThreeMonstersInALine) {
    const auto [weaponId, wounds] = GetParam();
    Enter(weaponId);
    Gun().ReplaceAttackVal(100);
    const std::array line{DummyAhead(20), DummyAhead(30), DummyAhead(40)};
    Fire(1);
    EXPECT_EQ((std::array{Wounds(line[0]), Wounds(line[1]), Wounds(line[2])}), wounds);
}

// The plain gun and the shotgun stop at the first dummy, the latter with 216 in all from an attack
// of 100. The crossbow goes through all three at full strength.
INSTANTIATE_TEST_SUITE_P(PlainShotgunAndCrossbow, FirefightWith,
                         testing::Values(std::pair{40, std::array{100, 0, 0}}, std::pair{50, std::array{24 * 9, 0, 0}},
                                         std::pair{51, std::array{100, 100, 100}}));

TEST_F(Firefight, TheRotaryGunFiredAtTheSkySendsItsProjectileForward) {
    Enter(PlayerInfo::kUnlimitedFirepowerWeapon);
    // Its stages tilt the player a little.
    EXPECT_NEAR(shooter->GetTransform()->LocalEuler().x, 6, 0.01f);
    Press();
    // Turned up to the sky, the gun has nothing to hit. The shot must still be fired, with its
    // goal set 300 ahead of where it starts.
    Drag({0, 800});
    StepSeconds(1);

    const auto shot = Shooting().curShoot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->targetType, HitObjectType::None);
    EXPECT_LT(Distance(shot->fireDestPos, shot->firePos + Eye()->Forward() * 300), 1);
}

TEST_F(Firefight, ReloadingByHandOrWhenEmptyGivesControlBack) {
    Enter();
    DummyAhead(30);
    const int clip = Shooting().currClipCapcity;
    const Vec2 reload = OnScreen(FindObject("btnChange"));

    // However soon after a shot the button is pressed.
    for (const int stepsAfterShot : {0, 3, 6, 12, 60}) {
        SCOPED_TRACE(stepsAfterShot);
        const int spent = Shooting().curArrow;
        Press();
        ASSERT_TRUE(StepUntil([&] { return Shooting().curArrow > spent; }, 1));
        Lift();
        Step(stepsAfterShot);
        Tap(reload);
        StepSeconds(3);
    }
    EXPECT_EQ(Shooting().bulletsInClip, clip);

    Fire(clip);
    // Firing the whole clip leaves it empty, and the wait at the end of Fire is enough for the gun
    // to reload by itself.
    EXPECT_EQ(Shooting().bulletsInClip, clip);
    Fire(2 * clip + 1);
    // With a clip of 10 this would be 21 shots: two clips, each followed by a reload, and one
    // round out of the third.
    EXPECT_EQ(Shooting().bulletsInClip, clip - 1);
}

TEST_F(Firefight, AFingerThatComesDownDuringAReloadFiresWhenItIsOver) {
    Enter();
    DummyAhead(30);
    Fire(1);
    Tap(OnScreen(FindObject("btnChange")));
    // The reload must have begun before the press below, or the test would be an ordinary shot.
    ASSERT_TRUE(shooter->isStopShoot);

    Press();
    EXPECT_TRUE(StepUntil([&] { return Shooting().curArrow > 1; }, 4));
}

TEST_F(Firefight, WithAFireButtonTheFingerOnlyAimsAndTheButtonFiresAtAnything) {
    kestrix::ContrastTest::OverrideFeatures({kNoInertia, kFireButton});
    Enter();
    const auto dummy = DummyAhead(30);
    Press();
    StepSeconds(1);
    // Turns the aim away from the dummy before lifting, so that the button has to fire without a
    // target and the dummy stays unhurt.
    Drag({500, 0});
    Lift();
    EXPECT_EQ(Shooting().curArrow, 0);

    shooter->PressFireBtn(true);
    StepSeconds(1);
    shooter->PressFireBtn(false);
    // Taken after the button is released; a count that still grew in the next second would mean
    // that firing went on.
    const int spent = Shooting().curArrow;
    StepSeconds(1);
    EXPECT_GT(spent, 1);
    EXPECT_EQ(Shooting().curArrow, spent);
    EXPECT_EQ(Wounds(dummy), 0);
}

TEST_F(Firefight, WithCrosshairFireATargetAlonePullsTheTrigger) {
    kestrix::ContrastTest::OverrideFeatures({kNoInertia, kCrosshairFire});
    Enter();
    StepSeconds(1);
    // No finger touches the screen in this test, so the dummy placed next is the one thing that
    // can set off a shot.
    EXPECT_EQ(Shooting().curArrow, 0);

    const auto dummy = DummyAhead(30);
    StepSeconds(1);
    EXPECT_GT(Wounds(dummy), 0);
}

TEST_F(Firefight, ThousandsOfShotsAtTheHighestRateLoseNoHitAndLeaveNothingBehind) {
    Enter();
    Shooting().isInfiniteCartridge = true;
    shooter->baseView.As<PracticeShootView>()->OnModifyShootSpeed(1000);
    // The recoil is set to nothing once more after the change of speed, so that thousands of shots
    // keep to the dummy.
    shooter->aimCtrl->InitOffsetData({}, 0);
    const auto dummy = DummyAhead(60);
    const auto objects = [] {
        std::size_t count = 0;
        for (const Ref<Object>& object : ActiveObjects()) {
            // Children are counted with their root's subtree, so just the roots are taken, or they
            // would count twice.
            if (!object->GetTransform()->Parent()) count += object->Subtree().size();
        }
        return count;
    };

    Fire(500);
    // The first 500 shots let the number of objects settle. The next 2500 may add no more than 20,
    // so nothing may be left behind with each shot.
    const std::size_t settled = objects();
    Fire(2500);
    EXPECT_EQ(Wounds(dummy), Shooting().curArrow * Gun().currHitDamage);
    EXPECT_LE(objects(), settled + 20);
}

TEST_F(Firefight, TheAimStopsAtItsLimitsAndAShakeLeavesItWhereItWas) {
    Enter();
    const Vec3 rest = Eye()->LocalPosition();
    Press();
    // Far more than the aim can follow, so both angles end at their limits of 20 and 40.
    Drag({5000, -5000});
    EXPECT_NEAR(Eye()->LocalEuler().x, 20, 0.01f);
    EXPECT_NEAR(Eye()->LocalEuler().y, 40, 0.01f);

    shooter->cameraShakeEffect->Begin();
    Step(3);
    EXPECT_GT(Distance(Eye()->LocalPosition(), rest), 0.001f);
    // Begun again while the camera is displaced. It must still come back to the first rest
    // position and not settle where the second shake found it.
    shooter->cameraShakeEffect->Begin();
    StepSeconds(1);
    EXPECT_LT(Distance(Eye()->LocalPosition(), rest), 0.001f);
}

}  // namespace
