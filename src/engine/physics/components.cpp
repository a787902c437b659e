/*
 * Registers the concrete physics components in one call; Collider itself is abstract and is
 * represented by its four shapes.
 */
#include "engine/physics/components.h"

#include "engine/physics/character_joint.h"
#include "engine/physics/cloth.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace engine {

void RegisterPhysicsComponents() {
    RegisterComponents<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, RigidBody, Cloth, CharacterJoint>();
}

}  // namespace engine
