#pragma once

// For this library's sources alone.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// A collider as the solver holds it.
struct SolidPart {
    bool operator==(const SolidPart& other) const { return solid == other.solid; }

    Ref<Collider> collider;
    std::shared_ptr<btCollisionShape> solid;
};

/// The solver's side of a moving `RigidBody`, for one set of colliders. It is in `world` as long as it lives.
class SimulatedBody {
public:
    /// The colliders that make up the body at this moment.
    static void FindParts(const RigidBody& owner, std::vector<SolidPart>& parts);

    SimulatedBody(btDiscreteDynamicsWorld& world, RigidBody& owner, std::vector<SolidPart> parts);
    ~SimulatedBody();

    /// Takes over what the game did since the last step. False when a part has moved within the body, which must
    /// then be made anew.
    bool Read();
    /// Hands the step's motion to the node.
    void Write();
    void Wake() { body.activate(); }
    bool Asleep() const { return !body.isActive(); }

    const Ref<RigidBody>& Owner() const { return owner; }
    btRigidBody& Solid() { return body; }
    const std::vector<SolidPart>& Parts() const { return parts; }
    /// The part with the solver's child index.
    Ref<Collider> ColliderAt(int index) const;
    /// All that it can touch in the coming step.
    Extent Reach() const;
    /// Of the node in its tree.
    int Depth() const { return depth; }
    Vec3 VelocityBefore() const { return velocityBefore; }

private:
    /// The centre of mass, turned as the first part is.
    btTransform Placement() const;
    void ReadSettings();
    void ReadMotion();

    btDiscreteDynamicsWorld& world;
    Ref<RigidBody> owner;
    std::vector<SolidPart> parts;
    std::unique_ptr<btCollisionShape> combined;
    /// From the first part's centre to the centre of mass, along that part's axes.
    Vec3 massOffset;
    btRigidBody body{0, nullptr, nullptr};
    int depth = 0;

    float mass = 0;
    RigidBody::Constraints constraints;
    /// The node's matrix and the body's placement when they last agreed.
    Affine nodeMatrix;
    btTransform placement;
    Vec3 velocityBefore;
};

}  // namespace engine
