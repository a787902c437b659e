#include <algorithm>
#include <map>

#include "engine/physics/character_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulated_body.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr Vec3 kWorldCorner{4000, 4000, 4000};
/// The broad phase has room for so many bodies and as many obstacles; any more are left out.
constexpr std::size_t kCapacity = 2000;
constexpr int kSolverIterations = 6;
constexpr float kTouchingGap = 0.01f;

/// Sweep and prune, which would hand a sweep every proxy in the world. A body that is fast for its size sweeps at each
/// step, so with a few dozen spent cases about, that would be most of the step. This one hands over only the proxies
/// whose boxes the swept box touches, in the same order as before.
class SweepAndPrune final : public btAxisSweep3 {
public:
    using btAxisSweep3::btAxisSweep3;

    void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                 const btVector3& shapeLow, const btVector3& shapeHigh) override {
        btVector3 low = from, high = from;
        low.setMin(to);
        high.setMax(to);
        low += shapeLow;
        high += shapeHigh;
        for (int i = 1; i < 2 * m_numHandles + 1; ++i) {
            const Edge& edge = m_pEdges[0][i];
            if (!edge.IsMax()) continue;
            // A proxy's own box is only kept once it has moved; its edges are always right.
            Handle* proxy = getHandle(edge.m_handle);
            btVector3 proxyLow, proxyHigh;
            unQuantize(proxy, proxyLow, proxyHigh);
            if (TestAabbAgainstAabb2(low, high, proxyLow, proxyHigh)) callback.process(proxy);
        }
    }
};

/// A collider that stops bodies and is not moved by them. It is in `world` as long as it lives.
struct Obstacle {
    Obstacle(btCollisionWorld& world, Collider& collider)
        : world(world), part{&collider, collider.WorldShape().Solid()} {
        object.setCollisionShape(part.solid.get());
        object.setWorldTransform(ToBullet(collider.WorldShape().Center(), collider.WorldShape().Rotation()));
        object.setFriction(collider.Friction());
        // The solver multiplies the two sides' values, so the body's alone decides.
        object.setRestitution(1);
        object.setUserPointer(this);
        object.setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
    }
    ~Obstacle() { world.removeCollisionObject(&object); }

    btCollisionWorld& world;
    SolidPart part;
    btCollisionObject object;
    Extent bounds;
    bool wanted = true;
};

/// One side of a contact.
struct Party {
    Ref<Collider> collider;
    Ref<RigidBody> body;
    Vec3 velocity;
};

struct Touch {
    Party a, b;
    Vec3 point, normalOnB;
};

Party PartyOf(const btCollisionObject& object, int partIndex) {
    if (!btRigidBody::upcast(&object)) return {static_cast<Obstacle*>(object.getUserPointer())->part.collider, {}, {}};
    const auto& body = *static_cast<SimulatedBody*>(object.getUserPointer());
    return {body.ColliderAt(partIndex), body.Owner(), body.VelocityBefore()};
}

void Report(const Party& own, const Party& other, Vec3 point, Vec3 normal) {
    if (!own.collider) return;
    auto listeners = own.collider->GetObject()->GetComponents<ContactListener>();
    if (own.body && own.body->GetObject() != own.collider->GetObject()) {
        for (const auto& listener : own.body->GetObject()->GetComponents<ContactListener>()) {
            listeners.push_back(listener);
        }
    }
    for (const auto& listener : listeners) {
        if (!listener || !own.collider || !other.collider) continue;
        Guarded(own.collider.Get(), [&] {
            listener->OnContact({own.collider, other.collider, point, normal, own.velocity});
        });
    }
}

}  // namespace

/// The solver's world. It holds only the moving bodies and the colliders within their reach, and is matched to the
/// scene at the beginning of each step, so a scene without a moving body costs nothing. Everything is kept in order
/// of instance id and nothing by address, which makes runs repeat.
class Simulation {
public:
    Simulation() {
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_numIterations = kSolverIterations;
    }
    ~Simulation() { DropJoints(); }

