/*
 * Ties a body to the nearest one above it and records the pose it rests in. Start measures that
 * pose relative to the connected body, while OnEnable and OnDisable only keep the shared list of
 * joints.
 */
#include "engine/physics/character_joint.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace engine {

void CharacterJoint::Describe(Schema<CharacterJoint>& schema) {
    schema.Field("swing", &CharacterJoint::swing).Field("twist", &CharacterJoint::twist);
}

ActiveList<CharacterJoint>& CharacterJoint::AllEnabled() {
    static ActiveList<CharacterJoint> joints;
    return joints;
}

Ref<RigidBody> CharacterJoint::ConnectedBody() const {
    // Begins at the parent, so the node's own body is never the match.
    for (Ref<Transform> node = GetTransform()->Parent(); node; node = node->Parent()) {
        if (const Ref<RigidBody> body = node->GetComponent<RigidBody>()) return body;
    }
    return nullptr;
}

void CharacterJoint::Start() {
    const Ref<RigidBody> connected = ConnectedBody();
    if (!connected) return;
    const Quat parentTurn = connected->GetTransform()->Rotation();
    // With the connected body turned 90 degrees about y and this node 120, the rest turn is 30
    // about y.
    restRotation = (parentTurn.Inverse() * GetTransform()->Rotation()).Normalized();
    restPosition = connected->GetTransform()->InverseTransformPoint(GetTransform()->Position());
}

void CharacterJoint::OnEnable() {
    AllEnabled().Add(this);
}

void CharacterJoint::OnDisable() {
    AllEnabled().Remove(this);
}

}  // namespace engine
