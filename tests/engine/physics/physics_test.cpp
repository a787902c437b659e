/*
 * Checks physics in small staged scenes, in two groups: queries, which must answer from the nodes
 * as they stand without a Step between, and bodies, whose motion shows as Step advances the world.
 * Scenes are spawned from text; Solid also hands a mesh collider its octahedron. Loops over
 * several shapes destroy their objects at the end of a pass, since a leftover would be hit by the
 * next pass's rays or bodies. A world step is 1/60 s but a physics step is 0.02 s, so Step(6) runs
 * 0.1 s, or five physics steps.
 */
#include "engine/physics/physics.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "support/staged_test.h"

using namespace engine;
using support::Near;

namespace {

// Keeps the contacts in the order they are reported, so that the first one is the landing.
struct Bumper : Component, ContactListener {
    void OnContact(const Contact& contact) override { contacts.push_back(contact); }
    std::vector<Contact> contacts;
};

/// Its tips are 1 from its centre.
std::shared_ptr<Mesh> Octahedron() {
    // Points 0 to 3 go round the middle, 4 is the top and 5 the bottom. The triangles are wound so
    // that their cross products point outward: 0, 4, 1 gives (1, 1, 1). Keep that order when
    // changing them.
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::vector{kRight, kForward, -kRight, -kForward, kUp, -kUp});
    mesh->SetTriangles({0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0, 0, 1, 5, 1, 2, 5, 2, 3, 5, 3, 0, 5});
    return mesh;
}

class PhysicsTest : public support::StagedTest {
protected:
    Ref<Object> Solid(const std::string& yaml) {
        const auto object = Spawn(yaml);
        if (const auto mesh = object->GetComponentInChildren<MeshCollider>()) mesh->SetMesh(Octahedron());
        return object;
    }
    Ref<Object> Floor() {
        return Spawn("{name: Floor, components: {BoxCollider: {center: [0, -0.5, 0], size: [200, 1, 200]}}}");
    }

    // Joins the names in the order of the hits, so one comparison checks both which colliders were
    // met and how they were sorted.
    static std::string Names(const std::vector<RaycastHit>& hits) {
        std::string names;
        for (const RaycastHit& hit : hits) names += hit.collider->Name();
        return names;
    }
};
using Queries = PhysicsTest;
using Bodies = PhysicsTest;

TEST_F(Queries, RaysMeetEveryShapeAtAnyScale) {
    // No expected hit lies near z 0, so 0 can stand for a miss.
    constexpr float kMiss = 0;
    // The node sits at z 200 and the ray comes from z 0, so z is 200 less the shape's reach
    // towards the ray. A sphere takes the largest axis of its scale: 1 times 3 gives 197. The
    // capsule centred at y 2.6 has its lower cap's centre at 0.6, so the ray meets it at 200 -
    // sqrt(1 - 0.36) = 199.2. A flat box is still hit, one scaled to nothing is not, and the box
    // of 500 holds the ray's start, which counts as a miss.
    const struct {
        const char* node;
        float z;
    } cases[] = {
        {"components: {BoxCollider: {size: 2}}", 199},
        {"rotation: [0, 45, 0], components: {BoxCollider: {size: 2}}", 200 - 1.41421f},
        {"scale: [1, 1, 0], components: {BoxCollider: {}}", 200},
        {"scale: 0, components: {BoxCollider: {}}", kMiss},
        {"scale: -1, components: {BoxCollider: {center: [0, 0, 3]}}", 196.5f},
        {"scale: [-1, 1, 1], children: {C: {rotation: [0, 90, 0], position: [4, 0, 0], components: {BoxCollider: "
         "{center: [0, 0, -4], size: [6, 1, 1]}}}}",
         197},
        {"scale: [1, 3, 1], components: {SphereCollider: {radius: 1}}", 197},
        {"components: {CapsuleCollider: {radius: 1, height: 6, center: [0, 1.9, 0]}}", 199},
        {"components: {CapsuleCollider: {radius: 1, height: 6, center: [0, 2.6, 0]}}", 199.2f},
        {"components: {CapsuleCollider: {radius: 1, height: 6, center: [0, 3.1, 0]}}", kMiss},
        {"components: {CapsuleCollider: {radius: 1, height: 6, axis: Z}}", 197},
        {"scale: [-1, 1, 4], components: {MeshCollider: {}}", 196},
        {"scale: 2, components: {MeshCollider: {convex: true}}", 198},
        {"components: {BoxCollider: {size: 500}}", kMiss},
    };
    for (const auto& [node, z] : cases) {
        const auto object = Solid(std::string("{position: [0, 0, 200], ") + node + "}");
        // The direction is 7 long, yet the distance must come out in world units. The offset of
        // 0.001 keeps the ray off the exact tip of the octahedron and the edge of the turned box.
        const auto hit = Physics::Raycast({{0.001f, 0.001f, 0}, {0, 0, 7}}, 1000);
        EXPECT_NEAR(hit ? hit->point.z : kMiss, z, 0.04f) << node;
        EXPECT_TRUE(!hit || (hit->normal.z < 0 && std::abs(hit->distance - z) < 0.04f)) << node;
        DestroyNow(object);
    }
}

