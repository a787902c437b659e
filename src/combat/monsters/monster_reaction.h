#pragma once

#include <vector>

#include "gameplay/targets/animation_player.h"

namespace engine {
class AudioSource;
}

/// What the hit and death reactions of monsters and zombies have in common.
class MonsterReaction : public AnimationPlayer {
public:
    static void Describe(engine::Schema<MonsterReaction>& schema);

protected:
    /// Stops its walk and its skill for a moment, as far as their rows allow.
    void Stagger(int interruptAnim);
    /// On its life bar and as a number, unless it is invincible.
    void ShowWound(const ShootResult& sr, const ShootData& data, int life);

    /// Tells its bar, its walk and its skills of the death.
    void StopLiving();
    /// Gold bursts from the dead in a stage of unlimited firepower.
    void PlayGoldFx();
    /// The shields it raised would otherwise keep the wave open.
    void DestroyChildShield();
    void PlayDeathEffect(float delayTime);

    std::vector<engine::Ref<engine::AudioSource>> splashSounds;

private:
    /// Switched off until the death.
    engine::Ref<engine::Object> deathFx;
};
