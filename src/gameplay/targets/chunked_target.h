#pragma once

#include <vector>

#include "gameplay/targets/animation_player.h"

namespace engine {
class AudioSource;
}

/// A target that a hit turns into spinning chunks, with the sound of its own source. Each hit pushes them again.
class ChunkedTarget : public AnimationPlayer {
public:
    static void Describe(engine::Schema<ChunkedTarget>& schema);

    virtual void Crushing();
    /// Only if the object has a `MeshShatter`.
    void Shatter(engine::Vec3 pos);

    void Start() override;

protected:
    /// Hidden while it is whole; each has a rigid body.
    std::vector<engine::Ref<engine::Object>> Chunks;
    float ExplosionForce = 200;

private:
    void Throw(engine::Object& chunk) const;

    /// The whole look.
    std::vector<engine::Ref<engine::Object>> HidingObjs;
    float ChunksRotation = 20;

    engine::Ref<engine::AudioSource> mAudioSource;
    bool crushed = false;
};
