// The two kinds of monster that no stage uses: the soldier on a state machine, and the zombie on a route.
#include "combat/monsters/enemy_ctrl.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "gameplay/battle/static_object_manager.h"
#include "monster_room.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

class SteeredMonsters : public MonsterRoom {
protected:
    // Takes the data of a skeleton variant and exchanges the model, so life and skills are the
    // skeleton's while the behaviour comes from the components on the template.
    Target StandTemplate(const std::string& name) {
        const int id = Pin(Variant(kSkeleton), {0, 0.5f, 30}).id();
        // Changed before `Add`, which loads the model that the row names.
        tables.targetDataCfgs().At(id).ResourceName = "Tests/" + name;
        return Add(id);
    }

    /// The field becomes one with a route of two legs, each of which takes two seconds.
    Target RouteZombie() {
        // The route is laid before the zombie appears. Both legs are 4 long, from z = 40 to z = 36
        // and then from x = 0 to x = 4, which at two seconds each makes a speed of 2.
        StaticObjectManager::goField = SpawnYaml(R"(
components: {FactoryPlugin: {EnemyRoutesRoot: Routes}}
children:
  Routes:
    children:
      Only: {children: {A: {position: [0, 0, 40]}, B: {position: [0, 0, 36]}, C: {position: [4, 0, 36]}}})");
        return StandTemplate("RouteZombie");
    }

    static bool Plays(Target target, std::string_view prefix) {
        // A prefix is enough, because the clips of one kind differ in the rest of their names.
        return std::ranges::any_of(
            target->m_objShape->GetComponent<ClipPlayer>()->States(),
            [&](const ClipState& state) { return state.Playing() && state.Name().starts_with(prefix); });
    }
};

TEST_F(SteeredMonsters, ASoldierFallsByTheScoreAndAlwaysDropsItsWeapon) {
    Enter();
    // Score 1 leads to state 14 and score 2 to 13. Score 0 is no valid hit: the state stays 0 and
    // an error is logged, but the spear must drop all the same.
    for (const auto& [score, stateIndex] : {std::pair{1, 14}, {2, 13}, {0, 0}}) {
        const Target soldier = StandTemplate("Soldier");
        // Looked up before the hit, since afterwards it no longer hangs below the soldier.
        const Ref<Transform> spear = soldier->FindNode("Spear");
        support::LogCapture log;
        Hit(soldier, kPlenty, score);
        EXPECT_EQ(soldier->m_objShape->GetComponent<Animator>()->GetInt("StateIndex"), stateIndex);
        EXPECT_EQ(log.Contains("shoot data error+Score:0"), score == 0);
        EXPECT_FALSE(spear->Parent());
    }
}

TEST_F(SteeredMonsters, AWalkingSoldierAnswersAHitWithItsStrikesUnlessAWallIsBetween) {
    Enter();
    const Target soldier = StandTemplate("Soldier");
    const auto ctrl = soldier->m_objShape->GetComponent<EnemyCtrl>();
    const auto animator = ctrl->GetComponent<Animator>();
    const auto strikesAfterAHit = [&] {
        Hit(soldier, 1);
        int strikes = 0;
        // Waits for the animator to enter or leave "Stab" in turn, and ends when nothing changes
        // within the limit of 4. Adding `striking` counts entries alone, so in, out, in, out makes
        // two strikes.
        for (bool striking = false; StepUntil([&] { return animator->IsIn("Stab") != striking; }, 4);) {
            striking = !striking;
            strikes += striking;
        }
        return strikes;
    };
    // It has not been sent to a path point yet, and a soldier that is not walking does not answer.
    EXPECT_EQ(strikesAfterAHit(), 0);

    ctrl->SetNextPathPoint();
    // Stands at z = 15, halfway between the soldier at z = 30 and the player's end of the room.
    const auto wall = SpawnYaml("{position: [0, 0, 15], components: {BoxCollider: {size: [9, 9, 1]}}}");
    EXPECT_EQ(strikesAfterAHit(), 0);
    // Removed at once, so that the next hit already finds the way clear.
    DestroyNow(wall);
    EXPECT_EQ(strikesAfterAHit(), 2);
}

TEST_F(SteeredMonsters, ASoldiersTurnsEndFacingTheirMark) {
    Enter();
    const auto ctrl = StandTemplate("Soldier")->m_objShape->GetComponent<EnemyCtrl>();
    const Ref<Transform> body = ctrl->GetTransform();
    ctrl->playerPos = {20, 9, 30};
    EXPECT_EQ(ctrl->GetAttack(), EnemyCtrl::AttackState::StandAttackSideRight);
    ctrl->lookAtPoint = true;
    // Called directly without stepping the game; the fixed number of calls bounds the turn, and
    // the cleared flag shows that it finished.
    for (int call = 0; call < 1000; ++call) ctrl->LookAtPoint();
    EXPECT_FALSE(ctrl->lookAtPoint);
    EXPECT_EQ(ctrl->GetAttack(), EnemyCtrl::AttackState::StandAttackFront);

    bool turned = false;
    // The mark lies 30 behind and 8.5 above the body. Tilting up to it would take about 16
    // degrees, so the small angle allowed below also shows that the height is ignored. It is the
    // body's right axis that must point there.
    ctrl->StartRoutine(EnemyCtrl::RotateToward({0, 9, 60}, body, false, [&] { turned = true; }));
    ASSERT_TRUE(StepUntil([&] { return turned; }));
    EXPECT_LT(Angle(body->Right(), kForward), 0.2f);
}

TEST_F(SteeredMonsters, AZombieWalksItsRouteThroughAHitAndThenAttacks) {
    Enter();
    const Target zombie = RouteZombie();
    StepSeconds(1);
    // Hit halfway along the first leg. It must still be at the corner after two seconds, so the
    // hit costs it no time.
    Hit(zombie, 1);
    StepSeconds(1);
    EXPECT_NEAR(zombie->getWorldPos().z, 36, 0.1f);
    // The second leg ends at 4 s, which leaves the zombie about 6 s at the end of the route to
    // begin its attack.
    StepSeconds(8);
    EXPECT_EQ(zombie->getWorldPos(), (Vec3{4, 0, 36}));
    EXPECT_TRUE(Plays(zombie, "Attack_"));
}

TEST_F(SteeredMonsters, ADeadZombieStaysDownWhereItFell) {
    Enter();
    // Covers a death at the start, in the middle of the first leg, and after the route's end at 4
    // s.
    for (const float walked : {0.0f, 1.0f, 5.0f}) {
        const Target zombie = RouteZombie();
        StepSeconds(walked);
        // The light hit comes first, so that the zombie dies while it may still be reacting to it.
        Hit(zombie, 1);
        Hit(zombie, kPlenty);
        const Vec3 fell = zombie->getWorldPos();
        StepSeconds(0.7f);
        EXPECT_TRUE(Plays(zombie, "Dead_"));
        StepSeconds(3);
        // The comparison is exact, so neither the route nor the reaction may move the body any
        // further.
        EXPECT_EQ(zombie->getWorldPos(), fell);
    }
}

}  // namespace
