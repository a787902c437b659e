#pragma once

#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

/// A spent case: thrown from the gun, it tumbles for half a second and goes back to its pool.
class GunShellController : public engine::Component {
public:
    static inline float shelloutForce = 25;

    static void Describe(engine::Schema<GunShellController>& schema);

    /// The case leaves along the port's forward axis or, when disorderly, roughly to the world's right.
    static void SpawnFromWeapon(engine::Ref<engine::Transform> shellOuter, engine::Ref<engine::Object> shellObj,
                                bool isDisorderly = false);

    void Configure(engine::Vec3 outForce);
    void AddTorque(float value);
    /// Schedules the return, and the sound of the case landing.
    void RemoveShell();
    void ReturnObjToPool();

private:
    /// On a node below this one.
    engine::Ref<engine::RigidBody> shellRigi;
};
