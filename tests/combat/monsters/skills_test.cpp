/*
 * Checks what monsters do with their skills: when strikes land, how bullets fly, and how shields,
 * healing, invincibility, a boss's calls and zombie cues behave. Most tests edit skill or bullet
 * rows, stand a monster in front of the player, launch with `UseAttackSkill` and compare the
 * recorded `blows` or the target's state with worked-out times and lives. The rows are shared by
 * id, so edits are made before the launch that should use them.
 */
#include "combat/monsters/enemy_controller.h"
#include "combat/monsters/monster_anim_controller.h"
#include "combat/monsters/skill_controller.h"
#include "combat/monsters/zombie_ani_event.h"
#include "engine/physics/collider.h"
#include "monster_room.h"

using namespace engine;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class MonsterSkills : public MonsterRoom {
protected:
    static constexpr Vec3 kAhead{0, 0, 30};
    // The point that skills are launched at; the flight test measures its distances to here.
    static constexpr Vec3 kAim{0, 7, 0};

    // Returns the shared row, not a copy, so a change also applies to variants of the monster and
    // to others that use the same skill.
    data::MonsterSkillData& FirstSkill(int monster) {
        return tables.skillDatas().At(tables.monsterDatas().At(monster).monsterskills(0));
    }
};

TEST_F(MonsterSkills, ThreeLaunchesActEveryThreeSecondsAtTheClipsStrike) {
    constexpr float kStrike = 0.9f;
    data::MonsterSkillData& stab = FirstSkill(kSkeleton);
    // Three launches of 1 s with 2 s of cool-down between them start at 0, 3 and 6 s and end at 7
    // s. With the strike 0.9 s into the clip, blows fall at 0.9, 3.9 and 6.9 s.
    stab.set_launchnumber(3);
    stab.set_skillduring(1);
    stab.set_cooltime(2);
    Enter();
    const Target skeleton = Stand(kSkeleton, kAhead);

    const float start = Time::Now();
    skeleton->SkillCtrl->UseAttackSkill(kAim);
    StepSeconds(2);
    // Launching again while the skill runs reports true but must not add to the three blows
    // counted below.
    EXPECT_TRUE(skeleton->SkillCtrl->UseAttackSkill(kAim)) << "and it launches nothing";
    ASSERT_TRUE(StepUntil([&] { return !skeleton->SkillCtrl->IsLaunchSkill(); }));

    EXPECT_NEAR(Time::Now() - start, 7, 0.12f) << "the last cool-down is not waited for";
    ASSERT_THAT(blows, SizeIs(3));
    for (int run = 0; run < 3; ++run) EXPECT_NEAR(blows[run].time - start, 3 * run + kStrike, 0.1f);
}

TEST_F(MonsterSkills, AHitDelaysOnlyASkillThatAllowsIt) {
    Enter();
    // The hit at 0.3 s comes before the strike at 0.9 s. A skill that can be interrupted loses the
    // half second of the stop and strikes at 1.4 s.
    for (const auto& [interrupt, strike] : {std::pair{0, 0.9f}, {1, 1.4f}}) {
        FirstSkill(kSkeleton).set_interruptskill(interrupt);
        const Target skeleton = Stand(kSkeleton, kAhead);
        skeleton->EnemyCtrl->StopPathfinding();
        blows.clear();
        const float start = Time::Now();
        skeleton->SkillCtrl->UseAttackSkill(kAim);
        StepSeconds(0.3f);
        Hit(skeleton, 1);
        ASSERT_TRUE(StepUntil([&] { return !blows.empty(); }));
        EXPECT_NEAR(blows[0].time - start, strike, 0.05f);
    }
}

TEST_F(MonsterSkills, ABulletKeepsTheRoomOpenAndShotDownDoesNoHarm) {
    // No sentry here, so once the archer is dead the arrow is all that can keep the room open.
    Enter(std::to_string(kArcher));
    ASSERT_TRUE(StepUntil([&] { return bool(Bullet()); }, 20));
    const Target arrow = Bullet();
    Hit(view->targetMgr->GetRemainEnemyList(0).front(), kPlenty);
    StepSeconds(1);
    EXPECT_FALSE(RoomEnded());

    Hit(arrow, 1);
    EXPECT_TRUE(StepUntil([&] { return RoomEnded(); }, 3));
    EXPECT_THAT(blows, IsEmpty());
}

