/*
 * Collects what the game asks of a body between two physics steps. Calls for force and torque only
 * add to sums, so those of different modes can be mixed in any order, and nothing here moves the
 * node. `SimulatedBody` takes the sums and velocities before a step and writes the new velocities
 * back after it.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace engine {

void RigidBody::Constraints::Describe(Schema<Constraints>& schema) {
    schema.Field("x", &Constraints::x)
        .Field("y", &Constraints::y)
        .Field("z", &Constraints::z)
        .Field("pitch", &Constraints::pitch)
        .Field("yaw", &Constraints::yaw)
        .Field("roll", &Constraints::roll);
}

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.Field("mass", &RigidBody::mass)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("gravity", &RigidBody::gravity)
        .Field("gravityScale", &RigidBody::gravityScale)
        .Field("kinematic", &RigidBody::kinematic)
        .Field("freeze", &RigidBody::freeze)
        .Field("maxAngularVelocity", &RigidBody::maxAngularVelocity);
}

void RigidBody::Push::Add(Vec3 amount, ForceMode mode) {
    // With a step of 0.02 s, a `Force` of 50 adds 1 to `impulse`, which is divided by the mass
    // later; an `Acceleration` of 50 adds 1 to `velocityChange`, which is not.
    const bool lasts = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool byMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    (byMass ? impulse : velocityChange) += amount * (lasts ? Time::kPhysicsSeconds : 1);
}

void RigidBody::SetKinematic(bool value) {
    kinematic = value;
    if (kinematic) velocity = angularVelocity = kZero;
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    push.Add(force, mode);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    twist.Add(torque, mode);
}

void RigidBody::AddLocalTorque(Vec3 torque, ForceMode mode) {
    // Turned into world space now, so a turn of the node before the step no longer changes it.
    twist.Add(GetTransform()->TransformDirection(torque), mode);
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float lift, ForceMode mode) {
    const Ref<Collider> collider = GetComponentInChildren<Collider>();
    const Extent box = collider ? collider->Bounds() : Extent::Around(GetTransform()->Position(), kZero);
    // A center inside the box is its own nearest point, at distance 0, and gives the full force.
    const Vec3 nearest{Clamp(center.x, box.low.x, box.high.x), Clamp(center.y, box.low.y, box.high.y),
                       Clamp(center.z, box.low.z, box.high.z)};
    // With `radius` 4 and the box 1 away, the share is 0.75.
    const float share = radius > 0 ? Clamp01(1 - Distance(center, nearest) / radius) : 1;
    // A blast in the very middle of the box without lift has no direction and pushes straight up.
    const Vec3 away = (box.Center() - center + kUp * lift).Normalized();
    push.Add((away == kZero ? kUp : away) * (force * share), mode);
}

ActiveList<RigidBody>& RigidBody::AllEnabled() {
    static ActiveList<RigidBody> bodies;
    return bodies;
}

void RigidBody::OnEnable() {
    AllEnabled().Add(this);
}

void RigidBody::OnDisable() {
    AllEnabled().Remove(this);
    velocity = angularVelocity = kZero;
    // Otherwise pushes gathered before the disabling would act once the body is enabled again.
    push = twist = {};
}

}  // namespace engine
