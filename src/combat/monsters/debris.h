#pragma once

#include "engine/scene/component.h"

/// Stands on a model's "Pieces", which is switched off while the model is whole. When it is switched on, each piece
/// gets a body and a box to fit its mesh, and springs away from the others; they shrink away before the model is
/// hidden.
class Debris : public engine::Component {
public:
    static void Describe(engine::Schema<Debris>& schema);

    void OnCreate() override;

private:
    /// Switched off as the pieces appear: the joints, with the hit colliders and effects that they carry.
    engine::Ref<engine::Object> replaces;
    float gravityScale = 5;
};
