#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

/// Puts the main camera where this node stands for as long as it is enabled, for a screen that shows models at fixed
/// places. Poses may nest: each gives back what it found.
class CameraPose : public engine::Component {
public:
    static void Describe(engine::Schema<CameraPose>& schema);

    float FieldOfView() const { return fieldOfView; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    struct Pose {
        engine::Vec3 position;
        engine::Quat rotation;
        float fieldOfView = 0;
    };

    void Apply(const Pose& pose) const;

    float fieldOfView = 60;

    engine::Ref<engine::Camera> camera;
    Pose found;
};
