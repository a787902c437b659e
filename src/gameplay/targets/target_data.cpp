/*
 * Registers the fields of a target's root component with the engine's schema in two levels:
 * TargetData adds its shape as one field, and TargetShapeData lists what that shape holds.
 */
#include "gameplay/targets/target_data.h"

#include "engine/scene/scene.h"
#include "gameplay/targets/animation_player.h"

void TargetShapeData::Describe(engine::Schema<TargetShapeData>& schema) {
    schema.Field("center", &TargetShapeData::center)
        .Field("HitDeathNode", &TargetShapeData::HitDeathNode)
        .Field("EventNodeName", &TargetShapeData::EventNodeName)
        .Field("aniPlayer", &TargetShapeData::aniPlayer);
}

void TargetData::Describe(engine::Schema<TargetData>& schema) {
    schema.Field("shape", &TargetData::shape).Field("TargetScoreAreaGroupID", &TargetData::TargetScoreAreaGroupID);
}
