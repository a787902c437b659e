/*
 * Plays through the monster and bullet tables with simulated touches, and checks that what they
 * promise happens in a room. `ShootUntil` steers the sights and fires, `WatchFighter` compares the
 * blows received with those worked out from the rows, and `Mark` with `Leftovers` finds objects
 * that outlive their monster. Sentries hold a room open during these checks and are dismissed with
 * a direct `Hit` to move on. The tests change shared rows in place, so a later turn of a loop sees
 * what an earlier one left.
 */
#include <set>

#include "combat/battle/base_room_info.h"
#include "combat/battle/enemy_pathfinding.h"
#include "combat/monsters/monster_rules.h"
#include "combat/monsters/skill_controller.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "monster_room.h"

using namespace engine;

namespace {

class Roster : public MonsterRoom {
protected:
    /// Holds the trigger and drags the sights after the target's first collider, as a thumb would.
    [[nodiscard]] bool ShootUntil(Target target, const std::function<bool()>& done) {
        constexpr Vec2 kThumbRest{540, 700};
        constexpr float kPixelsPerDegree = 4, kLongestDrag = 30, kThumbReach = 400;
        Vec2 finger = kThumbRest;
        Input::QueueTouchDown(finger);
        // The finger is moved once per step until `done` holds or the limit of 90 is reached; in
        // the latter case the result is false.
        const bool reached = StepUntil(
            [&] {
                // Asked before the target is read, since a dead target's colliders need not be
                // there any more.
                if (done()) return true;
                const Ref<Transform> eye = view->shooter->eyeCamera->GetTransform();
                const Vec3 off =
                    eye->InverseTransformPoint(target->targetCtrl->colliders[0].collider->Bounds().Center());
                // Dividing by the depth gives the tangent, which is close to the angle near the
                // centre. A target 1 aside at depth 10 gives 0.1 * 57.3 * 4, about 23 pixels. The
                // target has to be in front of the eye.
                const Vec2 drag = off.XY() / off.z * kRadToDeg * kPixelsPerDegree;
                // Shortens a long drag to 30 pixels but keeps its direction, so the sights
                // approach over several steps.
                Input::QueueTouchMove(finger += drag.Normalized() * std::min(drag.Length(), kLongestDrag));
                // A long turn would carry the finger off without end. After at least 14 full drags
                // one way (14 * 30 = 420) it is lifted and set down at rest again.
                if (Distance(finger, kThumbRest) > kThumbReach) {
                    Input::QueueTouchUp(finger);
                    Input::QueueTouchDown(finger = kThumbRest);
                }
                return false;
            },
            90);
        // Released on success and on timeout alike, and stepped twice, so the next call does not
        // start with a finger still down.
        Input::QueueTouchUp(finger);
        Step(2);
        return reached;
    }

    [[nodiscard]] bool ShootDead(Target target) {
        return ShootUntil(target, [&] { return target->IsDead; });
    }

    /// What each of its attacks takes from the player.
    std::set<int> Damages(const data::MonsterData& row) {
        // A set, so two attacks of equal damage count once, just as they can't be told apart in
        // `blows`.
        std::set<int> damages;
        for (const int id : row.monsterskills()) {
            const data::MonsterSkillData& skill = tables.skillDatas().At(id);
            // Healing skills can also be of the attack kind, but they take nothing from the
            // player.
            if (skill.usetype() == data::AttackUse && skill.treatmentrate() == 0) {
                damages.insert(PercentOf(static_cast<float>(row.basedamage()), skill.damagerate()));
            }
        }
        return damages;
    }

    bool RaisesAShield(const data::MonsterData& row) {
        return std::ranges::any_of(row.monsterskills(),
                                   [&](int id) { return !tables.skillDatas().At(id).defencerate().empty(); });
    }

