/*
 * Stands single practice targets in front of the shooter and checks what they score, how they
 * break and how the living obstacles fall. Scores are found by casting a ray at a chosen point and
 * asking the target that owns the struck collider, without firing a shot. The obstacle tests go on
 * to hit a target and step the game, reading the outcome from the height of the head, the number
 * of material layers and the animator. Most targets stand at the same spot, so the looped score
 * tests remove one before placing the next.
 */
#include <algorithm>

#include "data/config_proxies.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "gameplay/targets/target_explod_effect.h"
#include "gameplay/targets/target_honey_flying_effect.h"
#include "target_range.h"

namespace {

using engine::Vec3;

class PracticeTargets : public TargetRange {
protected:
    // The host keeps a pointer to the fixture's own table, so ring scores can be looked up for as
    // long as the fixture lives.
    PracticeTargets() {
        EXPECT_TRUE(scores.loadFromConfig());
        host->ringScores = &scores;
    }

    // Depth 20 is also the depth of the aim points in the score tests; the two have to change
    // together.
    Target Place(int id) {
        const Target target = Stand(kestrix::DataService::Instance().targetDataCfgs().At(id));
        target->SetPos(0, 0, 20);
        Step();
        return target;
    }

    /// What a shot from the shooter's place along `direction` would score on `target`, or -2 when it meets nothing.
    int ScoreOf(const Target& target, Vec3 from, Vec3 to) {
        const auto met = engine::Physics::Raycast({from, (to - from).Normalized()});
        // A collider of some other target counts as nothing met, so the -2 cannot be mistaken for
        // a ring's score.
        if (!met || manager->foundTarget(0, met->collider) != target) return -2;
        // A target with a controller scores by the part that was struck; without one, the collider
        // is first turned into a ring index and that into a score.
        if (target->targetCtrl) return target->targetCtrl->GetScore(met->collider);
        return target->getScore(target->getScoreIndex(met->collider));
    }