TEST_F(MonsterSkills, EachKindOfFlightTakesItsDistanceOverItsSpeed) {
    Enter();
    data::SkillBulletData& arrow = tables.skillBulletDatas().At(FirstSkill(kArcher).bullets(0));
    // A raised start and a delayed launch must not upset the flight time.
    arrow.set_offsety(30);
    arrow.set_delaylaunchtime(0.3f);
    const struct {
        data::BulletFlyType flight;
        float speed;
    } cases[] = {{data::Line, 20}, {data::Parabola, 20}, {data::Parabola, 0}};
    for (const auto& c : cases) {
        arrow.set_flytype(c.flight);
        arrow.set_bulletspeed(c.speed);
        blows.clear();
        Stand(kArcher, kAhead)->SkillCtrl->UseAttackSkill(kAim);
        ASSERT_TRUE(StepUntil([&] { return bool(Bullet()); }));
        // The clock starts when the arrow can first be seen, so the launch delay is not in the
        // sum. An arrow 40 away at speed 20 would take 2 s; at speed 0 it arrives at once.
        const float arrival = Time::Now() + (c.speed > 0 ? Distance(Bullet()->getWorldPos(), kAim) / c.speed : 0);
        ASSERT_TRUE(StepUntil([&] { return !blows.empty(); }));
        EXPECT_NEAR(blows[0].time, arrival, 0.1f);
    }
}

TEST_F(MonsterSkills, NodesThatAModelLacksAreLeftOut) {
    Enter();
    data::MonsterSkillData& shot = FirstSkill(kArcher);
    // Effects, the arrow's start and its hit effect all name a node that the model does not have,
    // and the arrow must still reach the player.
    for (std::string& node : *shot.mutable_effectattach()) node = "Nowhere";
    data::SkillBulletData& arrow = tables.skillBulletDatas().At(shot.bullets(0));
    arrow.set_bornattach("Nowhere");
    arrow.set_hiteffectattach("Nowhere");
    Stand(kArcher, kAhead)->SkillCtrl->UseAttackSkill(kAim);
    EXPECT_TRUE(StepUntil([&] { return !blows.empty(); }, 10));
}

TEST_F(MonsterSkills, AShieldCracksStageByStage) {
    Enter();
    data::MonsterData& row = Pin(Variant(kJackal), kAhead);
    // A life of 101 shows the rounding: 20, 30 and 10 percent are 20.2, 30.3 and 10.1, and each
    // stage is rounded up by itself to 21, 31 and 11. Rounding the sum would give 61 instead of
    // 63.
    tables.monsterLevelDatas().At(row.id()).set_level1(101);
    auto& rates = *FirstSkill(kJackal).mutable_defencerate();
    rates = {};
    for (const float rate : {20, 30, 10}) rates.Add(rate);
    Add(row.id());
    const Target shield = Bullet();
    ASSERT_EQ(shield->Life(), 21 + 31 + 11);

    // From 63 the life goes to 43, 42, 12 and 11. The second look starts at 42, what the last two
    // stages hold together, and the third at 11.
    for (const auto& [damage, look] : {std::pair{20, 0}, {1, 1}, {30, 1}, {1, 2}}) {
        Hit(shield, damage);
        for (int i = 0; i < 3; ++i) {
            // Exactly one of the three nodes may be active, so the old look has to go as the new
            // one comes.
            EXPECT_EQ(shield->FindNode(fmt::format("Stage{}", i))->Node().ActiveSelf(), i == look) << shield->Life();
        }
    }
}

TEST_F(MonsterSkills, ShieldsDieWithTheirOwnMonsterAlone) {
    // A semicolon puts both monsters into the same wave.
    Enter(fmt::format("{};{}", kBoneKing, kBloater));
    const auto monsters = view->targetMgr->GetRemainEnemyList(0);
    Hit(monsters[0], kPlenty);
    ASSERT_TRUE(Bullet());
    EXPECT_EQ(Bullet()->FatherObj, monsters[1]);

    Hit(monsters[1], kPlenty);
    // Checked without a step in between: the shield has to fall within the hit that kills its
    // monster.
    EXPECT_FALSE(Bullet());
    EXPECT_TRUE(StepUntil([&] { return RoomEnded(); }, 3));
}

TEST_F(MonsterSkills, AHealSetsTheLifeBackAndSparesThePlayer) {
    Enter();
    data::MonsterData& row = Pin(Variant(kPriest), kAhead);
    // Leaves it with nothing but healing skills, so the launch below can't pick an attack.
    row.clear_monsterskills();
    for (const auto& [id, skill] : tables.skillDatas()) {
        if (skill->treatmentrate() > 0) row.add_monsterskills(id);
    }
    // A share of the life it had at the launch, whatever it has lost since.
    for (const auto& [rate, healed] : {std::pair{100.0f, 20}, {50.0f, 10}}) {
        for (const int id : row.monsterskills()) tables.skillDatas().At(id).set_treatmentrate(rate);
        const Target priest = Add(row.id());
        priest->SetLife(20);
        priest->SkillCtrl->UseAttackSkill(kAim);
        // Takes the life from 20 to 5 while the heal is under way. At a rate of 100 it ends at 20,
        // not 25, and at 50 it ends at 10, not 15: the heal sets the life and does not add to it.
        Hit(priest, 15);
        StepSeconds(2);
        EXPECT_EQ(priest->Life(), healed) << rate;
    }
    EXPECT_THAT(blows, IsEmpty());
}

