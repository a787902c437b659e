#pragma once

#include "engine/core/math.h"
#include "engine/scene/active_list.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

/// Holds the moving body of its node to the nearest moving body above it, at the node's origin, as a shoulder or a
/// knee would: the node may swing out of the pose it was created in by `swing` degrees and twist about its x axis by
/// `twist` degrees. It acts only while both bodies move; a kinematic body stays where it is put, and one that follows
/// an animation carries its limb along.
class CharacterJoint : public Component {
public:
    static void Describe(Schema<CharacterJoint>& schema);

    /// Takes the rest pose: by then every node above has its body.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static ActiveList<CharacterJoint>& AllEnabled();

    /// The nearest body above the node; null for none.
    Ref<RigidBody> ConnectedBody() const;

private:
    friend class Simulation;

    float swing = 35;
    float twist = 20;
    /// The node's place (in the connected node's own space) and turn (against the connected node's) when the joint
    /// was made.
    Vec3 restPosition;
    Quat restRotation;
};

}  // namespace engine
