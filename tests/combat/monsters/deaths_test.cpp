/*
 * Checks what follows when monsters and things are shot: bombs and kegs that blow up, drops, lost
 * limbs, shields, sounds, damage numbers and the end of a room. Most tests adjust rows of the data
 * tables, enter the room, place monsters ahead of the player and hit them with a chosen damage and
 * score. Rows that the room or a monster reads on entering have to be changed before that. Where
 * one test runs several cases in the same room, what earlier cases left behind is still there.
 */
#include <set>

#include "combat/hud/float_damage_text.h"
#include "combat/monsters/fence_obstacle_contrl.h"
#include "combat/monsters/skill_controller.h"
#include "combat/monsters/zombie_ani_event.h"
#include "data/records/Items.pb.h"
#include "data/records/record_map.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/ui/mesh_text.h"
#include "framework/sound/sound_controller.h"
#include "gameplay/targets/auto_rotation.h"
#include "monster_room.h"

using namespace engine;

namespace {

class MonsterDeaths : public MonsterRoom {
protected:
    static constexpr int kKeg = 3004, kSeal = 3010, kDjinn = 3101;
    static constexpr Vec3 kAhead{0, 0, 30};

    // Counts the bombs in the current wave, including those that earlier cases dropped.
    int LooseBombs() const {
        return static_cast<int>(
            std::ranges::count_if(Wave(), [](Target t) { return t->monsterType() == data::Blast; }));
    }
};

TEST_F(MonsterDeaths, ACarriedBombGoesOffWhenShotAndFallsOtherwise) {
    Enter();
    // The bomb is a monster row of its own, reached through the bomber's drop target.
    data::MonsterData& bomb = tables.monsterDatas().At(tables.monsterDatas().At(kBomber).droptargetid());
    bomb.set_boomattackparam(50);
    bomb.set_basedamage(10);
    const struct {
        int life, score, blast, headShots, bombsLeft;
    } cases[] = {{100, 2, 23, 0, 0}, {5, 2, 23, 0, 0}, {5, 1, 0, 1, 1}, {5, 0, 0, 0, 2}};
    for (const auto& c : cases) {
        const Target neighbour = Bystander({5, 0, 30});
        const Target bomber = Stand(kBomber, kAhead);
        bomber->SetLife(c.life);
        // The counters run on through the fight, so they are cleared to count this one shot.
        player->kill = player->headShot = 0;
        Hit(bomber, 25, c.score);
        EXPECT_TRUE(bomber->IsDead);
        EXPECT_EQ(player->kill, 1);
        EXPECT_EQ(player->headShot, c.headShots);
        EXPECT_EQ(1000 - neighbour->Life(), c.blast);
        EXPECT_EQ(LooseBombs(), c.bombsLeft);
    }
}

TEST_F(MonsterDeaths, AKegReachesFurtherBehindThanBeforeAndASealAllRound) {
    Enter();
    tables.monsterDatas().At(kKeg).set_boomradius(2);
    tables.monsterDatas().At(kSeal).set_boomradius(3);
    const struct {
        // The keg with radius 2 reaches 2 to the sides and to the front but 4 behind. The first
        // point, 1.9 aside and 3.8 behind, is over 4.2 away and still hurt, so the area is a box
        // and no circle. The seal reaches its 3 both ways.
        int blast;
        Vec3 offset;
        bool hurt;
    } cases[] = {{kKeg, {1.9f, 0, 3.8f}, true}, {kKeg, {0, 0, -2}, true},     {kKeg, {0, 0, -2.2f}, false},
                 {kKeg, {2.1f, 0, 0}, false},   {kSeal, {0, 0, -2.9f}, true}, {kSeal, {0, 0, 3.1f}, false}};
    for (const auto& c : cases) {
        const Target neighbour = Bystander(kAhead + c.offset);
        Hit(Stand(c.blast, kAhead), 25);
        EXPECT_EQ(neighbour->Life() < 1000, c.hurt) << c.offset.x << ", " << c.offset.z;
    }
    // Neither the things blown up nor the bystanders they hurt count as kills.
    EXPECT_EQ(player->kill, 0);
}

TEST_F(MonsterDeaths, EnemiesDropFromTheStagesGroupAndZombiesDoNot) {
    const auto group = std::make_shared<data::DropGroup>();
    for (const auto& [id, item] : tables.itemDatas()) {
        // A drop is recognised below by its AutoRotation, so only items with a model go into the
        // group.
        if (item->displaymodelprefab().empty() || item->uniquedrop()) continue;
        group->add_dropitemids(id);
        group->add_dropitemrates(1);
    }
    group->set_dropmaxnumber(9);
    tables.dropGroupDatas().Set(900, group);
    // Both kinds get the same group, so a missing drop is due to the zombie and not to the stage.
    for (const int type : {data::Enemy, data::Zombie})
        data::EntryFor(*stage->mutable_dropgroups(), type).set_value(900);
    tables.monsterDatas().At(kShambler).set_dropgroupid(-1);
    Enter();

    // The zombie has to be first: the skeleton's drop would still lie there and spoil this check.
    Hit(Stand(kShambler, kAhead), kPlenty);
    EXPECT_FALSE(FindComponent<AutoRotation>());
    Hit(Stand(kSkeleton, kAhead), kPlenty);
    EXPECT_TRUE(FindComponent<AutoRotation>());
}

TEST_F(MonsterDeaths, AnAwardFigureWithNothingToGiveStillEndsTheRoom) {
    tables.monsterDatas().At(kDjinn).set_dropgroupid(0);
    Enter();
    Hit(Add(kDjinn), 1);
    // The room must not end right at the hit, but between 1.9 and 4.9 seconds after it.
    StepSeconds(1.9f);
    EXPECT_FALSE(RoomEnded());
    EXPECT_TRUE(StepUntil([&] { return RoomEnded(); }, 3));
}

TEST_F(MonsterDeaths, ALimbComesOffAtItsLimitAndTheHeadNever) {
    Enter();
    const struct {
        int zombie;
        const char* part;
        // The glutton's leg holds for three hits and goes with the fourth, while the shambler's
        // arm goes with the first. Five hits leave the head on.
        int hits;
        bool lost;
    } cases[] = {{kShambler, "LimbArmL", 1, true},
                 {kShambler, "Head", 5, false},
                 {kGlutton, "LimbLegR", 3, false},
                 {kGlutton, "LimbLegR", 4, true}};
    for (const auto& c : cases) {
        const Target zombie = Stand(c.zombie, kAhead);
        const Ref<Transform> part = zombie->FindNode(c.part);
        for (int i = 0; i < c.hits; ++i) Hit(zombie, 1, 0, part->GetComponent<Collider>());
        StepSeconds(0.5f);
        // A part that came off has flown more than 3 further back after half a second, and is
        // hidden by 1.1 seconds. One still attached stays near its owner and active.
        EXPECT_EQ(part->Position().z > kAhead.z + 3, c.lost) << c.part << c.hits;
        StepSeconds(0.6f);
        EXPECT_EQ(!part->Node().ActiveSelf(), c.lost) << c.part << c.hits;
    }
}

TEST_F(MonsterDeaths, AShotFromTheWaveBeforeTakesTheShieldWithItsBearer) {
    stage->set_sametimemaxmonstercount(9);
    stage->set_wavesteptime(5);
    Enter(fmt::format("{}&{}", kPriest, kSentry));
    const Target priest = view->targetMgr->GetRemainEnemyList(0).front();
    const Target ward = Bullet();
    ASSERT_TRUE(ward);
    // Waits until the second wave has begun with the priest of the first still alive.
    ASSERT_TRUE(StepUntil([&] { return player->curRound == 1; }));

    ShootData shot;
    // The shot keeps the number of the wave it was fired in, although round 1 is running when it
    // lands.
    shot.round = 0;
    shot.hitDamage = shot.baseDamage = kPlenty;
    ShootResult hit;
    hit.hitScore = 0;
    priest->MultiOnCollider(shot, hit);
    EXPECT_TRUE(priest->IsDead);
    EXPECT_TRUE(ward->IsDead) << "it would hold the room open, unseen";
}

TEST_F(MonsterDeaths, EveryHitThatLeavesItStandingFloatsItsDamage) {
    Enter();
    // A hit of 0 still has to show its number.
    for (const int damage : {7, 0}) {
        const Target skeleton = Bystander(kAhead);
        Hit(skeleton, damage);
        ASSERT_FALSE(skeleton->IsDead);
        const auto number = FindComponent<FloatDamageText>();
        ASSERT_TRUE(number) << damage;
        EXPECT_EQ(number->GetComponentInChildren<MeshText>()->GetText(), std::to_string(damage));
        // Lets the number vanish, so that the next round cannot find this one.
        StepSeconds(0.9f);
    }
}

TEST_F(MonsterDeaths, AZombiesAttackSoundObeysTheSwitch) {
    Enter();
    const Target zombie = Stand(kShambler, kAhead);
    // Off comes first, since a sound begun with the switch on could still be playing in the second
    // round.
    for (const bool on : {false, true}) {
        SoundController::SetSoundOn(on);
        zombie->m_objShape->GetComponent<ZombieAniEvent>()->PlayAttackSound();
        EXPECT_EQ(zombie->FindNode("AttackSound")->GetComponent<AudioSource>()->IsPlaying(), on);
    }
}

TEST_F(MonsterDeaths, AZombieAloneCriesOutAtAHit) {
    Enter();
    SoundController::SetSoundOn(true);
    for (const auto& [id, cries] : {std::pair{kSkeleton, false}, {kBoneKing, false}, {kShambler, true}}) {
        const Target monster = Stand(id, kAhead);
        std::set<std::string> before, after;
        const auto playing = [&](std::set<std::string>& names) {
            for (const auto& source : monster->m_objShape->GetComponentsInChildren<AudioSource>()) {
                if (source->IsPlaying()) names.insert(source->GetObject()->Name());
            }
        };
        // Sounds that are already running before the hit are taken out again below, which leaves
        // those the hit started.
        playing(before);
        Hit(monster, 1);
        ASSERT_FALSE(monster->IsDead) << id;
        playing(after);
        std::erase_if(after, [&](const std::string& name) { return before.contains(name); });
        EXPECT_EQ(after, cries ? std::set<std::string>{"HurtSound"} : std::set<std::string>{}) << id;
    }
}

TEST_F(MonsterDeaths, WhatWasPendingWhenTheRoomWentIsSkipped) {
    // A launch delay gives the archer's attack work that is put off.
    for (const auto& [id, bullet] : tables.skillBulletDatas()) bullet->set_delaylaunchtime(1);
    Enter();
    Stand(kArcher, kAhead)->SkillCtrl->UseAttackSkill({0, 7, 0});
    StepSeconds(1.2f);
    // Each of these sets off something that outlives the shot: the djinn ends the room seconds
    // later, and 3020 and 3030 are the nest and the jar, whose swarm and gas go on for a while.
    // Clearing the room has to cut all that off without a blow landing later.
    for (const int id : {kDjinn, kSkeleton, kShambler, 3020, 3030}) Hit(Stand(id, kAhead), kPlenty);
    view->targetMgr->ClearAll();
    StepSeconds(10);
    EXPECT_THAT(blows, testing::IsEmpty());
}

TEST_F(MonsterDeaths, AHitNeverInterruptsTheFencesFall) {
    const auto fence = Spawn("Prefabs/Targets/Monsters/Fence")->GetComponent<FenceObstacleContrl>();
    const auto clips = fence->GetComponent<ClipPlayer>();
    // Shows that a hit does play its clip on a standing fence; otherwise the last check would pass
    // for the wrong reason.
    fence->OnAttacked();
    EXPECT_TRUE(clips->IsPlaying("Door_Hit"));
    fence->OnDie();
    fence->OnAttacked();
    EXPECT_TRUE(clips->IsPlaying("Door_Die"));
}

}  // namespace
