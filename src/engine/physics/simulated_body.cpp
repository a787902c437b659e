/*
 * Keeps one Bullet body in step with a `RigidBody` and its node. The constructor joins the parts
 * into one shape and enters the body in the world, and the destructor takes it out. Before a step,
 * `Read` passes on the pose, settings, velocities and gathered pushes; after it, `Write` brings
 * back the velocities and the motion. `nodeMatrix` and `placement` hold the state on which both
 * sides last agreed, and so show whether either has moved since.
 */
#include "engine/physics/simulated_body.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Keeps the mass above 0, which Bullet would take for a body that never moves, and the total
// volume in `CenterOfMass` above 0 for flat parts.
constexpr float kLightest = 1e-4f;
constexpr float kStandInRadius = 0.5f;
constexpr float kSleepSpeed = 0.15f, kSleepSpin = 0.3f;
/// A part that strays further within its body has been moved on purpose.
constexpr float kPartTolerance = 0.01f;

// A node's own colliders come before those below it. The order matters: the first part gives the
// body its friction, its bounce and the axes of its placement.
void AppendParts(const Object& node, std::vector<SolidPart>& parts) {
    for (const auto& component : node.ComponentList()) {
        auto* collider = component->Running() ? dynamic_cast<Collider*>(component.get()) : nullptr;
        if (collider && !collider->IsTrigger() && collider->WorldShape().Exists()) {
            // The copied pointer keeps the solid alive when the collider replaces it, and
            // comparing parts by it reveals the replacement.
            parts.push_back({collider, collider->WorldShape().Solid(true)});
        }
    }
    for (const Transform* child : node.GetTransform()->ChildList()) {
        if (child->Node().ActiveSelf() && !child->GetComponent<RigidBody>()) AppendParts(child->Node(), parts);
    }
}

btTransform PlacementOf(const SolidPart& part) {
    const Shape& shape = part.collider->WorldShape();
    return ToBullet(shape.Center(), shape.Rotation());
}

// Weighs each part by the volume of its world box: volumes of 1 at x = 0 and 3 at x = 4 put the
// center at x = 3.
Vec3 CenterOfMass(const std::vector<SolidPart>& parts) {
    Vec3 sum;
    float total = 0;
    for (const SolidPart& part : parts) {
        const Extent box = part.collider->Bounds();
        const float volume = box.Size().x * box.Size().y * box.Size().z + kLightest;
        sum += box.Center() * volume;
        total += volume;
    }
    return sum / total;
}

btVector3 Freedom(bool x, bool y, bool z) {
    // Bullet multiplies by these factors, so a frozen axis is 0 and a free one 1.
    return btVector3(!x, !y, !z);
}

/// A turn in world space, as the children of `parent` see it: a mirrored parent reverses it.
Quat InSpaceOf(const Ref<Transform>& parent, Quat turn) {
    const auto pose = parent ? NodePose::Of(parent->LocalToWorld()) : std::nullopt;
    if (!pose) return turn;
    const Quat local = pose->rotation.Inverse() * turn * pose->rotation;
    // Mirroring in x keeps turns about x and reverses those about y and z.
    return pose->scale.x < 0 ? Quat{local.x, -local.y, -local.z, local.w} : local;
}

}  // namespace

void SimulatedBody::FindParts(const RigidBody& owner, std::vector<SolidPart>& parts) {
    parts.clear();
    AppendParts(*owner.GetObject(), parts);
}

SimulatedBody::SimulatedBody(btDiscreteDynamicsWorld& world, RigidBody& component, std::vector<SolidPart> solidParts)
    : world(world), owner(&component), parts(std::move(solidParts)) {
    if (parts.empty()) {
        combined = std::make_unique<btSphereShape>(kStandInRadius);
    } else if (parts.size() > 1) {
        // Must come before the loop, as `Placement` uses it. A single part needs no offset, since
        // its own center serves as the center of mass.
        massOffset = FromBullet(PlacementOf(parts.front()).invXform(ToBullet(CenterOfMass(parts))));
        auto compound = std::make_unique<btCompoundShape>(false);
        for (const SolidPart& part : parts) {
            // Bullet takes a shape's origin for the center of mass, so the parts are placed
            // relative to that point.
            compound->addChildShape(Placement().inverseTimes(PlacementOf(part)), part.solid.get());
        }
        combined = std::move(compound);
    }
    body.setCollisionShape(combined ? combined.get() : parts.front().solid.get());
    body.setUserPointer(this);
    // Otherwise adding the body to the world would replace the gravity set by `ReadSettings`.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.setSleepingThresholds(kSleepSpeed, kSleepSpin);

    if (!parts.empty()) {
        body.setFriction(parts.front().collider->Friction());
        body.setRestitution(parts.front().collider->Bounciness());
        // A small, fast piece would pass through a thin floor between two steps.
        btVector3 low, high;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
        const float thickness = (high - low)[(high - low).minAxis()];
        // A part 0.2 thick is swept as a sphere of radius 0.05 once it moves more than 0.1 in a
        // step.
        body.setCcdMotionThreshold(thickness / 2);
        body.setCcdSweptSphereRadius(thickness / 4);
    }

    for (Ref<Transform> node = owner->GetTransform(); node; node = node->Parent()) ++depth;
    nodeMatrix = owner->GetTransform()->LocalToWorld();
    placement = Placement();
    // Must precede `addRigidBody`: the body starts with mass 0, and Bullet would file it as
    // static. `mass` is still 0 here too, so the early return cannot apply.
    ReadSettings();
    body.setCenterOfMassTransform(placement);
    // Without colliders the body collides with nothing; its sphere only supplies the inertia.
    world.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, parts.empty() ? 0 : btBroadphaseProxy::AllFilter);
}

