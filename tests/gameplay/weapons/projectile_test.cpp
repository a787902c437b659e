/*
 * Flies projectiles along shots whose results are written by hand, and checks when the hits
 * arrive, how often a shot closes and when a projectile may be drawn again. Draw takes one from
 * the pool, and Loose fires it at the manager's targets and sets the camera to follow it. Hits
 * then arrive only as the game is stepped, and closed counts the camera's finish calls. The last
 * test needs none of this and asks the camera which ways of filming suit a shot.
 */
#include <gmock/gmock.h>

#include "data/records/Weapons.pb.h"
#include "gameplay/shooting/arrow_manager.h"
#include "gameplay/shooting/arrow_object.h"
#include "gameplay/shooting/local_move_camera.h"
#include "gameplay/targets/target_range.h"

namespace {

using engine::Ref;
using engine::Vec3;
using kestrix::data::WeaponType;

constexpr int kDamage = 10;
// The life of a monster from MonsterRow, although the row itself is written with a Life of 1.
constexpr int kFullLife = 100;

/// Shots that are written down by hand, and flown without a shooter.
class Projectile : public TargetRange {
protected:
    Projectile() {
        camera = SpawnYaml("components: {Camera: {}, LocalMoveCamera: {}}")->GetComponent<LocalMoveCamera>();
        camera->CameraTrackFinished = [this] { ++closed; };
        ProArrowCfg row;
        row.ResourceName = "Arrow";
        row.HeadNodeName = "bone_jiantou";
        row.HeadTailName = "tail_jiantou";
        row.CenterNodeName = "jian";
        pool = ArrowManager::getInstance(row, 1);
    }

    Ref<ArrowObject> Draw() {
        // Before these frames have passed the pool only remembers a request. Afterwards it calls
        // back within getArrow, which is why drawn can be returned straight away.
        EXPECT_TRUE(StepUntil([] { return engine::Time::Frame() > 5; }));
        Ref<ArrowObject> drawn;
        pool->getArrow([&](Ref<ArrowObject> arrow) { drawn = arrow; });
        return drawn;
    }

    /// Half a second's flight, with every hit due at its end.
    static std::shared_ptr<ShootData> ShotAt(const std::vector<Target>& targets, WeaponType type) {
        const Vec3 start{0, 5, 0}, end{0, 5, 60};
        const auto shot =
            ShootData::GetData(start, end, end, (start + end) / 2, 0.5f, EnvMaterials::sand, HitObjectType::Ground, 0);
        shot->weaponType = type;
        shot->hitDamage = shot->baseDamage = kDamage;
        for (const Target& target : targets) {
            // Results name their target by ID, and each is due at 0.5 seconds, the end of the
            // flight. A target may be listed twice, and an empty list is a shot that hits no
            // target.
            shot->listResults.push_back(
                ShootResult::GetData(target->ID(), -engine::kForward, end, 0.5f, -1, 0, nullptr, kDamage, false));
        }
        return shot;
    }

    Ref<ArrowObject> Loose(const std::shared_ptr<ShootData>& shot, Target finalTarget = nullptr) {
        const Ref<ArrowObject> arrow = Draw();
        arrow->final_to = finalTarget;
        arrow->Shoot(shot, manager, 0, camera);
        camera->OnTrackEx(shot, arrow->m_transHeader, *manager, finalTarget, true);
        return arrow;
    }

