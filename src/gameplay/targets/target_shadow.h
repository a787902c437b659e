#pragma once

#include "engine/scene/scene.h"

/// Keeps a shadow lying as it first lay, however its target turns.
class TargetShadow : public engine::Component {
public:
    void Start() override { original_Rot = GetTransform()->Rotation(); }
    void LateUpdate() override { GetTransform()->SetRotation(original_Rot); }

private:
    engine::Quat original_Rot;
};
