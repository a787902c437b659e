#pragma once

#include "engine/physics/rigid_body.h"

/// Replaces its object by a copy of `parts` when it strikes something hard enough. The pieces fly on as it flew, with
/// its look in their second material, and then vanish one by one.
class Fracture : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<Fracture>& schema);

    void OnContact(const engine::Contact& contact) override;

private:
    void Release(engine::Object& piece, engine::Vec3 velocity) const;

    /// The pieces are its children.
    engine::Ref<engine::Object> parts;

    engine::Ref<engine::Object> breakable;
};
