#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class NavAgent;
class Text;
}  // namespace engine

/// Puts the engine's libraries to work together: a figure patrols, and a click shoots through the crosshair.
class Showcase : public engine::Component {
public:
    static void Describe(engine::Schema<Showcase>& schema);

    void Update() override;

private:
    void OnStride() { ++strides; }
    void TurnBack();
    void Shoot(engine::Vec2 screenPoint);

    engine::Ref<engine::NavAgent> walker;
    std::vector<engine::Vec3> route;
    engine::Ref<engine::Transform> crosshair;
    engine::Ref<engine::Object> sparks;
    engine::Ref<engine::Object> piece;
    engine::Ref<engine::Text> status;

    // Declared too, so that the driver can read them.
    int leg = 0;
    int strides = 0;
    std::string lastHit;
};
