/*
 * Checks how hits, area damage and blasts change the life, visibility and colliders of targets.
 * Targets are stood up from made or loaded table rows, take a shot through the fixture's hit
 * helper, and are then read directly or looked up in the manager. A shot carries its damage from
 * hit to hit, so tests that pass the same shot on depend on the order of their calls. Time matters
 * where a target is hidden or its effects are cleared, which happens in later steps.
 */
#include "target_range.h"

namespace {

namespace data = kestrix::data;
using TargetHits = TargetRange;

constexpr int kHead = 1;
// Serves as the chance of a critical hit and of a dodge; being above one hundred, it leaves no
// room for chance in the test.
constexpr float kAlways = 101;
constexpr int kOilDrum = 9003;

TEST_F(TargetHits, AHeadHitDoesHalfAsMuchAgainAndAMissNothing) {
    const Target monster = Stand(MonsterRow());
    ShootData shot = Shot(10);

    // 10 and half as much again is 15, which takes the life from 100 to 85.
    EXPECT_EQ(Hit(monster, shot, kHead).hitDamage, 15);
    EXPECT_EQ(monster->Life(), 85);
    // A part of -1 stands for a miss and must leave the life as it was.
    Hit(monster, shot, -1);
    EXPECT_EQ(monster->Life(), 85);
    Hit(monster, shot);
    EXPECT_EQ(monster->Life(), 75);
}

TEST_F(TargetHits, CriticalDamageCompoundsAlongAShotAndADodgeCostsNothing) {
    const Target first = Stand(MonsterRow()), second = Stand(MonsterRow()), nimble = Stand(MonsterRow());
    nimble->AddDodge(kAlways);
    ShootData shot = Shot(10, kAlways);

    Hit(first, shot);
    Hit(second, shot);
    EXPECT_TRUE(Hit(nimble, shot, kHead).isDodge);

    // The critical factor doubles what the shot carries at each target: 20 off the first and 40
    // off the second. The base damage stays at 10, as checked below.
    EXPECT_EQ(std::tuple(first->Life(), second->Life(), nimble->Life()), std::tuple(80, 60, 100));
    EXPECT_TRUE(shot.isCrit);
    EXPECT_EQ(shot.baseDamage, 10);
}

TEST_F(TargetHits, EachKindOfTargetTakesAHitItsOwnWay) {
    const struct {
        const char* name;
        const ProTargetDataCfg& row;
        // The three are independent: a flier survives, and one board dies yet stays in sight. The
        // bullet alone is dropped from the manager's list.
        bool dies, shownLater, listedLater;
    } cases[] = {
        {"monster", MonsterRow(), true, false, true},
        {"flier", MonsterRow(data::AttackFly), false, true, true},
        {"bullet", Row("DummyBullet"), true, false, false},
        {"board", Row("RingBoard"), false, true, true},
        {"board that stays", Row("RingBoard", 2), true, true, true},
        {"board that is pierced", Row("RingBoard", 4), true, false, true},
        {"obstacle", Row("DummyObstacle", 4), false, true, true},
    };
    for (const auto& [name, row, dies, shownLater, listedLater] : cases) {
        SCOPED_TRACE(name);
        const Target target = Stand(row);
        Hit(target);
        EXPECT_EQ(target->IsDead, dies);
        // Brackets the moment of hiding: still shown after 0.9 seconds, hidden by 1.1 where the
        // row says so.
        StepSeconds(0.9f);
        EXPECT_TRUE(Shown(target));
        StepSeconds(0.2f);
        EXPECT_EQ(Shown(target), shownLater);
        EXPECT_EQ(manager->FindObject(0, target->ID()) == target, listedLater);
    }
}

TEST_F(TargetHits, AnAreaKillReachesTheOthersInsideIt) {
    const Target bomb = Stand(MonsterRow(data::Blast));
    const Target near = Stand(MonsterRow(data::Enemy, {9, 0, 0})), far = Stand(MonsterRow(data::Enemy, {0, 0, 30}));
    const auto lives = [&] { return std::tuple(bomb->Life(), near->Life(), far->Life()); };

    // The target at distance 9 is inside the radius of 10 and loses 40; the one at 30 is not
    // reached. The bomb does not harm itself.
    bomb->KilledWithRadius(0, 40, 10);
    EXPECT_EQ(lives(), std::tuple(100, 60, 100));
    // A radius of 0 means no limit, and a damage of 0 still costs one life.
    bomb->KilledWithRadius(0, 0, 0);
    EXPECT_EQ(lives(), std::tuple(100, 59, 99));
    // The strip is 10 wide and reaches to depth 40, so it holds the target at 30 and passes by the
    // one standing 9 aside.
    bomb->KilledWithRectangle(0, 500, {{-5, 0, -5}, {5, 0, -5}, {5, 0, 40}, {-5, 0, 40}});
    EXPECT_TRUE(far->IsDead);
    EXPECT_FALSE(near->IsDead || bomb->IsDead);
}

TEST_F(TargetHits, AnOilDrumBreaksPropsAndLeavesMonstersOneLife) {
    SpawnYaml("{position: [0, 0, -40], components: {BoxCollider: {size: [900, 90, 1]}}}");
    const Target monster = Stand(MonsterRow(data::Enemy, {0, 0, 20}));
    const Target board = Stand(Row("RingBoard", 4, {8, 0, 20}));
    const Target drum = Stand(kestrix::DataService::Instance().targetDataCfgs().At(kOilDrum));

    Hit(drum);

    // A life of 1 shows that the blast did reach the monster and was held back before the kill; an
    // untouched one would still have 100.
    EXPECT_EQ(monster->Life(), 1);
    EXPECT_FALSE(monster->IsDead);
    EXPECT_TRUE(board->IsDead);
}

TEST_F(TargetHits, ASpreadingBlastSparesWhatIsBehindAShield) {
    SpawnYaml("{position: [0, 0, -40], components: {BoxCollider: {size: [900, 90, 1]}}}");
    const Target origin = Stand(Row("RingBoard", 4));
    // With its own collider off, the origin cannot be what shelters a board.
    origin->ActivateCollider(false);
    Stand(Row("Shield", 0, {0, 0, 10}));
    // The shield at depth 10 lies on the straight line to the first board; the line to the second
    // is already 10 aside at that depth.
    const Target sheltered = Stand(Row("RingBoard", 4, {0, 0, 20})), exposed = Stand(Row("RingBoard", 4, {20, 0, 20}));

    origin->CheckSpreadTarget(origin->ID(), 0);

    EXPECT_FALSE(sheltered->IsDead);
    EXPECT_TRUE(exposed->IsDead);
}

TEST_F(TargetHits, RingsAreOffUntilTheRoundSwitchesThemOnAndStayOffForTheDead) {
    const Target board = manager->LoadTree(nullptr, Row("RingBoard", 4), nullptr, 0, {});
    const auto outer = board->FindNode("2")->GetComponent<engine::Collider>();
    EXPECT_FALSE(outer->Enabled());
    // Indices count from zero, so the node named 2 has index 1. The lookups work although the
    // collider is off.
    EXPECT_EQ(board->getScoreIndex(outer), 1);
    EXPECT_EQ(manager->foundTarget(0, outer), board);

    manager->roundCollision(0, true);
    // The call with false comes last and leaves the rings on.
    manager->roundCollision(0, false);
    EXPECT_TRUE(outer->Enabled());

    Hit(board);
    // Both values are tried on the dead board, so neither may bring its rings back.
    manager->roundInteractiveCollision(0, false);
    manager->roundInteractiveCollision(0, true);
    EXPECT_FALSE(outer->Enabled());
}

TEST_F(TargetHits, LoadedPoolsShowTheHitsEffectAndClearingSparesTheTemplates) {
    const Target board = Stand(Row("RingBoard"));
    board->fxPool.load(TargetEffStatus::Hit, "0,3,4&TestPuff,TestPuff,Missing");
    board->audioPool.load(TargetEffStatus::HitBase, "break_wood@3,,break_pot");
    const auto puff = board->fxPool.getFxList(TargetEffStatus::Hit, 4);
    ASSERT_TRUE(puff);
    // Loading creates the effect but keeps it hidden until a hit of its kind shows it.
    EXPECT_FALSE(puff->ActiveSelf());
    EXPECT_NE(board->audioPool.getTargetEffect(TargetEffStatus::HitBase, 3),
              board->audioPool.getTargetEffect(TargetEffStatus::HitBase, 4));

    Hit(board);
    EXPECT_TRUE(puff->ActiveSelf());

    board->ClearAll();
    // The instance is gone after this step, while the template it was made from must still load.
    Step();
    EXPECT_FALSE(puff);
    EXPECT_TRUE(engine::LoadTemplate("Prefabs/Effect/effects/TestPuff"));
}

}  // namespace