TEST_F(MonsterSkills, SpecialStatesComeAndGo) {
    Enter();
    const Target imp = Add(kImp);
    const auto chest = imp->targetCtrl->colliders.front().collider;
    EXPECT_TRUE(StepUntil([&] { return imp->CurDodge == 40; }));
    EXPECT_TRUE(StepUntil([&] { return !chest->Enabled(); }, 20));
    // The dodge must be over by the time the collider is off, so the two states do not overlap.
    EXPECT_EQ(imp->CurDodge, 0);
    EXPECT_TRUE(StepUntil([&] { return chest->Enabled(); }, 3));

    const Target king = Add(kBoneKing);
    ASSERT_TRUE(StepUntil([&] { return king->SkillCtrl->IsInvincible(); }));
    Hit(king, kPlenty);
    // The life is read after the state has ended, so damage that was merely put off would show.
    ASSERT_TRUE(StepUntil([&] { return !king->SkillCtrl->IsInvincible(); }));
    EXPECT_EQ(king->Life(), king->MaxLife);
}

TEST_F(MonsterSkills, ABossCallsAfterTenSecondsAndWaitsWhileTheRoomIsFull) {
    // The sentry and the king fill two of three places, which leaves one for a called monster.
    stage->set_sametimemaxmonstercount(3);
    stage->set_bossemploysoldier(2);
    Enter();
    const auto alive = [&] { return view->targetMgr->GetRemainEnemyList(0); };
    Add(kBoneKing);
    StepSeconds(9.8f);
    EXPECT_THAT(alive(), SizeIs(2));
    StepSeconds(0.4f);
    ASSERT_THAT(alive(), SizeIs(3));

    // The call at 12 s finds the room full, so the next is at 17 s.
    StepSeconds(3);
    // At about 13.2 s a place is free again, but the king does not call at once: at 16.7 s there
    // are still two, at 17.3 s three.
    Hit(alive().back(), kPlenty);
    StepSeconds(3.5f);
    EXPECT_THAT(alive(), SizeIs(2));
    StepSeconds(0.6f);
    EXPECT_THAT(alive(), SizeIs(3));
}

TEST_F(MonsterSkills, AZombiesWardEndsWithoutWaitingForTheCue) {
    Enter();
    const Target bloater = Stand(kBloater, kAhead);
    ASSERT_TRUE(bloater->SkillCtrl->IsLaunchSkill()) << "it raises its ward as it appears";
    // The test sends no cue, so the ward has to end by itself.
    EXPECT_TRUE(StepUntil([&] { return !bloater->SkillCtrl->IsLaunchSkill(); }, 3));
}

TEST_F(MonsterSkills, ZombieCuesReachEveryMonster) {
    Enter();
    const Target waiting = Stand(kShambler, kAhead);
    const Target other = Stand(kShambler, {6, 0, 30});
    const auto cues = other->m_objShape->GetComponent<ZombieAniEvent>();
    // In this state the launch brings no strike of its own, as the empty `blows` after 3 s
    // confirm, and the monster is left waiting for a cue.
    waiting->AnimCtrl->mCurType = MonsterAnimController::MonsterAnimType::Move;
    waiting->SkillCtrl->UseAttackSkill(kAim);
    StepSeconds(3);
    EXPECT_THAT(blows, IsEmpty());

    // The cue is given on the other monster, yet the waiting one strikes: cues are not tied to the
    // model that sends them.
    cues->OnLauchAttackSkill();
    StepSeconds(4);
    ASSERT_THAT(blows, SizeIs(1));
    EXPECT_TRUE(blows[0].byZombie);

    Stand(kSkeleton, kAhead)->SkillCtrl->UseAttackSkill(kAim);
    // Here the blow must fall within the call itself, before any step. It is the skeleton's, so it
    // is not marked as a zombie's although a zombie gave the cue.
    cues->ZombieEmitBullet();
    ASSERT_THAT(blows, SizeIs(2));
    EXPECT_FALSE(blows[1].byZombie);
}

}  // namespace