TEST_F(Queries, AreSortedFilteredAndSeeEveryChangeAtOnce) {
    // Spawned out of order, so that "ABC" below can only come from sorting by distance.
    const auto c = Spawn("{name: C, position: [0, 0, 30], layer: ground, components: {BoxCollider: {}}}");
    Spawn("{name: A, position: [0, 0, 10], components: {SphereCollider: {trigger: true}}}");
    const auto arm = Spawn("{children: {B: {position: [0, 0, 20], components: {CapsuleCollider: {}}}}}");
    EXPECT_EQ(Names(Physics::RaycastAll({})), "ABC");
    EXPECT_EQ(Names(Physics::RaycastAll({}, 25, kNoTriggers)), "B");
    EXPECT_EQ(Names(Physics::RaycastAll({}, 99, {LayerMask::Of({"ground"})})), "C");
    // The sphere reaches from z 20 to 34. C is the nearer to its centre at 27, B is just touched,
    // and A at 10 is out of reach.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 27}, 7)), "CB");
    EXPECT_EQ(Names(Physics::RaycastAll({kZero, kZero})), "");

    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics::Raycast({})->collider->Name(), "B");
    // Turning the parent swings B from z 20 out to the side, and the next ray must already miss
    // it, with no Step between.
    arm->GetTransform()->Rotate({0, 90, 0});
    EXPECT_EQ(Names(Physics::RaycastAll({})), "C");
    c->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({}));
}

TEST_F(Queries, ACapsuleCastGivesTheNearSideAlsoOfWhatItStartsIn) {
    for (const char* form : {"BoxCollider: {size: 2}", "SphereCollider: {radius: 1}", "CapsuleCollider: {radius: 1}",
                             "MeshCollider: {}", "MeshCollider: {convex: true}"}) {
        // The shapes reach 1 from their centre at z + 1.3, so the near side is at z + 0.3. The
        // capsule's front starts at 20.5 and sweeps to 30.5: for z 25 it travels 25.3 - 20.5 =
        // 4.8, for 10 and 15 it overlaps from the start and the distance is 0, and for 40 it falls
        // short.
        for (const float z : {10.0f, 15.0f, 25.0f, 40.0f}) {
            const auto object = Solid(fmt::format("{{position: [0, 0, {}], components: {{{}}}}}", z + 1.3f, form));
            const auto hits = Physics::CapsuleCastAll({0, 0, 10}, {0, 0, 20}, 0.5f, kForward, 10);
            ASSERT_EQ(hits.size(), z < 30 ? 1u : 0u) << form << z;
            if (z < 30) {
                EXPECT_TRUE(Near(hits[0].point, {0, 0, z + 0.3f}, 0.1f)) << form << z;
                EXPECT_NEAR(hits[0].distance, std::max(z - 20.2f, 0.0f), 0.1f) << form << z;
            }
            DestroyNow(object);
        }
    }
}

