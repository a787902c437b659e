/*
 * Stages a floor with agents on it and checks by position and velocity how they find their way:
 * round a wall, at a height, past each other, over a link and after their floor is gone. Room
 * spawns the walkable box, Agent adds a NavAgent, and a test then sets a destination and advances
 * the world with Step. Sixty steps make one second, so an agent at speed 5 covers about 5 units in
 * them.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "support/staged_test.h"

using namespace engine;
using support::Near;

namespace {

constexpr float kHeightTolerance = 0.11f;

class Navigation : public support::StagedTest {
protected:
    /// 60 by 120 round the origin.
    Ref<Object> Room(const std::string& children = "") {
        // The box is 1 high and centred at -0.5, so its top lies at y 0 and expected heights need
        // no offset.
        return Spawn(
            "{components: {NavSurface: {}, BoxCollider: {center: [0, -0.5, 0], size: [60, 1, 120]}}, children: {" +
            children + "}}");
    }
    Ref<NavAgent> Agent(Vec3 at, const std::string& fields = "") {
        return Instantiate(Author("components: {NavAgent: {" + fields + "}}"), at, {})->GetComponent<NavAgent>();
    }
    static Vec3 At(Ref<NavAgent> agent) { return agent->GetTransform()->Position(); }
};

TEST_F(Navigation, AnAgentWalksRoundAWallAndComesToRest) {
    // The wall covers x -10 to 20, so from x 0 the shorter way round is on the left. The door
    // spans the whole floor at z 10, between start and goal; being a kinematic body, it must not
    // block the way.
    Room(
        "Wall: {components: {BoxCollider: {center: [5, 3, 0], size: [30, 6, 2]}}},"
        "Door: {components: {RigidBody: {kinematic: true}, BoxCollider: {center: [0, 3, 10], size: [60, 6, 1]}}}");
    const auto agent = Agent({0, 3, 20}, "speed: 8, turns: false");
    EXPECT_TRUE(Near(At(agent), {0, 0, 20}, kHeightTolerance));
    agent->SetDestination({0, 0, -20});
    EXPECT_TRUE(agent->PathPending());
    for (int i = 0; i < 400; ++i) {
        Step();
        ASSERT_TRUE(At(agent).x < -10.5f || std::abs(At(agent).z) > 1.5f);
        ASSERT_LE(agent->Velocity().Length(), 8.001f);
    }
    EXPECT_TRUE(Near(At(agent), {0, 0, -20}, kHeightTolerance));
    EXPECT_EQ(agent->Velocity(), kZero);
    EXPECT_EQ(agent->GetTransform()->Rotation(), Quat{});
}

TEST_F(Navigation, AFlierStopsResumesAndGoesAsFarAsItCan) {
    Room();
    const auto agent = Agent(kZero, "baseOffset: 6");
    agent->SetDestination({50, 6, 0});
    Step(60);
    EXPECT_TRUE(Near(agent->Velocity(), {5, 0, 0}, 0.01f));
    EXPECT_TRUE(Near(agent->GetTransform()->Forward(), kRight, 0.01f));
    agent->SetStopped(true);
    Step(60);
    EXPECT_EQ(agent->Velocity(), kZero);
    EXPECT_TRUE(Near(At(agent), {5, 6, 0}, 0.2f));
    agent->SetStopped(false);
    Step(400);
    // The goal at x 50 lies beyond the floor's edge at 30, so the agent ends near that edge.
    EXPECT_TRUE(Near(At(agent), {28, 6, 0}, 0.6f));
}

TEST_F(Navigation, AnAgentOutlastsItsRoomAndFollowsItsNode) {
    const auto agent = Agent({0, 2, 0});
    agent->SetDestination({0, 0, 30});
    Step(10);
    // Without a surface the agent stays put but keeps its destination: once the room exists it
    // sets off with no new call.
    EXPECT_EQ(At(agent), (Vec3{0, 2, 0}));

    const auto first = Room();
    const auto mesh = first->GetComponent<NavSurface>()->Mesh();
    Step(60);
    DestroyNow(first);
    Step(60);
    EXPECT_FALSE(agent->OnSurface());
    EXPECT_NEAR(At(agent).z, 4.7f, 0.2f);

    const auto second = Room();
    EXPECT_EQ(second->GetComponent<NavSurface>()->Mesh(), mesh);
    second->GetTransform()->SetPosition({0, -1, 0});
    agent->GetTransform()->SetPosition({3, 9, 28});
    Step(90);
    // The surface went down by 1 with its node, so the goal set at y 0 is reached at y -1.
    EXPECT_TRUE(Near(At(agent), {0, -1, 30}, kHeightTolerance));
}

TEST_F(Navigation, AgentsPassEachOtherAndCanShareAGoal) {
    Room();
    const auto north = Agent({0, 0, -15}), south = Agent({0, 0, 15});
    north->SetDestination({0, 0, 15});
    south->SetDestination({0, 0, -15});
    float closest = 30;
    for (int i = 0; i < 450; ++i) {
        Step();
        closest = std::min(closest, Distance(At(north), At(south)));
    }
    EXPECT_GT(closest, 2);
    EXPECT_TRUE(Near(At(south), {0, 0, -15}, kHeightTolerance));
    south->SetDestination({0, 0, 15});
    Step(500);
    // North already rests on this goal and must not keep south away from it.
    EXPECT_TRUE(Near(At(south), At(north), kHeightTolerance));
}

TEST_F(Navigation, ALinkIsCrossedByTheAgentOrByHand) {
    Room(
        "Stage: {components: {BoxCollider: {center: [0, 1.5, 20], size: [20, 3, 20]}}},"
        "Jump: {position: [0, 0, 7], components: {NavLink: {end: [0, 3, 6]}}}");
    const auto walker = Agent(kZero, "radius: 0"), jumper = Agent(kZero, "crossesLinks: false");
    walker->SetDestination({0, 3, 20});
    jumper->SetDestination({0, 3, 20});
    Step(400);
    EXPECT_TRUE(Near(At(walker), {0, 3, 20}, kHeightTolerance));
    ASSERT_TRUE(jumper->OnLink());
    // The link's end is relative to its node: z 7 plus 6 is 13, on top of the stage. The jumper
    // waits on the link until CompleteLink.
    EXPECT_TRUE(Near(jumper->LinkEnd(), {0, 3, 13}, kHeightTolerance));
    jumper->CompleteLink();
    Step(150);
    EXPECT_TRUE(Near(At(jumper), {0, 3, 20}, kHeightTolerance));
}

}  // namespace