    Ref<LocalMoveCamera> camera;
    std::shared_ptr<ArrowManager> pool;
    int closed = 0;
};

TEST_F(Projectile, OnlyTheLatestEarlyRequestIsServedAndOnlyOnce) {
    std::string served;
    pool->getArrow([&](Ref<ArrowObject>) { served += "first"; });
    pool->getArrow([&](Ref<ArrowObject>) { served += "second"; });
    // Every draw gives the pool another chance to answer, so an early request that was still kept
    // would be served a second time here.
    for (int i = 0; i < 12; ++i) Draw()->OpenShot();
    Step(5);
    EXPECT_EQ(served, "second");
}

TEST_F(Projectile, HitsThatAreDueTogetherArriveOneAStep) {
    const Target monster = Stand(MonsterRow());
    Loose(ShotAt({monster, monster}, WeaponType::Machinegun), monster);
    // Waiting stops at the first step that costs life, so exactly one of the two hits may have
    // landed: 100 falls to 90 here and to 80 a step later.
    ASSERT_TRUE(StepUntil([&] { return monster->Life() < kFullLife; }));
    EXPECT_EQ(monster->Life(), kFullLife - kDamage);
    Step();
    EXPECT_EQ(monster->Life(), kFullLife - 2 * kDamage);
}

TEST_F(Projectile, WhateverBefallsItTheHitArrivesAndTheShotClosesOnce) {
    const std::pair<const char*, std::function<void(ArrowObject&, Target)>> mishaps[] = {
        {"it is hidden", [](ArrowObject& arrow, Target) { arrow.GetObject()->SetActive(false); }},
        {"it is destroyed", [](ArrowObject& arrow, Target) { engine::Destroy(arrow.GetObject()); }},
        {"an earlier target goes", [](ArrowObject&, Target earlier) { earlier->DestroyTarget(); }},
        {"a new wave begins",
         [this](ArrowObject&, Target) {
             // The round is raised in this call, so the new monster is already in it when the
             // reset moves the living ones there.
             manager->LoadTree(nullptr, MonsterRow(), nullptr, ++host->round, {});
             manager->ResetRoundTargets(host->round);
         }},
    };
    for (const auto& [name, mishap] : mishaps) {
        const Target earlier = Stand(MonsterRow());
        const Target monster = Stand(MonsterRow());
        // All mishaps run in one fixture, so the count starts again for each.
        closed = 0;
        const Ref<ArrowObject> arrow = Loose(ShotAt({earlier, monster}, WeaponType::Machinegun), monster);
        // Three steps put the mishap in mid-flight, before the hits are due. The two seconds after
        // it outlast the flight of half a second.
        Step(3);
        mishap(*arrow, earlier);
        StepSeconds(2);
        EXPECT_EQ(monster->Life(), kFullLife - kDamage) << name;
        EXPECT_EQ(closed, 1) << name;
    }
}

TEST_F(Projectile, ABulletIsUsedAgainOnceItsShotHasClosedButARiflesStaysWhereItFell) {
    const Ref<ArrowObject> bullet = Loose(ShotAt({}, WeaponType::Machinegun));
    const Ref<ArrowObject> rifleRound = Loose(ShotAt({}, WeaponType::Riflt));
    const auto drawSeveral = [&] {
        std::vector<Ref<ArrowObject>> drawn;
        // The drawn ones are all held and not given back, so the pool has to hand out ten
        // different ones and cannot hide a free bullet behind the first.
        for (int i = 0; i < 10; ++i) drawn.push_back(Draw());
        return drawn;
    };
    EXPECT_THAT(drawSeveral(), testing::Not(testing::Contains(bullet)));

    StepSeconds(2);
    const auto later = drawSeveral();
    EXPECT_THAT(later, testing::Contains(bullet));
    EXPECT_THAT(later, testing::Not(testing::Contains(rifleRound)));
    // The rifle's round rests at the end of its path with its header node, not merely somewhere
    // near the target.
    EXPECT_LT(Distance(rifleRound->m_transHeader->Position(), {0, 5, 60}), 0.01f);
}

TEST(ProjectileCamera, FilmsDeeperShotsInMoreWays) {
    using enum LocalMoveCamera::TrackMethod;
    const struct {
        bool hit;
        float depth;
        int weaponId;
        EnvMaterials material;
        std::vector<LocalMoveCamera::TrackMethod> ways;
    } cases[] = {
        {true, 30, 1, EnvMaterials::wood, {FollowHalf, Look}},
        {true, 30, 39, EnvMaterials::wood, {Look}},
        {true, 40, 39, EnvMaterials::wood, {FollowHalf, Look}},
        {true, 60, 1, EnvMaterials::wood, {FollowHalf, Follow, Look}},
        {false, 40, 1, EnvMaterials::None, {FollowHalf, Follow, Look}},
        {false, 200, 30, EnvMaterials::miss, {Look}},
    };
    for (const auto& [hit, depth, weaponId, material, ways] : cases) {
        ShootData shot;
        // The bool becomes the size, so a hit is a shot with one result and a miss has none.
        shot.listResults.resize(hit);
        shot.weaponId = weaponId;
        shot.targetMat = material;
        // The vectors are compared in order as well. With weapon 1 a hit gains FollowHalf by depth
        // 30 and Follow by 60, whereas weapon 39 has only Look at 30 and gains FollowHalf by 40.
        EXPECT_EQ(LocalMoveCamera::TrackCandidates(shot, depth), ways) << "at " << depth << " with " << weaponId;
    }
}

}  // namespace