TEST_F(Bodies, PushesWaitForThePhysicsStepAndAddToTheVelocitySet) {
    const auto body =
        Spawn("{rotation: [0, 90, 0], components: {RigidBody: {mass: 2, gravity: false, angularDrag: 0}}}")
            ->GetComponent<RigidBody>();
    // With mass 2 the impulse of 4 adds 2 along x, and the force of 300 acts for one physics step:
    // 300 / 2 * 0.02 = 3 along z. Both are held back until that step, so the velocity set after
    // them does not wipe them out.
    body->AddForce({4, 0, 0}, ForceMode::Impulse);
    body->AddForce({0, 0, 300});
    body->AddLocalTorque({0, 0, 1e5f});
    body->SetMaxAngularVelocity(30);
    body->SetVelocity(kUp);
    EXPECT_EQ(body->Velocity(), kUp);
    Step(6);
    EXPECT_TRUE(Near(body->Velocity(), {2, 1, 3}));
    // The quarter turn about y takes the local z axis to world x, and the huge torque is cut to
    // the limit of 30.
    EXPECT_TRUE(Near(body->AngularVelocity(), {30, 0, 0}));
    EXPECT_TRUE(Near(body->GetTransform()->Position(), {0.2f, 0.1f, 0.3f}));

    body->SetConstraints({.y = true});
    // The blast is 2 away with a radius of 4, so half its force arrives: 100 / 2 * 0.02 = 1 more
    // along x. The second blast is far out of range and adds nothing.
    body->AddExplosionForce(200, body->GetTransform()->Position() - kRight * 2, 4);
    body->AddExplosionForce(200, {50, 0, 0}, 4);
    Step(3);
    EXPECT_TRUE(Near(body->Velocity(), {3, 0, 3}));

    body->SetKinematic(true);
    // A push on a kinematic body is dropped, not saved up for when it turns dynamic again.
    body->AddForce(kUp * 1000);
    Step(3);
    body->SetKinematic(false);
    Step(3);
    EXPECT_EQ(body->Velocity(), kZero);
}

TEST_F(Bodies, LandRestAndFallAgainWhenTheFloorGoes) {
    for (const char* parts :
         {"components: {RigidBody: {}, BoxCollider: {}}", "scale: 0.7, components: {RigidBody: {}, MeshCollider: {}}",
          "components: {RigidBody: {}}, children: {L: {position: [-1, 0, 0], components: {BoxCollider: {}}}, R: "
          "{position: [1, 0, 0], components: {BoxCollider: {}}}}"}) {
        const auto floor = Floor();
        const auto piece = Solid(std::string("{position: [0, 6, 0], rotation: [10, 20, 0], ") + parts + "}");
        const auto own = piece->AddComponent<Bumper>(), floors = floor->AddComponent<Bumper>();
        Step(500);
        // The boxes rest at 0.5. The octahedron lies on a face, 0.7 / sqrt(3) = 0.40 above the
        // floor, so the tolerance has to cover both.
        EXPECT_NEAR(piece->GetTransform()->Position().y, 0.47f, 0.08f) << parts;
        EXPECT_EQ(piece->GetComponent<RigidBody>()->Velocity(), kZero) << parts;
        ASSERT_FALSE(own->contacts.empty());
        EXPECT_LT(own->contacts.size(), 10u);
        EXPECT_EQ(own->contacts[0].other->Name(), "Floor");
        // Falling about 5.3 units gives sqrt(2 * 9.81 * 5.3), or 10.2: the contact carries the
        // speed before the impact, not after it.
        EXPECT_NEAR(own->contacts[0].velocity.y, -10.2f, 0.6f) << parts;
        EXPECT_TRUE(Near(own->contacts[0].normal, kUp, 0.05f));
        EXPECT_EQ(floors->contacts.size(), own->contacts.size());

        DestroyNow(floor);
        // The piece is fully at rest by now, so it has to be woken when its support goes.
        Step(60);
        EXPECT_LT(piece->GetTransform()->Position().y, -3) << parts;
        DestroyNow(piece);
    }
}

TEST_F(Bodies, APieceOfAMirroredFigureTurnsAsItsBodyDoes) {
    const auto figure = Spawn(R"({scale: [-2, 2, 2], rotation: [0, 30, 0], children: {Piece: {position: [1, 1, 0],
        components: {RigidBody: {gravity: false, angularDrag: 0}, SphereCollider: {center: [0, 0, 1]}}}}})");
    const auto body = figure->GetComponentInChildren<RigidBody>();
    const Affine before = body->GetTransform()->LocalToWorld();
    body->SetAngularVelocity(kUp * (kPi / 2));
    Step(60);
    const Affine after = body->GetTransform()->LocalToWorld();
    // A quarter turn per second for one second is 90 degrees about the world's y axis, whatever
    // the mirrored parent does to the local axes.
    EXPECT_TRUE(Near(after.z, Quat::Euler(0, 90, 0) * before.z, 0.01f));
    // The local point (0, 0, 1) is the sphere's centre. The body turns about it, so it stays in
    // place while the node's origin swings round.
    EXPECT_TRUE(Near(after.Point(kForward), before.Point(kForward), 0.01f));
}