    static bool AtAnAttackPoint(Target monster) {
        // Looks through all paths of the monster's type, not just the one it walks, and accepts a
        // distance of up to 4.
        for (const auto& path : BattleRoomManager::Instance().roomInfo->allPaths.at(monster->monsterPathType)) {
            for (const auto& point : path->GetAttackPoints()) {
                if (Distance(point->postion(), monster->getWorldPos()) <= 4) return true;
            }
        }
        return false;
    }

    void WatchFighter(Target monster, const data::MonsterData& row) {
        // Checked before any step, right after the monster was added: a shield must be up at once,
        // and a monster without one must show no bullet.
        EXPECT_EQ(bool(Bullet()), RaisesAShield(row));
        // Cleared so that the check below speaks of the approach alone: it may not strike before
        // it has reached an attack point.
        blows.clear();
        ASSERT_TRUE(StepUntil([&] { return AtAnAttackPoint(monster); }, 25));
        EXPECT_THAT(blows, testing::IsEmpty());

        std::set<int> dealt;
        // Runs through all blows again at each step, which is harmless because a set takes a
        // number once.
        const auto seenAll = [&] {
            for (const Blow& blow : blows) dealt.insert(blow.damage);
            // Compares the count alone, so a wrong damage can end the wait; the comparison of the
            // sets afterwards then fails. Without attacks it is true at once.
            return dealt.size() >= Damages(row).size();
        };
        EXPECT_TRUE(StepUntil(seenAll, 150));
        EXPECT_EQ(dealt, Damages(row));
    }

    /// Rises with every object made.
    static int Mark() {
        // An object is made just to read its id and destroyed immediately, so the probe itself is
        // no leftover.
        const Ref<Object> probe = Object::Create();
        const int id = probe->InstanceId();
        DestroyNow(probe);
        return id;
    }

    /// What was made between two marks and can still be seen or hit, apart from the player's own gear.
    std::vector<std::string> Leftovers(int first, int last) const {
        std::vector<std::string> paths;
        for (const Ref<Object>& object : ActiveObjects()) {
            // Objects from before the first mark belong to the room, those from after the last to
            // what followed.
            if (object->InstanceId() < first || object->InstanceId() > last) continue;
            if (object->GetTransform()->IsUnder(*view->shooter->GetTransform())) continue;
            if (object->GetComponent<Renderer>() || object->GetComponent<Collider>()) paths.push_back(object->Path());
        }
        return paths;
    }

    void DismissSentry() {
        // Looks at the first wave, the only one in the rooms that call this, and spares anything
        // but the sentry.
        for (const Target& monster : view->targetMgr->GetRemainEnemyList(0)) {
            if (monster->m_targetData->ID == kSentry) Hit(monster, kPlenty);
        }
    }
};

TEST_F(Roster, EveryMonsterActsDiesByTouchesAndLeavesNothingBehind) {
    for (const auto& [id, rowHandle] : tables.monsterDatas()) {
        if (id == kSentry) continue;
        SCOPED_TRACE(id);
        data::MonsterData& row = *rowHandle;
        // Edits the row itself, since a `Variant` would add to the table that this loop is
        // walking.
        if (row.pathtype() == 0) Pin(row, {3, 0, 30});
        row.set_dropgroupid(0);

        // Two rooms with a sentry each: the first keeps the room open after the monster's death,
        // the second gives a place to look for what stayed behind.
        ASSERT_NO_FATAL_FAILURE(Enter(fmt::format("{0}|{0}", kSentry)));
        const int first = Mark();
        const Target monster = Add(id);

        if (monster->IsFighter()) {
            ASSERT_NO_FATAL_FAILURE(WatchFighter(monster, row));
        } else if (row.movespeed() > 0) {
            ASSERT_TRUE(StepUntil([&] { return AtAnAttackPoint(monster); }, 25));
        }
        // For this kind the end is judged by its node "Outer" sinking below a height of 3 instead
        // of by `IsDead`.
        if (row.monstertype() == data::AttackFly) {
            const Ref<Transform> skull = monster->FindNode("Outer");
            ASSERT_TRUE(ShootUntil(monster, [&] { return skull->Position().y < 3; }));
        } else {
            ASSERT_TRUE(ShootDead(monster)) << monster->Life() << " lives left";
        }

        // Long enough for a cloud or a swarm to end. An award figure with nothing to give ends the room by itself.
        if (row.deadevent() != data::UIAward) StepSeconds(9);
        // Taken before the sentry falls, so objects of the next room get higher ids and are not
        // blamed on the monster.
        const int last = Mark();
        DismissSentry();
        // Rooms count from 0, so index 1 is the second.
        ASSERT_TRUE(StepUntil([&] { return BattleRoomManager::Instance().curRoomIndex() == 1 && CanShoot(); }, 20));
        EXPECT_FALSE(monster->m_objShape);
        EXPECT_THAT(Leftovers(first, last), testing::IsEmpty());

        // Clears the second room too, so the level is over and the "Game" scene is back before the
        // next turn enters anew.
        DismissSentry();
        ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "Game"; }));
        StepSeconds(1);
    }
}

