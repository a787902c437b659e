#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/shooting/shoot_status.h"

namespace engine {
class ClipPlayer;
class SpriteRenderer;
}  // namespace engine

/// The crosshair of rifles and shotguns: a small model before the eye, with the clips "idle", "pull", "shoot" and
/// "hit".
class CrosshairObject : public engine::Component {
public:
    static void Describe(engine::Schema<CrosshairObject>& schema);

    /// The state that it is in already plays nothing.
    void PlayAnim(Bow_Anim toStatus);

    /// The pictures that a reward may replace: those with "Ring" in their name are circles, the others points.
    std::vector<engine::Ref<engine::SpriteRenderer>> list;

private:
    engine::Ref<engine::ClipPlayer> m_anim;

    Bow_Anim mCurStatus = Bow_Anim::intro;
};
