/*
 * Exposes the fields of `ChallengeData` to the engine's schema under fixed names, so a template
 * can fill them; each string must match the name the template uses.
 */
#include "target_practice/menus/challenge_data.h"

#include "engine/scene/schema.h"

void ChallengeData::Describe(engine::Schema<ChallengeData>& schema) {
    schema.Field("constraintType", &ChallengeData::constraintType)
        .Field("ConstraintValue", &ChallengeData::ConstraintValue)
        .Field("CopperScore", &ChallengeData::CopperScore)
        .Field("SilverScore", &ChallengeData::SilverScore)
        .Field("GoldScore", &ChallengeData::GoldScore)
        .Field("DefaultPlayerPos", &ChallengeData::DefaultPlayerPos);
}