    /// The bodies that the solver moves. The others drop their forces.
    static std::vector<RigidBody*> MovingBodies() {
        std::vector<RigidBody*> moving;
        RigidBody::AllEnabled().ForEach([&](RigidBody& body) {
            if (!body.kinematic && moving.size() < kCapacity) {
                moving.push_back(&body);
            } else {
                body.push = body.twist = {};
            }
        });
        return moving;
    }

    bool Empty() const { return bodies.empty(); }

    /// Returns the contacts that began.
    std::vector<Touch> Step(const std::vector<RigidBody*>& moving) {
        // A joint is made anew each step from its rest pose, so that a body made anew never leaves one dangling.
        DropJoints();
        MatchBodies(moving);
        MatchObstacles();
        MatchJoints();
        // The order of its free handles would let one battle's debris steer the next one's.
        if (Empty()) broadphase.resetPool(&dispatcher);
        world.stepSimulation(Time::kPhysicsSeconds, 0);

        std::vector<SimulatedBody*> parentsFirst;
        for (const auto& [id, body] : bodies) parentsFirst.push_back(body.get());
        std::ranges::stable_sort(parentsFirst, {}, &SimulatedBody::Depth);
        for (SimulatedBody* body : parentsFirst) body->Write();
        return NewTouches();
    }

private:
    void MatchBodies(const std::vector<RigidBody*>& moving) {
        std::vector<int> ids;
        for (const RigidBody* owner : moving) ids.push_back(owner->InstanceId());
        std::ranges::sort(ids);
        if (std::erase_if(bodies, [&](const auto& entry) { return !std::ranges::binary_search(ids, entry.first); })) {
            for (const auto& [id, body] : bodies) body->Wake();
        }

        std::vector<SolidPart> parts;
        for (RigidBody* owner : moving) {
            SimulatedBody::FindParts(*owner, parts);
            auto& body = bodies[owner->InstanceId()];
            if (body && body->Parts() == parts && body->Read()) continue;
            body.reset();
            body = std::make_unique<SimulatedBody>(world, *owner, parts);
            body->Read();
        }
    }

    void DropJoints() {
        for (const auto& joint : joints) world.removeConstraint(joint.get());
        joints.clear();
    }

    void MatchJoints() {
        CharacterJoint::AllEnabled().ForEach([&](CharacterJoint& joint) {
            const Ref<RigidBody> own = joint.GetComponent<RigidBody>();
            const Ref<RigidBody> connected = joint.ConnectedBody();
            if (!own || !connected) return;
            const auto a = bodies.find(own->InstanceId()), b = bodies.find(connected->InstanceId());
            if (a == bodies.end() || b == bodies.end()) return;

            const Transform& parent = *connected->GetTransform();
            const Vec3 pivot = joint.GetTransform()->Position();
            const btTransform inA =
                a->second->Solid().getWorldTransform().inverse() * ToBullet(pivot, joint.GetTransform()->Rotation());
            const btTransform inB =
                b->second->Solid().getWorldTransform().inverse() *
                ToBullet(parent.TransformPoint(joint.restPosition), parent.Rotation() * joint.restRotation);
            auto& made = joints.emplace_back(
                std::make_unique<btConeTwistConstraint>(a->second->Solid(), b->second->Solid(), inA, inB));
            made->setLimit(joint.swing * kDegToRad, joint.swing * kDegToRad, joint.twist * kDegToRad);
            world.addConstraint(made.get(), true);
        });
    }

