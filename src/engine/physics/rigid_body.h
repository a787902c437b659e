#pragma once

#include "engine/scene/active_list.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

enum class ForceMode {
    /// Acts for one physics step.
    Force,
    Impulse,
    /// As `Force` and `Impulse`, whatever the mass.
    Acceleration,
    VelocityChange,
};

/// Two colliders have begun to touch, and at least one belongs to a moving body.
struct Contact {
    Ref<Collider> own, other;
    /// The normal points from the other collider to the own.
    Vec3 point, normal;
    /// Of the own body just before; its `Velocity` already shows the rebound.
    Vec3 velocity;
};

/// For a component that wants to hear of contacts, on the node of the collider or of its moving body.
class ContactListener {
public:
    virtual void OnContact(const Contact& contact) = 0;

protected:
    ~ContactListener() = default;
};

/// Lets physics move its node. Its solid is the enabled colliders of that node and of those below it that have no
/// body of their own. Setting the node's pose moves the body there.
///
/// Forces, impulses and torques are gathered and act in the next physics step, on top of any velocity set before
/// then; a body that is kinematic by then drops them. Vectors are in world space and angles in radians.
class RigidBody : public Component {
public:
    /// World axes along or about which the body may not move.
    struct Constraints {
        static void Describe(Schema<Constraints>& schema);
        bool operator==(const Constraints&) const = default;

        bool x = false, y = false, z = false;
        bool pitch = false, yaw = false, roll = false;
    };

    static void Describe(Schema<RigidBody>& schema);

    float Mass() const { return mass; }
    void SetMass(float value) { mass = value; }
    /// A kinematic body stays where it is put, and others meet it as they meet a wall.
    bool IsKinematic() const { return kinematic; }
    /// Becoming kinematic stops it.
    void SetKinematic(bool value);
    bool UsesGravity() const { return gravity; }
    void SetUseGravity(bool value) { gravity = value; }
    void SetGravityScale(float value) { gravityScale = value; }
    Constraints GetConstraints() const { return freeze; }
    void SetConstraints(Constraints value) { freeze = value; }

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value) { velocity = value; }
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 value) { angularVelocity = value; }
    float MaxAngularVelocity() const { return maxAngularVelocity; }
    void SetMaxAngularVelocity(float value) { maxAngularVelocity = value; }

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// About the node's own axes.
    void AddLocalTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`, fading to nothing at `radius` from the body's box (0: no fading). `lift` lowers
    /// the point that the push seems to come from.
    void AddExplosionForce(float force, Vec3 center, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

    static ActiveList<RigidBody>& AllEnabled();

    void OnEnable() override;
    /// Stops it, so that a pooled body comes back at rest.
    void OnDisable() override;

private:
    friend class SimulatedBody;
    friend class Simulation;

    /// What is gathered for the next physics step, along or about the axes.
    struct Push {
        void Add(Vec3 amount, ForceMode mode);
        bool operator==(const Push&) const = default;

        Vec3 impulse, velocityChange;
    };

    float mass = 1;
    /// The shares of the two velocities lost in a second, roughly.
    float drag = 0, angularDrag = 0.05f;
    bool gravity = true;
    /// Things that are modelled larger than life need more, or they seem to float.
    float gravityScale = 1;
    bool kinematic = false;
    Constraints freeze;
    float maxAngularVelocity = 7;

    Vec3 velocity, angularVelocity;
    Push push, twist;
};

}  // namespace engine
