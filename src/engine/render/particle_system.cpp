/*
 * Emits particles and moves them on the CPU. LateUpdate hands the frame's time to Advance, which
 * moves the living and removes the dead, asks CountDue how many are to be born, and adds them with
 * Spawn up to maxParticles. Play, Stop and Pause reach the running systems of the tree through
 * Begin, End and Freeze, which set the state that later steps go by: emitting, paused, the clock
 * and the fraction of a particle owed.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/render/mesh.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float kPrewarmStep = 0.1f;
constexpr float kGroundFriction = 0.6f;

}  // namespace

void Codec<Spread>::Read(Spread& spread, const Value& value, const Scope&) {
    const auto ends = engine::Read<Vec2>(value);
    spread = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void ParticleSystem::Burst::Describe(Schema<Burst>& schema) {
    schema.Field("time", &Burst::time).Field("count", &Burst::count);
}

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Inherit<Renderer>()
        .Field("duration", &ParticleSystem::duration)
        .Field("delay", &ParticleSystem::delay)
        .Field("loop", &ParticleSystem::loop)
        .Field("prewarm", &ParticleSystem::prewarm)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("realTime", &ParticleSystem::realTime)
        .Field("local", &ParticleSystem::local)
        .Field("count", &ParticleSystem::count)
        .Field("rate", &ParticleSystem::rate)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius)
        .Field("angle", &ParticleSystem::angle)
        .Field("box", &ParticleSystem::box)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Field("rotation", &ParticleSystem::rotation)
        .Field("spin", &ParticleSystem::spin)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("bounce", &ParticleSystem::bounce)
        .Field("colorOverLife", &ParticleSystem::colorOverLife)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("look", &ParticleSystem::look)
        .Field("stretch", &ParticleSystem::stretch)
        .Field("mesh", &ParticleSystem::mesh)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    End();
    particles.clear();
    Renderer::OnDisable();
}

void ParticleSystem::LateUpdate() {
    if (IsPlaying()) Advance(realTime ? Time::RealDelta() : Time::Delta());
}

void ParticleSystem::Validate() const {
    if ((loop || rate > 0) && duration <= 0) throw ContentError("particles with a loop or a rate need a duration");
    if (lifetime.low <= 0) throw ContentError("the lifetime of particles must be above 0");
    if (look == ParticleLook::Mesh && (!mesh || !FirstMaterial())) {
        throw ContentError("mesh particles need a mesh and a material");
    }
    // The clock wraps at the duration, so a burst past it would fire only when a step happened to
    // overshoot it.
    if (loop && std::ranges::any_of(bursts, [&](const Burst& burst) { return burst.time >= duration; })) {
        throw ContentError("a burst of a loop must come within its duration");
    }
}

void ParticleSystem::Play() {
    ForEachInTree(&ParticleSystem::Begin);
}

void ParticleSystem::Stop() {
    ForEachInTree(&ParticleSystem::End);
}

void ParticleSystem::Pause() {
    ForEachInTree(&ParticleSystem::Freeze);
}

// Until the last particle can be gone, but no less than `duration`. With duration 2, delay 0.5, a
// rate and lifetimes up to 1 it is 0.5 + 2 + 1 = 3.5.
float ParticleSystem::Duration() const {
    if (loop) return duration;
    float lastBirth = rate > 0 ? duration : 0;
    for (const Burst& burst : bursts) lastBirth = std::max(lastBirth, burst.time);
    const bool emitsAny = count > 0 || rate > 0 || !bursts.empty();
    return emitsAny ? std::max(duration, delay + lastBirth + lifetime.high) : duration;
}

void ParticleSystem::ForEachInTree(void (ParticleSystem::*action)()) {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        if (system->Running()) (*system.*action)();
    }
}

// A paused system goes on from where it stood, and further calls in that frame change nothing. A
// loop already emitting is left alone; a system that plays once starts its clock over and keeps
// the particles already out.
void ParticleSystem::Begin() {
    // Playing a tree system by system reaches a child more than once.
    if (paused) resumedInStep = Time::Frame();
    paused = false;
    if (resumedInStep == Time::Frame() || (emitting && loop)) return;

    emitting = true;
    clock = -delay;
    owed = 0;
    if (loop && prewarm) {
        for (float warmed = 0; warmed < lifetime.high; warmed += kPrewarmStep) Advance(kPrewarmStep);
    }
}

void ParticleSystem::End() {
    emitting = false;
    paused = false;
    // Otherwise a system resumed, stopped and played again in one frame would take the last call
    // for a repeat and stay silent.
    resumedInStep = -1;
}

// An idle system must not become paused, or the next Begin would merely resume it and emit
// nothing.
void ParticleSystem::Freeze() {
    paused = emitting || !particles.empty();
}

// Moving comes first, so that the dead make room for the newborn. Births over the limit are
// dropped, not put off: with 95 of 100 alive and 8 due, 3 are lost.
void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0) return;
    Move(seconds);
    if (!emitting) return;
    for (int due = CountDue(seconds); due > 0 && std::ssize(particles) < maxParticles; --due) {
        particles.push_back(Spawn());
    }
}

void ParticleSystem::Move(float seconds) {
    const Vec3 pull = local ? GetTransform()->InverseTransformDirection(-kUp) * gravity : -kUp * (gravity * Scale());
    // The exponential makes the loss independent of the step: two steps of 0.25 s keep as much as
    // one of 0.5 s.
    const float kept = std::exp(-drag * seconds);
    const float restHeight = look == ParticleLook::Mesh && mesh ? mesh->LocalBounds().Extents().y : 0.5f;
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + pull * seconds;
        particle.position += particle.velocity * seconds;
        particle.degrees += particle.spin * seconds;
        // The ground is at world height 0, which local positions cannot be compared with. Only
        // falling particles bounce, or one on its way up would be turned down again. With a bounce
        // of 0.5, a fall at 4 becomes a rise at 2.
        if (bounce && !local && particle.position.y < particle.size * restHeight && particle.velocity.y < 0) {
            particle.position.y = particle.size * restHeight;
            particle.velocity = particle.velocity * Vec3{kGroundFriction, -*bounce, kGroundFriction};
            particle.spin *= kGroundFriction;
        }
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// Moves the clock on and takes whole particles out of `owed`, so it must run just once a step. At
// rate 10, steps of 0.25 s give 2, then 3, as the half is carried over.
int ParticleSystem::CountDue(float seconds) {
    int due = 0;
    const auto countBetween = [&](float from, float to) {
        if (from <= 0 && to > 0) due += count;
        // A step includes its start but not its end, so a burst on the border of two steps fires
        // once.
        for (const Burst& burst : bursts) due += from <= burst.time && burst.time < to ? burst.count : 0;
        owed += rate * (Clamp(to, 0.0f, duration) - Clamp(from, 0.0f, duration));
    };
    countBetween(clock, clock + seconds);
    clock += seconds;

    if (!loop) {
        const auto pending = [&](const Burst& burst) { return burst.time >= clock; };
        // Bursts may come after the duration. Equality goes on emitting because, with a duration
        // of 0 and the clock at exactly 0, `count` has yet to fire.
        emitting = clock <= duration || std::ranges::any_of(bursts, pending);
    } else if (duration > 0 && clock >= duration) {
        clock = Repeat(clock, duration);
        countBetween(0, clock);
    }
    // The small addition lets a sum such as 0.9999 count as 1. `owed` then falls slightly below 0,
    // so the rate stays true over time.
    const int steady = FloorToInt(owed + 0.001f);
    owed -= static_cast<float>(steady);
    return due + steady;
}

ParticleSystem::Particle ParticleSystem::Spawn() {
    const Ray departure = Departure();
    Particle particle{.position = departure.origin,
                      .velocity = departure.direction * Draw(speed),
                      .axis = random.OnUnitSphere(),
                      .color = startColor.Evaluate(random.Value()),
                      .size = Draw(size),
                      .degrees = Draw(rotation),
                      .spin = Draw(spin),
                      .lifetime = Draw(lifetime)};
    return local ? particle : InWorld(particle);
}

Ray ParticleSystem::Departure() {
    const float turn = random.Range(0.0f, 2 * kPi);
    const Vec3 outward{std::cos(turn), std::sin(turn), 0};
    switch (shape) {
        case EmitterShape::Cone: {
            // The square root spreads the starts evenly over the disc. A draw of 0.25 gives 0.5:
            // half the radius and half the angle.
            const float offAxis = std::sqrt(random.Value());
            const float tilt = offAxis * angle * kDegToRad;
            return {outward * (offAxis * radius), outward * std::sin(tilt) + kForward * std::cos(tilt)};
        }
        case EmitterShape::Circle: return {outward * radius, outward};
        case EmitterShape::Box: return {(Vec3{random.Value(), random.Value(), random.Value()} - kOne / 2) * box};
        case EmitterShape::Sphere: break;
    }
    const Vec3 direction = random.OnUnitSphere();
    // The cube root does the same for the volume of a ball.
    return {direction * (radius * std::cbrt(random.Value())), direction};
}

// One number for an uneven scale, that of the longest axis: 1, 3 and 2 give 3.
float ParticleSystem::Scale() const {
    const Affine& toWorld = GetTransform()->LocalToWorld();
    return std::sqrt(std::max({toWorld.x.SqrLength(), toWorld.y.SqrLength(), toWorld.z.SqrLength()}));
}

ParticleSystem::Particle ParticleSystem::InWorld(const Particle& particle) const {
    const Affine& toWorld = GetTransform()->LocalToWorld();
    Particle placed = particle;
    placed.position = toWorld.Point(particle.position);
    placed.velocity = toWorld.Vector(particle.velocity);
    placed.size *= Scale();
    return placed;
}

}  // namespace engine