    QV::Data::TargetScoreProxy scores;
};

TEST_F(PracticeTargets, ARingScoresMoreTheNearerItLiesToTheMiddle) {
    const struct {
        int id;
        float centerHeight, radius;
        std::vector<int> scores;  // from the middle outwards, one a ring
    } boards[] = {
        {5001, 2.3f, 1.2f, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {5002, 1.2f, 0.66f, {10, 8, 6, 4, 2}},
    };
    for (const auto& board : boards) {
        SCOPED_TRACE(board.id);
        const Target target = Place(board.id);
        const Vec3 eye{0, board.centerHeight, 0};
        const float width = board.radius / static_cast<float>(board.scores.size());
        for (std::size_t ring = 0; ring < board.scores.size(); ++ring) {
            // Aims at the middle of a ring, away from its edges. For the first board a ring is 1.2
            // / 10 = 0.12 wide, so the aim runs from 0.06 for the ten to 1.14 for the one.
            const float aside = width * (static_cast<float>(ring) + 0.5f);
            EXPECT_EQ(ScoreOf(target, eye, {aside, board.centerHeight, 20}), board.scores[ring]) << "ring " << ring;
        }
        // Far enough aside and above to clear the board altogether.
        EXPECT_EQ(ScoreOf(target, eye, {board.radius + 0.3f, board.centerHeight + 1.5f, 20}), -2);
        target->Show(false);
        engine::Destroy(target->m_objShape);
        Step();
    }
}

TEST_F(PracticeTargets, EachPartOfAFigureScoresItsOwn) {
    const struct {
        int id;
        Vec3 aim;
        int score;
    } parts[] = {
        {5008, {0, 3.05f, 20}, 10},  // the dummy's head
        {5008, {0, 1.9f, 20}, 5},    // and its body
        {5005, {0, 0.5f, 20}, 10},   // a bottle
        {5006, {0, 0.28f, 20}, 10},  // an apple
        {5007, {0, 0.5f, 20}, 6},    // a melon
    };
    for (const auto& [id, aim, score] : parts) {
        SCOPED_TRACE(id);
        const Target target = Place(id);
        // The ray starts at the height of its aim and runs level, so it cannot strike a part above
        // or below on its way.
        EXPECT_EQ(ScoreOf(target, {0, aim.y, 0}, aim), score);
        target->Show(false);
        engine::Destroy(target->m_objShape);
        Step();
    }
}

TEST_F(PracticeTargets, AHitBreaksAFruitAndTheBoardKeepsStanding) {
    for (const int id : {5001, 5004, 5005, 5006, 5007, 5008, 5012}) {
        SCOPED_TRACE(id);
        const Target target = Place(id);
        Hit(target);
        EXPECT_TRUE(target->IsDead);
        StepSeconds(1);
        // Dead does not mean removed: the shape object must still exist a second after the hit.
        EXPECT_TRUE(target->m_objShape);
    }
}

class PracticeObstacles : public PracticeTargets {
protected:
    static constexpr int kPerson = 5013, kHive = 5015;

    static float HeadHeight(const Target& person) {
        return person->m_objShape->GetComponent<TargetExplodEffect>()->head->Position().y;
    }
    // The shield appears as one more material on the person's mesh, so counting the materials
    // tells whether it is up.
    static std::size_t Layers(const Target& person) {
        return person->m_objShape->GetComponentInChildren<engine::SkinnedMeshRenderer>()->SharedMaterials().size();
    }
};

TEST_F(PracticeObstacles, APersonHoldsOffTwoShotsWithAShieldAndFallsAtTheThird) {
    const Target person = Place(kPerson);
    const float standing = HeadHeight(person);
    EXPECT_GT(standing, 3);
    // Taken before the first shot, as the measure for the shield going up and coming down again.
    const std::size_t plain = Layers(person);

    for (int shot = 1; shot <= 2; ++shot) {
        SCOPED_TRACE(shot);
        Hit(person, 1);
        EXPECT_FALSE(person->IsDead);
        Step(2);
        EXPECT_EQ(Layers(person), plain + 1);
        // The shield has to be down again after two seconds, so the second shot meets the same
        // state as the first.
        StepSeconds(2);
        EXPECT_EQ(Layers(person), plain);
    }

    Hit(person, 1);
    EXPECT_TRUE(person->IsDead);
    StepSeconds(3);
    EXPECT_LT(HeadHeight(person), 1.2f);
    // Lying low is not enough; the lower bound makes sure the body has not dropped through the
    // floor.
    EXPECT_GT(HeadHeight(person), -0.5f);
    EXPECT_FALSE(person->m_objShape->GetComponent<engine::Animator>()->Enabled());
}

TEST_F(PracticeObstacles, TheBeesOfAKilledHiveReachThePersonWhoFallsThreeSecondsLater) {
    const Target person = Place(kPerson);
    const Target hive = Place(kHive);
    hive->SetPos(4, 0, 20);
    Step();
    const auto bees = hive->m_objShape->GetComponent<TargetHoneyFlyingEffect>();

    ShootData shot = Shot(1000);
    // The hit is handed to the hive directly, so its place has to be filled in by hand.
    ShootResult sting;
    sting.hitRealPos = {4, 2.1f, 20};
    hive->MultiOnCollider(shot, sting);
    EXPECT_TRUE(hive->IsDead);
    EXPECT_TRUE(bees->Flying());
    // Four paces at five a second.
    StepSeconds(0.6f);
    EXPECT_TRUE(bees->Flying());
    ASSERT_TRUE(StepUntil([&] { return !bees->Flying(); }, 0.5f));
    Step(10);
    EXPECT_TRUE(person->m_objShape->GetComponent<engine::Animator>()->IsIn("beeAction"));
    // Together with the ten steps this stops just short of the three seconds; the half second
    // after it goes past them.
    StepSeconds(2.7f);
    EXPECT_FALSE(person->IsDead);
    StepSeconds(0.5f);
    EXPECT_TRUE(person->IsDead);
    StepSeconds(2);
    EXPECT_LT(HeadHeight(person), 1.2f);
}

}  // namespace
