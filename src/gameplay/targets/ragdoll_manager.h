#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Collider;
class RigidBody;
}  // namespace engine

/// Marks a collider of one bone of a ragdoll with that bone's place in the manager's list.
class RagdollBodyPart : public engine::Component {
public:
    static void Describe(engine::Schema<RagdollBodyPart>& schema);

    int bone = 0;
};

/// The bones of a figure that can fall, each a body with its colliders and a joint to the bone above. While the
/// animator leads, the bones are kinematic and their colliders follow the clips; once the ragdoll starts, the
/// animator stops and the bodies fall.
class RagdollManager : public engine::Component {
public:
    enum class State { Animated, Ragdolled, BlendToAnim };

    static void Describe(engine::Schema<RagdollManager>& schema);

    void OnCreate() override;

    /// Hands the figure to physics, pushing the one bone with `force` for one physics step. A second call only
    /// pushes.
    void StartRagdoll(int boneIndex, engine::Vec3 force);
    /// Gives the figure back to its animator, from the pose where it lies.
    void BlendToAnimation();

    /// The bone of a collider's marker; -1 for a collider that has none.
    static int BoneOf(const engine::Collider& collider);

    bool IsFullRagdoll() const { return state == State::Ragdolled; }
    State CurrentState() const { return state; }
    engine::Ref<engine::Animator> GetAnimator() const;
    const std::vector<engine::Ref<engine::RigidBody>>& Bones() const { return bones; }

    /// The ragdoll took over; it lies still again under its animator; it begins to go back.
    std::function<void()> OnHit, OnLast, OnStartTransition;

private:
    void SetLed(bool animated);

    std::vector<engine::Ref<engine::RigidBody>> bones;
    State state = State::Animated;
};
