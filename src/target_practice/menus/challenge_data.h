#pragma once

#include "data/records/table_rows.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

/// A level's rules and medal scores, set in a template.
class ChallengeData : public engine::Component {
public:
    static void Describe(engine::Schema<ChallengeData>& schema);

    Enum_ConstraintType constraintType = Enum_ConstraintType::Count;
    int ConstraintValue = 0;
    int CopperScore = 0, SilverScore = 0, GoldScore = 0;
    engine::Vec3 DefaultPlayerPos;
};
