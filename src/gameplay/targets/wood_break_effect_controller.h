#pragma once

#include "engine/scene/component.h"
#include "gameplay/targets/scatter.h"

/// A burst of splinters, its object's children, that is gone after two seconds.
class WoodBreakEffectController : public engine::Component {
public:
    /// Makes one and sets it off.
    static void WoodBreakEffect(float defaultForce, engine::Vec3 pos, float woodScale);

    void Explode(float force);
    void DestoryGO();

    void OnCreate() override;

private:
    Pieces splinters;
};