TEST_F(Roster, EveryFlyingBulletCanBeShotDownByTouches) {
    Enter();
    // The throwers are variants of the skeleton and share this skill row, so changing its bullet
    // here changes what they throw.
    data::MonsterSkillData& skill = tables.skillDatas().At(tables.monsterDatas().At(kSkeleton).monsterskills(0));
    for (const auto& [id, bullet] : tables.skillBulletDatas()) {
        // Left out are bullets without a target of their own, which can't be shot at, and shields,
        // which don't fly.
        if (bullet->bullettargetid() == 0 || bullet->bullettype() == data::DefenceBullet) continue;
        SCOPED_TRACE(id);
        skill.set_bullets(0, id);
        // Odd ids are thrown from x = 6, even ones from x = -6. The thousand lives let the thrower
        // outlast shots that miss the bullet.
        const Target thrower = Bystander({id % 2 ? 6.0f : -6.0f, 0, 45});
        thrower->SkillCtrl->UseAttackSkill(view->shooter->GetPlayerTargetPos());
        ASSERT_TRUE(StepUntil([&] { return bool(Bullet()); }));
        const Target flying = Bullet();
        StepSeconds(0.5f);

        blows.clear();
        ASSERT_TRUE(ShootDead(flying));
        EXPECT_THAT(blows, testing::IsEmpty());
        // The thrower goes before the next one comes, so `Bullet` does not find something of the
        // last turn.
        Hit(thrower, kPlenty);
        StepSeconds(3);
    }
}

TEST_F(Roster, ASurvivorOfTheFirstWaveIsStillThereInTheThird) {
    // Room for nine at once, so the later waves can arrive while the survivor still lives.
    stage->set_sametimemaxmonstercount(9);
    stage->set_wavesteptime(3);
    // An ampersand separates waves: the skeleton is wave 0, and a sentry makes up each of waves 1
    // and 2.
    Enter(fmt::format("{0}&{1}&{1}", kSkeleton, kSentry));
    const Target survivor = view->targetMgr->GetRemainEnemyList(0).front();
    ASSERT_TRUE(StepUntil([&] { return player->curRound == 2; }));
    // The list for the third wave also has to hold those left from earlier ones, or the second
    // wave's sentry would live on and keep the room open.
    for (const Target& monster : view->targetMgr->GetRemainEnemyList(2)) {
        if (monster != survivor) Hit(monster, kPlenty);
    }
    // With the sentries dead, the survivor alone stands between the room and its end.
    StepSeconds(3);
    EXPECT_FALSE(RoomEnded());

    ASSERT_TRUE(ShootDead(survivor));
    EXPECT_TRUE(StepUntil([&] { return RoomEnded(); }));
}

}  // namespace
