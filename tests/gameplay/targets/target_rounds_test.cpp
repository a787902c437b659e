/*
 * Loads rounds of targets through the manager and checks who stands in which round after targets
 * die, waves or rooms change, or a chain of rows hands over. Load writes waves into the host's
 * room and has the manager build them; showRoundTarget then brings a round up, and hits are dealt
 * directly to its targets. The manager's round lists and the host's room and round are shared
 * state, so the order of load, show, hit and reset decides what a test sees. Further cases cover
 * targets that take random turns, runners on a clip, and a practice level that is built from the
 * group tables.
 */
#include <algorithm>

#include "engine/physics/physics.h"
#include "support/log_capture.h"
#include "target_range.h"

namespace {

namespace data = kestrix::data;
using engine::Vec3;

class TargetRounds : public TargetRange {
protected:
    // Each pair is a round number and the row IDs in it. Only round 0 is returned, and by value,
    // so the list goes on naming the targets first built even after the manager has changed the
    // round.
    TargetManager::Targets Load(std::vector<std::pair<int, std::vector<int>>> waves) {
        host->room.waves = std::move(waves);
        manager->load(0, {}, nullptr, kCombat);
        return manager->GetRoundTargets(0);
    }

    ProTargetDataCfg& RunnerRow(float speed, float delay) {
        ProTargetDataCfg& row = Row("Runner", 4);
        row.CtrlAniFileName = "Runner@Cross";
        row.CtrlAniSpeed = speed;
        row.CtrlAniStartDelay = delay;
        return row;
    }

    static float Travelled(Target runner) { return runner->FindNode("Carriage")->LocalPosition().x; }

