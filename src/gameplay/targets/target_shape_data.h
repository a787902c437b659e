#pragma once

#include "engine/scene/component.h"

class AnimationPlayer;

/// The nodes of a target's template that the game needs to know. Each may be left out.
struct TargetShapeData {
    static void Describe(engine::Schema<TargetShapeData>& schema);

    engine::Ref<engine::Transform> center;
    /// Plays the row's `Hit` and `Death` clips.
    engine::Ref<engine::Object> HitDeathNode;
    /// Plays the row's control clip, which moves the target about.
    engine::Ref<engine::Object> EventNodeName;
    engine::Ref<AnimationPlayer> aniPlayer;
};
