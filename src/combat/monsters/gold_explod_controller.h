#pragma once

#include "engine/scene/component.h"

/// Lowers what a burst of gold lands on to the ground, wherever the burst was placed.
class GoldExplodController : public engine::Component {
public:
    static void Describe(engine::Schema<GoldExplodController>& schema);

    void Start() override;

private:
    engine::Ref<engine::Transform> goldCollison;
};