TEST_F(Bodies, FollowTheirNodeAndDoNotPassThroughThinFloors) {
    Spawn("{scale: [50, 0, 50], components: {BoxCollider: {}}}");
    const auto shell = Spawn("{position: [99, 5, 0], components: {RigidBody: {}, BoxCollider: {size: 0.2}}}");
    Step(3);
    shell->GetTransform()->SetPosition({3, 5, 0});
    // At 40 units a second the box moves 0.8 in a physics step, four times its own size, and the
    // floor has no thickness: checking only the places at the end of steps could miss it.
    shell->GetComponent<RigidBody>()->SetVelocity(kUp * -40);
    Step(120);
    EXPECT_TRUE(Near(shell->GetTransform()->Position(), {3, 0.1f, 0}, 0.5f));
}

TEST_F(Bodies, TheSameHeapFallsTheSameWayTwice) {
    const auto drop = [this] {
        // Both runs must start from the same clock, or their physics steps would fall differently
        // among the world steps.
        Time::Reset();
        Floor();
        std::vector<Ref<Object>> pieces;
        for (int i = 0; i < 20; ++i) {
            pieces.push_back(Spawn(fmt::format(
                "{{position: [{}, {}, 0], rotation: [{}, 0, 5], components: {{RigidBody: {{}}, BoxCollider: {{}}}}}}",
                i % 3 * 0.4f, 1 + i, i * 17)));
        }
        Step(240);
        std::vector<Vec3> places;
        for (const auto& piece : pieces) places.push_back(piece->GetTransform()->Position());
        World::Clear();
        Step(2);
        return places;
    };
    // Compared without a tolerance: the slightest difference in order or rounding would grow in a
    // heap like this.
    EXPECT_EQ(drop(), drop());
}

TEST_F(Bodies, AJointedLimbIsDraggedAlongWithinItsSwingAndALooseOneIsLeftBehind) {
    const struct {
        const char* name;
        const char* joint;
        bool held;
    } limbs[] = {{"jointed", ", CharacterJoint: {swing: 30, twist: 10}", true}, {"loose", "", false}};
    for (const auto& [name, joint, held] : limbs) {
        SCOPED_TRACE(name);
        const auto trunk = Spawn(std::string(R"({position: [0, 10, 0], components: {RigidBody: {gravity: false,
            freeze: {pitch: true, yaw: true, roll: true}},
            BoxCollider: {size: [1, 2, 1]}}, children: {Limb: {position: [0, -1, 0], components: {RigidBody:
            {gravity: false}, CapsuleCollider: {center: [0, -1, 0], radius: 0.3, height: 2})") +
                                 joint + "}}}}");
        const Ref<Transform> limb = trunk->GetTransform()->Find("Limb");
        // Only the trunk is pushed. The limb is its child node, but having a body of its own it is
        // not carried along unless a joint ties it.
        trunk->GetComponent<RigidBody>()->SetVelocity({6, 0, 0});
        Step(60);
        const Vec3 trunkPlace = trunk->GetTransform()->Position();
        EXPECT_GT(trunkPlace.x, 2);
        const float apart = Distance(limb->Position(), trunk->GetTransform()->TransformPoint({0, -1, 0}));
        if (held) {
            EXPECT_LT(apart, 0.3f);
            // The limb hangs back, but no further than its swing lets it.
            const float swung = std::acos(Clamp(Dot((limb->Rotation() * -kUp).Normalized(), -kUp), -1.0f, 1.0f));
            // The trunk's rotation is frozen, so the angle to the world's down is the angle to the
            // trunk. The swing is 30 degrees; 15 more are allowed for give in the joint.
            EXPECT_LT(swung, 45 * kDegToRad);
        } else {
            EXPECT_GT(apart, 2);
        }
        DestroyNow(trunk);
    }
}

}  // namespace