SimulatedBody::~SimulatedBody() {
    // The world holds a bare pointer, so the body must leave before it and its shape are
    // destroyed.
    world.removeRigidBody(&body);
}

btTransform SimulatedBody::Placement() const {
    if (!parts.empty()) return PlacementOf(parts.front()) * ToBullet(massOffset, {});
    const Transform& node = *owner->GetTransform();
    return ToBullet(node.Position(), node.Rotation());
}

bool SimulatedBody::Read() {
    const btTransform now = Placement();
    if (parts.size() > 1) {
        const auto& compound = static_cast<const btCompoundShape&>(*combined);
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            const btVector3 expected = now * compound.getChildTransform(i).getOrigin();
            // Leaving before `ReadMotion` keeps the gathered pushes in the owner, where a body
            // made anew finds them. Only the parts' centers are compared, not their rotations.
            if (expected.distance(PlacementOf(parts[i]).getOrigin()) > kPartTolerance) return false;
        }
    }
    // The matrix shows a moved node, the distance a first collider moved within its node.
    if (!(owner->GetTransform()->LocalToWorld() == nodeMatrix) ||
        now.getOrigin().distance(placement.getOrigin()) > kPartTolerance) {
        nodeMatrix = owner->GetTransform()->LocalToWorld();
        placement = now;
        body.setCenterOfMassTransform(placement);
        Wake();
    }
    // Needed before `ReadMotion`, which uses the mass, inertia and frozen axes.
    ReadSettings();
    ReadMotion();
    return true;
}

void SimulatedBody::ReadSettings() {
    const float newMass = std::max(owner->mass, kLightest);
    const btVector3 gravity = ToBullet(owner->gravity ? Physics::kGravity * owner->gravityScale : kZero);
    // Returning without a change also lets a sleeping body sleep on.
    if (newMass == mass && gravity == body.getGravity() && owner->freeze == constraints) return;

    mass = newMass;
    constraints = owner->freeze;
    btVector3 inertia;
    body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    body.setGravity(gravity);
    body.setLinearFactor(Freedom(constraints.x, constraints.y, constraints.z));
    body.setAngularFactor(Freedom(constraints.pitch, constraints.yaw, constraints.roll));
    Wake();
}

void SimulatedBody::ReadMotion() {
    // Taking the sums empties them, so each push acts in one step only.
    const RigidBody::Push push = std::exchange(owner->push, {}), twist = std::exchange(owner->twist, {});
    btVector3 velocity = ToBullet(owner->velocity + push.velocityChange + push.impulse / mass);
    btVector3 spin = ToBullet(owner->angularVelocity + twist.velocityChange) +
                     body.getInvInertiaTensorWorld() * ToBullet(twist.impulse);
    // A NaN or infinity in any component spoils the sum, and both velocities are then dropped
    // before they reach the solver.
    if (!std::isfinite(velocity.length2() + spin.length2())) velocity = spin = ToBullet(kZero);
    // Compared before drag is applied: untouched velocities still equal those `Write` copied from
    // the solver, so a resting body is not woken.
    if (velocity != body.getLinearVelocity() || spin != body.getAngularVelocity()) Wake();

    // A drag of 0.5 at a step of 0.02 s leaves 0.99 of the speed. The clamp makes a huge drag stop
    // the body instead of reversing it.
    velocity *= body.getLinearFactor() * Clamp01(1 - owner->drag * Time::kPhysicsSeconds);
    spin *= body.getAngularFactor() * Clamp01(1 - owner->angularDrag * Time::kPhysicsSeconds);
    if (const float limit = std::max(owner->maxAngularVelocity, 0.0f); spin.length() > limit) {
        // Scales the whole vector, which keeps the axis of the spin.
        spin *= limit / spin.length();
    }
    body.setLinearVelocity(velocity);
    body.setAngularVelocity(spin);
    velocityBefore = FromBullet(velocity);
}

void SimulatedBody::Write() {
    owner->velocity = FromBullet(body.getLinearVelocity());
    owner->angularVelocity = FromBullet(body.getAngularVelocity());
    Transform& node = *owner->GetTransform();
    if (body.getWorldTransform() == placement && node.LocalToWorld() == nodeMatrix) return;

    // Measured from where the node stands now, since a body above it may just have carried it along.
    const btTransform motion = body.getWorldTransform() * Placement().inverse();
    // The motion turns about the center of mass, so a node that lies off it is carried around as
    // well.
    const Vec3 position = FromBullet(motion * ToBullet(node.Position()));
    const Quat turn = InSpaceOf(node.Parent(), FromBullet(motion.getRotation()));
    node.SetLocalRotation((turn * node.LocalRotation()).Normalized());
    node.SetPosition(position);
    // Read back after setting, so that the exact comparison in `Read` does not take this move for
    // one by the game.
    nodeMatrix = node.LocalToWorld();
    placement = body.getWorldTransform();
}

Ref<Collider> SimulatedBody::ColliderAt(int index) const {
    // A body of one part is no compound, so the solver's index says nothing about it. There must
    // be at least one part.
    return parts[parts.size() > 1 ? Clamp(index, 0, static_cast<int>(parts.size()) - 1) : 0].collider;
}

Extent SimulatedBody::Reach() const {
    constexpr float kMargin = 0.25f;
    btVector3 low, high;
    body.getAabb(low, high);
    // Uses the velocity from the last `Read`: at 10 per second and a step of 0.02 s, the box grows
    // by 0.25 + 0.2 = 0.45.
    return Extent{FromBullet(low), FromBullet(high)}.Grown(kMargin + velocityBefore.Length() * Time::kPhysicsSeconds);
}

}  // namespace engine