    void MatchObstacles() {
        std::vector<Extent> reaches;
        std::vector<int> carried;
        for (const auto& [id, body] : bodies) {
            if (!body->Parts().empty()) reaches.push_back(body->Reach());
            for (const SolidPart& part : body->Parts()) carried.push_back(part.collider->InstanceId());
        }
        std::ranges::sort(carried);

        for (auto& [id, obstacle] : obstacles) obstacle->wanted = false;
        if (!reaches.empty()) {
            Extent whole = reaches.front();
            for (const Extent& reach : reaches) whole = whole.Joined(reach);
            Collider::AllEnabled().ForEach([&](Collider& collider) {
                const Shape& shape = collider.WorldShape();
                if (collider.IsTrigger() || !shape.Exists() || !shape.Bounds().Touches(whole)) return;
                if (std::ranges::binary_search(carried, collider.InstanceId())) return;
                if (std::ranges::any_of(reaches, [&](const Extent& reach) { return reach.Touches(shape.Bounds()); })) {
                    MatchObstacle(collider);
                }
            });
        }
        std::erase_if(obstacles, [this](const auto& entry) {
            if (!entry.second->wanted) WakeAround(entry.second->bounds);
            return !entry.second->wanted;
        });
    }

    void MatchObstacle(Collider& collider) {
        if (obstacles.size() == kCapacity && !obstacles.contains(collider.InstanceId())) return;
        const Shape& shape = collider.WorldShape();
        const btTransform placement = ToBullet(shape.Center(), shape.Rotation());
        auto& obstacle = obstacles[collider.InstanceId()];
        if (!obstacle || obstacle->part.solid != shape.Solid()) {
            obstacle.reset();
            obstacle = std::make_unique<Obstacle>(world, collider);
            WakeAround(shape.Bounds());
        } else if (!(obstacle->object.getWorldTransform() == placement)) {
            obstacle->object.setWorldTransform(placement);
            world.updateSingleAabb(&obstacle->object);
            WakeAround(obstacle->bounds.Joined(shape.Bounds()));
        }
        obstacle->bounds = shape.Bounds();
        obstacle->wanted = true;
    }

    void WakeAround(const Extent& place) {
        for (const auto& [id, body] : bodies) {
            if (body->Asleep() && body->Reach().Touches(place)) body->Wake();
        }
    }

    std::vector<Touch> NewTouches() {
        std::vector<Touch> begun;
        std::vector<std::pair<int, int>> now;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            for (int j = 0; j < manifold.getNumContacts(); ++j) {
                const btManifoldPoint& point = manifold.getContactPoint(j);
                if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;

                const Party a = PartyOf(*manifold.getBody0(), point.m_index0);
                const Party b = PartyOf(*manifold.getBody1(), point.m_index1);
                const std::pair<int, int> pair = std::minmax({a.collider->InstanceId(), b.collider->InstanceId()});
                if (!std::ranges::binary_search(touching, pair) && std::ranges::count(now, pair) == 0) {
                    begun.push_back(
                        {a, b, FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
                }
                now.push_back(pair);
                break;
            }
        }
        std::ranges::sort(now);
        touching = std::move(now);
        return begun;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    // The tree broad phase orders its nodes by address; this one does not.
    SweepAndPrune broadphase{ToBullet(-kWorldCorner), ToBullet(kWorldCorner), 2 * kCapacity + 1, nullptr, true};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::map<int, std::unique_ptr<SimulatedBody>> bodies;
    std::map<int, std::unique_ptr<Obstacle>> obstacles;
    std::vector<std::unique_ptr<btConeTwistConstraint>> joints;
    /// The colliders' instance ids, sorted.
    std::vector<std::pair<int, int>> touching;
};

void Physics::Step() {
    static std::unique_ptr<Simulation> simulation;
    const auto moving = Simulation::MovingBodies();
    if (moving.empty() && (!simulation || simulation->Empty())) return;
    if (!simulation) simulation = std::make_unique<Simulation>();

    for (const Touch& touch : simulation->Step(moving)) {
        Report(touch.a, touch.b, touch.point, touch.normalOnB);
        Report(touch.b, touch.a, touch.point, -touch.normalOnB);
    }
}

}  // namespace engine
