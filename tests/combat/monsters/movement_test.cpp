/*
 * Checks how monsters walk: stopping when hit, footsteps, points that can't be reached, the side a
 * model faces, and the paths given to boxes. Each test enters a room held open by the sentry, adds
 * a monster, steps the game and reads the result from the monster's agent, animator or controller,
 * the sound manager or the log. The times stepped are chosen to fall on either side of a limit, so
 * they depend on one another.
 */
#include "combat/battle/base_room_info.h"
#include "combat/monsters/enemy_controller.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "framework/sound/sound_controller.h"
#include "framework/sound/sound_manager.h"
#include "monster_room.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

using MonsterWalk = MonsterRoom;

// Row id of a box, whose path type leads to the room's box paths.
constexpr int kUrn = 3001;

TEST_F(MonsterWalk, AHitStopsItForHalfASecondThatASecondHitDoesNotLengthen) {
    Enter();
    const Target skeleton = Add(kSkeleton);
    const auto agent = skeleton->m_objShape->GetComponent<NavAgent>();
    const auto animator = skeleton->m_objShape->GetComponent<Animator>();
    // Gives it time to start walking before the first hit.
    StepSeconds(1);

    Hit(skeleton, 1);
    StepSeconds(0.4f);
    Hit(skeleton, 1);
    EXPECT_EQ(agent->Velocity(), kZero);
    EXPECT_EQ(animator->Speed(), 0);

    // Now 0.55 s after the first hit and 0.15 s after the second. A stop of 0.5 s from the first
    // is over, while one renewed by the second would last until 0.9 s.
    StepSeconds(0.15f);
    EXPECT_NE(agent->Velocity(), kZero);
    EXPECT_EQ(animator->Speed(), 1);
}

TEST_F(MonsterWalk, ItsStepsFallSilentAsItDiesAlsoWithTheSoundSwitchedOff) {
    Enter();
    const auto& sound = QV::Sound::SoundManager::Instance();
    const std::string steps = tables.monsterDatas().At(kSkeleton).movesound();
    const Target skeleton = Add(kSkeleton);
    ASSERT_TRUE(StepUntil([&] { return sound.IsPlaying(steps); }));

    // Switched off while the steps are playing, so that the silence checked below comes from the
    // death and not from the switch.
    SoundController::SetSoundOn(false);
    Step();
    ASSERT_TRUE(sound.IsPlaying(steps)) << "switching off leaves what plays alone";
    Hit(skeleton, kPlenty);
    Step();
    EXPECT_FALSE(sound.IsPlaying(steps));
}

TEST_F(MonsterWalk, AStuckMonsterGivesUpEachPointInTurn) {
    Enter();
    data::MonsterData& row = Variant(kSkeleton);
    // Without speed it can't arrive anywhere, so a new destination can come only from giving up
    // the old one.
    row.set_movespeed(0);
    const Target skeleton = Add(row.id());
    const auto agent = skeleton->m_objShape->GetComponent<NavAgent>();
    const auto& path = skeleton->EnemyCtrl->PathPointList();

    // The first destination is the point at index 1, and index 2 must have followed after 6.2 s.
    Step(2);
    EXPECT_EQ(agent->Destination(), path[1]->postion());
    StepSeconds(6.2f);
    EXPECT_EQ(agent->Destination(), path[2]->postion());
    // Giving up points must not count as reaching an attack point, so no hit may come from it.
    StepSeconds(30);
    EXPECT_THAT(blows, testing::IsEmpty());
}

TEST_F(MonsterWalk, AMirroredModelFacesTheWayItGoesAndItsBarDoesNot) {
    Enter();
    for (const auto& [face, scaleGoingLeft] : {std::pair{data::FaceLeft, 1.0f}, {data::FaceRight, -1.0f}}) {
        data::MonsterData& row = Variant(kSkeleton);
        row.set_monsterfaceto(face);
        const Target skeleton = Add(row.id());
        Step(2);
        // From x = 40 the way leads left, from x = -40 right. A model drawn facing left thus has
        // scale 1 and then -1, one drawn facing right -1 and then 1.
        for (const float x : {40.0f, -40.0f}) {
            skeleton->SetPos(x, 0, 50);
            skeleton->EnemyCtrl->ResumePathfinding(true, 0);
            EXPECT_EQ(skeleton->m_trans->LocalScale().x, x > 0 ? scaleGoingLeft : -scaleGoingLeft);
            // The x axis of the bar must keep pointing right in the world even when the model
            // above it is mirrored.
            EXPECT_GT(skeleton->EnemyCtrl->hpBarPos->LocalToWorld().x.x, 0);
        }
    }
}

TEST_F(MonsterWalk, BoxesNeverShareASpotAndAMissingPathIsLogged) {
    Enter();
    const int boxPath = tables.monsterDatas().At(kUrn).pathtype();
    std::vector<Vec3> spots;
    // The number of paths is read once, and as many boxes are added, so that all paths are taken
    // afterwards.
    for (auto left = BattleRoomManager::Instance().roomInfo->GetAllBoxPaths(boxPath).size(); left > 0; --left) {
        const Vec3 spot = Add(kUrn)->getWorldPos();
        EXPECT_THAT(spots, testing::Not(testing::Contains(spot)));
        spots.push_back(spot);
    }

    // Opened after the loop, so the two errors counted below are those of the surplus box and of
    // the unknown path type.
    support::LogCapture log;
    Add(kUrn);
    data::MonsterData& lost = Variant(kSkeleton);
    lost.set_pathtype(99);
    const Target skeleton = Add(lost.id());
    StepSeconds(1);
    EXPECT_TRUE(log.Contains(fmt::format("no found path for box:{}", boxPath)));
    EXPECT_TRUE(log.Contains("pathNum is not exist:99"));
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_FALSE(skeleton->EnemyCtrl->IsMoving());
}

}  // namespace
