#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
}

class ArrowObject;

/// The mount on which the next projectile waits, whatever weapon is shown.
class Bow : public engine::Component {
public:
    static void Describe(engine::Schema<Bow>& schema);

    /// Infinite for a projectile that does not move.
    static float GetTotalFlightTime(engine::Vec3 start, engine::Vec3 dest, float velocity);

    engine::Ref<engine::Transform> trans_CrossFire() const { return mTransCrossHair; }
    /// The player of the descendant "anim_node".
    engine::Ref<engine::ClipPlayer> animNode() const;

    engine::Ref<engine::Transform> mTransCrossHair;
    engine::Ref<ArrowObject> arrowObj;
};
