/*
 * Collects the particle systems when the component is created, then starts a routine that pushes
 * their living particles sideways at a speed taken from the wind.
 */
#include "gameplay/shooting/wind_effect.h"

#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "gameplay/shooting/wind_manager.h"

using namespace engine;

void WindEffect::OnCreate() {
    windParticles = GetComponentsInChildren<ParticleSystem>();
}

void WindEffect::Start() {
    StartRoutine(Blow());
}

Routine WindEffect::Blow() {
    // Read once, so a wind that changes while the routine runs is not picked up.
    const float speed = WindManager::Instance().getActivatedWind().x * REV_WIND_FORCE;
    for (const Ref<ParticleSystem>& system : windParticles) {
        // Steps pass between one system and the next, and a system may be gone by its turn.
        if (!system) continue;
        for (ParticleSystem::Particle& particle : system->Particles()) particle.velocity.x = speed;
        co_await Steps(3);
    }
}
