#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace engine {

class Mesh;
struct FlatVertex;
struct View;

/// A number drawn anew for each particle. In content: one number, or [low, high].
struct Spread {
    float low = 0;
    float high = 0;
};

template <>
struct Codec<Spread> {
    static void Read(Spread& spread, const Value& value, const Scope&);
};

/// Where particles start and which way they leave, in the object's space.
enum class EmitterShape {
    Sphere,  ///< Within `radius`, outwards.
    Cone,    ///< On a disc of `radius`, within `angle` of +z.
    Circle,  ///< On a ring of `radius` round z, outwards.
    Box,     ///< Within `box`, along +z.
};

enum class ParticleLook {
    Billboard,  ///< Faces the camera.
    Stretched,  ///< A streak along its motion.
    Flat,       ///< Lies level, like a ripple.
    Mesh,       ///< A tumbling mesh.
};

/// Emits for `duration` seconds once played, and moves its particles late in each step, drawn or not. It has a random
/// source of its own. Deactivation removes the particles. docs/rendering.md lists the fields.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        /// In the world, or in the object's space if `local` is set.
        Vec3 position;
        Vec3 velocity;
        Vec3 axis;
        Color color;
        float size = 1;
        float degrees = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 1;
    };

    struct Burst {
        static void Describe(Schema<Burst>& schema);

        float time = 0;
        int count = 1;
    };

    static void Describe(Schema<ParticleSystem>& schema);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Validate() const override;

    // These three also reach the systems of the active descendants.
    /// Starts emitting from the beginning; live particles stay. A paused system resumes instead, and a loop that is
    /// running goes on. On an inactive object nothing happens.
    void Play();
    /// Emits no more; live particles live out their time.
    void Stop();
    /// Freezes it until the next `Play` or `Stop`.
    void Pause();

    /// How long an effect should be kept for this system to finish: `duration`, or longer if the last particle can
    /// outlive that. For a loop, one round.
    float Duration() const;
    /// Emitting, or with live particles.
    bool IsPlaying() const { return !paused && (emitting || !particles.empty()); }
    /// Good until the next step; they may be changed.
    std::span<Particle> Particles() { return particles; }

    Bounds WorldBounds() const override;
    void Submit(PassBuilder& pass) const override;

private:
    void ForEachInTree(void (ParticleSystem::*action)());
    void Begin();
    void End();
    void Freeze();

    void Advance(float seconds);
    void Move(float seconds);
    int CountDue(float seconds);
    Particle Spawn();
    Ray Departure();
    float Draw(Spread spread) { return random.Range(spread.low, spread.high); }

    float Scale() const;
    Particle InWorld(const Particle& particle) const;
    /// In the world, with the size and colour of its age.
    Particle AsShown(const Particle& particle) const;
    void AppendQuad(const Particle& particle, const View& view, std::vector<FlatVertex>& quads) const;

    float duration = 0;
    float delay = 0;
    bool loop = false;
    bool prewarm = false;
    bool playOnEnable = true;
    bool realTime = false;
    bool local = false;

    int count = 0;
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box = kOne;

    Spread lifetime{1, 1};
    Spread speed;
    Spread size{1, 1};
    Spread rotation{0, 360};
    Spread spin;
    Gradient startColor;

    float gravity = 0;
    float drag = 0;
    std::optional<float> bounce;
    Gradient colorOverLife;
    Curve sizeOverLife;

    ParticleLook look = ParticleLook::Billboard;
    float stretch = 0.04f;
    std::shared_ptr<Mesh> mesh;

    std::vector<Particle> particles;
    RandomSource random{static_cast<std::uint64_t>(InstanceId())};
    float clock = 0;
    float owed = 0;
    bool emitting = false;
    bool paused = false;
    std::int64_t resumedInStep = -1;
};

}  // namespace engine
