#pragma once

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

/// Receives a zombie's clip events. Its two cues reach every monster, not only this one.
class ZombieAniEvent : public engine::Component {
public:
    static void Describe(engine::Schema<ZombieAniEvent>& schema);

    /// Every zombie that waits to attack begins.
    void OnLauchAttackSkill();
    /// Every monster in a skill fires.
    void ZombieEmitBullet();
    void PlayAttackSound();

private:
    engine::Ref<engine::AudioSource> mAttackAudio;
};
