#pragma once

#include "engine/scene/component.h"
#include "gameplay/targets/target_shape_data.h"

/// Stands on the root of every target's template.
class TargetData : public engine::Component {
public:
    static void Describe(engine::Schema<TargetData>& schema);

    TargetShapeData shape;
    /// The group of the score table that gives its rings' scores.
    int TargetScoreAreaGroupID = 1;
};