    // Only the ID of next is stored, and one row holds one successor. The link has to be made
    // before the load, which is when the successor is built as well.
    static void Chain(ProTargetDataCfg& row, DieRule rule, const ProTargetDataCfg& next) {
        row.DieRule = static_cast<int>(rule);
        row.ReID = next.ID;
    }
};

TEST_F(TargetRounds, LivingMonstersAreCarriedIntoTheNextWave) {
    const auto wave =
        Load({{0, {MonsterRow().ID, MonsterRow(data::Boss).ID, MonsterRow(data::Box).ID}}, {2, {MonsterRow().ID}}});
    // The newcomer is fetched before the reset, while it is still the only target of round 2;
    // afterwards the survivors of round 0 share that list.
    const Target enemy = wave[0], boss = wave[1], newcomer = manager->GetRoundTargets(2).at(0);
    EXPECT_FALSE(Shown(enemy));
    manager->showRoundTarget(0);
    Hit(enemy);

    {
        // The capture lives in its own block, so the error count covers this one failed reset.
        // Round 3 was never loaded, and the call has to leave all three targets of round 0 where
        // they are.
        const support::LogCapture log;
        manager->ResetRoundTargets(3);
        EXPECT_TRUE(log.Contains("ResetRoundTargets round not find:3"));
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_EQ(manager->GetRoundTargets(0).size(), 3u);
    }
    manager->ResetRoundTargets(2);
    manager->showRoundTarget(2);
    EXPECT_EQ(manager->FindObject(2, boss->ID()), boss);
    // Only the dead enemy stays behind. The boss and the box have moved, and with the newcomer
    // they make the three of round 2.
    EXPECT_EQ(manager->GetRoundTargets(0), TargetManager::Targets{enemy});
    EXPECT_EQ(manager->FoundCurRoomEnemys(2).size(), 3u);
    EXPECT_EQ(std::pair(manager->GetRemainEnemys(2), manager->GetRemainBoss(2)), std::pair(2, 1));
    Hit(newcomer);

    // The host's round is set before the bullet is made, because the bullet has to count for the
    // round that is checked below.
    host->round = 2;
    const Target bullet = boss->CreateAttackBullet(Row("DummyBullet").ID, "Head");
    EXPECT_EQ(bullet->getWorldPos(), (Vec3{0, 7, 0}));
    Hit(boss);
    // The newcomer and the boss are dead now, so it is the bullet that holds the round open. The
    // box is still alive and does not.
    EXPECT_FALSE(manager->CheckAllMonsterAndBullets(2));
    bullet->DestroyTarget();
    EXPECT_TRUE(manager->CheckAllMonsterAndBullets(2));
}

TEST_F(TargetRounds, ARoomChangeLeavesNothingBehind) {
    host->room.standing = {Row("RingBoard", 4).ID};
    host->room.build = {{9001, "", {3, 0, 30}, {0, 45, 0}}, {0, "Tests/Shield", {}, {}}};
    Load({{0, {MonsterRow().ID}}});
    Step();
    // This reference does not keep the object alive: it reads as false once the object is
    // destroyed, which is checked at the end.
    engine::Ref<engine::Object> first = manager->GetRoundTargets(0).front()->m_objShape;
    const auto countObjects = [] {
        std::size_t count = 0;
        for (const auto& root : engine::Scenes::Roots()) count += root->Subtree().size();
        return count;
    };

    std::vector<std::size_t> counts;
    for (int room = 0; room < 3; ++room) {
        manager->showRoundTarget(0);
        const Target monster = manager->GetRoundTargets(0).front();
        monster->CreateDefenceBullet(Row("DummyBullet").ID, "Head");
        // The attack bullet is destroyed at once, while the defence bullet is left for the room
        // change to clear, so both ways of going are covered.
        monster->CreateAttackBullet(Row("DummyBullet").ID, "")->DestroyTarget();
        for (const Target& target : manager->GetRoundTargets(0)) Hit(target);
        Step(2);
        manager->ChangeRoomLoad();
        StepSeconds(2);
        // The monster belongs to the room that has just been left, so this late request must not
        // add an object that stays.
        monster->CreateDropBoom(Row("Dummy").ID, {});
        counts.push_back(countObjects());
    }

    EXPECT_FALSE(first);
    // The first count is taken after one room change, so whatever is created only once is in both
    // numbers, and a difference means that the later rooms left something.
    EXPECT_EQ(counts.front(), counts.back());
    ASSERT_EQ(manager->GetRoundTargets(0).size(), 3u);
    EXPECT_TRUE(Shown(manager->GetRoundTargets(0).back()));
    EXPECT_EQ(manager->GetRoundTargets(0).back()->getWorldPos(), (Vec3{3, 0, 30}));
    EXPECT_TRUE(manager->GetRoundTargets(0).back()->targetCtrl->colliders.front().collider->Enabled());
}

TEST_F(TargetRounds, ARoomsPropsCanBeHitHoweverTheyWerePlaced) {
    host->room.standing = {9002};
    host->room.build = {{9001, "", {20, 0, 0}, {}}};
    Load({});
    manager->showRoundTarget(0);

    // The rays run along z at a height of 2, one at the standing prop and one at x = 20, where the
    // built prop was put. The collider that is met must lead back to a target of round 0.
    for (const float x : {0.0f, 20.0f}) {
        const auto met = engine::Physics::Raycast({{x, 2, -20}, engine::kForward});
        EXPECT_TRUE(met && manager->foundTarget(0, met->collider)) << "at " << x;
    }
}

TEST_F(TargetRounds, AChainHandsOverOneByOneAndALoopEnds) {
    ProTargetDataCfg &a = Row("RingBoard", 4, {1, 0, 30}), &b = Row("RingBoard", 4, {2, 0, 50});
    Chain(a, DieRule::HandsOver, b);
    Chain(b, DieRule::HandsOver, a);
    // The rows now hold two loops, a to b to a, and b as its own child. Loading has to end with
    // two targets instead of following either.
    b.Child = std::to_string(b.ID);

    const auto chain = Load({{0, {a.ID}}});
    ASSERT_EQ(chain.size(), 2u);
    manager->showRoundTarget(0);
    EXPECT_EQ(chain[0]->getWorldPos(), (Vec3{1, 0, 30}));
    // A successor is built at load but parked below and behind the floor's centre. It takes its
    // row's position when the round is shown again after its predecessor has died.
    EXPECT_EQ(chain[1]->getWorldPos(), (Vec3{0, -50, -50}));

    Hit(chain[0]);
    manager->showRoundTarget(0);
    EXPECT_EQ(chain[1]->getWorldPos(), (Vec3{2, 0, 50}));
    EXPECT_FALSE(manager->checkRoundTarget(0));
    Hit(chain[1]);
    EXPECT_TRUE(manager->checkRoundTarget(0));
}

TEST_F(TargetRounds, AReplacedTargetKeepsItsRoundOpenAndCostsItsNeighbourNoTurn) {
    ProTargetDataCfg &replaced = Row("RingBoard", 4), &replacement = Row("RingBoard", 4);
    Chain(replaced, DieRule::Replaced, replacement);
    const auto before = Load({{0, {replaced.ID, Row("RingBoard", 4 | 8).ID}}});
    manager->showRoundTarget(0);
    for (const Target& target : before) Hit(target);
    EXPECT_FALSE(manager->checkRoundTarget(0));

    manager->showRoundTarget(0);
    const auto after = manager->GetRoundTargets(0);
    ASSERT_EQ(after.size(), 2u);
    // The replaced target leaves the list and its replacement joins at the end, so the neighbour
    // slides from index 1 to index 0. It must still be activated in that same call.
    EXPECT_TRUE(after[0] == before[1] && after[0]->IsActivated());
    EXPECT_TRUE(after[1]->m_targetData == &replacement && Shown(after[1]));
}

TEST_F(TargetRounds, RandomTargetsTakeTurns) {
    const int id = Row("RingBoard", 64).ID;
    const auto boards = Load({{0, {id, id, id}}});
    TargetManager::Targets shown;
    for (int turn = 0; turn < 3; ++turn) {
        manager->showRoundTarget(0);
        std::ranges::copy_if(boards, std::back_inserter(shown), [](const Target& board) { return !board->IsWait; });
    }
    // Three turns must show three distinct boards. Two boards in one turn, or one board twice,
    // would make the lists differ.
    EXPECT_TRUE(std::ranges::is_permutation(shown, boards));
}

TEST_F(TargetRounds, ARunnerWaitsRunsPausesAndLeaves) {
    const Target runner = Stand(RunnerRow(2, 0.5f)), shot = Stand(RunnerRow(2, 0.5f));
    StepSeconds(0.45f);
    EXPECT_EQ(Travelled(runner), 0);
    StepSeconds(1.05f);
    // Of the 1.5 seconds so far, 0.5 were delay, so the runner has moved for one second and covers
    // about 20 units a second at speed 2.
    EXPECT_NEAR(Travelled(runner), 20, 1);

    manager->OnPauseOrStart(0, 0);
    runner->PauseDelayTarget(true);
    StepSeconds(5);
    EXPECT_NEAR(Travelled(runner), 20, 1);
    // Resuming the round is enough; the runner gets no PauseDelayTarget(false) of its own.
    manager->OnPauseOrStart(0, 1);
    Hit(shot);

    manager->ChangeRoundAnimSpeed(0, 0.5f);
    manager->SetDestroyDelay(0);
    StepSeconds(1.9f);
    // The factor 0.5 halves the pace to 10 units a second, so 1.9 seconds add 19 to the 20. The
    // next 0.2 seconds take it past 40, where it leaves.
    EXPECT_NEAR(Travelled(runner), 39, 1);
    EXPECT_FALSE(runner->IsDead);
    StepSeconds(0.2f);
    EXPECT_FALSE(Shown(runner));
    // Only the runner that got away is counted, not the one that was shot.
    EXPECT_EQ(host->targetsLeft, 1);
}

TEST_F(TargetRounds, ResumingStartsNoCountdownOfAParkedTarget) {
    ProTargetDataCfg& front = Row("RingBoard", 4);
    Chain(front, DieRule::HandsOver, RunnerRow(1, 0));
    const Target parked = Load({{0, {front.ID}}}).back();
    manager->showRoundTarget(0);

    parked->PauseDelayTarget(true);
    parked->PauseDelayTarget(false);
    // A runner at speed 1 needs about 4 seconds for its 40 units, so 5 seconds would show a
    // countdown started by mistake.
    StepSeconds(5);
    EXPECT_FALSE(parked->IsDead);
}

TEST_F(TargetRounds, APracticeLevelBuildsItsGroupWithChildrenAndSigns) {
    constexpr int kLevel = 777;
    ProTargetDataCfg &stand = Row("Dummy", 0, {0, 0, 60}), &key = Row("RingBoard");
    // The list mixes a valid ID, an entry that is no number and an ID without a row, and the valid
    // child must still be built.
    stand.Child = std::to_string(Row("RingBoard", 0, {0, 1, 5}).ID) + "#x#999999";
    stand.cNode = "Head";
    host->leftOut = key.ID;
    auto& tables = kestrix::DataService::Instance();
    for (const int id : {stand.ID, key.ID}) {
        const auto member = tables.targetGroupCfgs().emplace_back(std::make_shared<ProTargetGroupCfg>());
        member->GroupID = kLevel;
        member->TargetID = id;
    }
    // The sign is a copy of the row, stored under the negated distance, so the mark 50 finds it at
    // -50.
    const auto sign = std::make_shared<ProTargetDataCfg>(Row("cmsdistancesign", 0, {-1, 9, 50}));
    tables.targetDataCfgs().Set(-50, sign);

    const support::LogCapture log;
    manager->load(kLevel, "30,50@2.5", nullptr, 0);

    EXPECT_TRUE(log.Contains("Unknow Target ID: 999999"));
    ASSERT_EQ(manager->GetRoundTargets(0).size(), 2u);
    // The child hangs from the Head node, 7 above the stand: 7 + 1 gives y = 8, and 60 + 5 gives z
    // = 65.
    EXPECT_EQ(manager->GetRoundTargets(0).back()->getWorldPos(), (Vec3{0, 8, 65}));
    EXPECT_EQ(std::pair(manager->Min_Target_Z, manager->Max_Target_Z), std::pair(60.0f, 65.0f));
    const Target built = manager->GetRoundTargets(TargetManager::kSignRound).back();
    EXPECT_TRUE(Shown(built));
    // The 2.5 after the @ of the mark becomes x = -2.5 in place of the row's -1, and the row's
    // height of 9 gives way to 0.
    EXPECT_EQ(built->getWorldPos(), (Vec3{-2.5f, 0, 50}));
}

}  // namespace
