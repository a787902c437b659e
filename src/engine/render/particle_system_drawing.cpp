/*
 * Supplies the bounds of a particle system and its geometry for a pass. Both take each particle
 * through AsShown, which returns a copy in world space with the size and colour of its age and
 * leaves the stored particle alone. Submit then adds one instance per particle for meshes, or
 * gathers the quads into a single list.
 */
#include <algorithm>

#include "engine/render/particle_system.h"
#include "engine/render/pass_builder.h"
#include "engine/scene/scene.h"

namespace engine {

Bounds ParticleSystem::WorldBounds() const {
    Bounds reach;
    for (const Particle& particle : particles) {
        const Particle shown = AsShown(particle);
        reach.Enclose(Bounds::Around(shown.position, kOne * std::abs(shown.size / 2)));
    }
    return reach;
}

void ParticleSystem::Submit(PassBuilder& pass) const {
    if (particles.empty()) return;
    pass.BeginGroup(SortingOrder(), GetTransform()->Position());

    std::vector<FlatVertex> quads;
    for (const Particle& particle : particles) {
        const Particle shown = AsShown(particle);
        if (look == ParticleLook::Mesh) {
            const Affine pose =
                Affine::From(shown.position, Quat::AngleAxis(shown.degrees, shown.axis), kOne * shown.size);
            pass.Add(MeshInstance{mesh.get(), SharedMaterials(), pose, {}, shown.color});
        } else {
            AppendQuad(shown, pass.GetView(), quads);
        }
    }
    // For the Mesh look quads is still empty here, and Add drops a list without vertices.
    pass.Add(Triangles{quads, {}, nullptr, FirstMaterial()});
}

ParticleSystem::Particle ParticleSystem::AsShown(const Particle& particle) const {
    Particle shown = local ? InWorld(particle) : particle;
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    if (!sizeOverLife.keys.empty()) shown.size *= std::max(sizeOverLife.Evaluate(life), 0.0f);
    shown.color = shown.color * colorOverLife.Evaluate(life) * GetColor();
    return shown;
}

void ParticleSystem::AppendQuad(const Particle& particle, const View& view, std::vector<FlatVertex>& quads) const {
    const float half = particle.size / 2;
    Vec3 center = particle.position;
    Vec3 right = look == ParticleLook::Flat ? kRight : view.toWorld.x;
    Vec3 up = look == ParticleLook::Flat ? kForward : view.toWorld.y;

    // Zero for a particle at rest or one moving along the line of sight; the Stretched look then
    // falls back to a turned quad.
    const Vec3 across = Cross(particle.velocity, view.Sight(center)).Normalized();
    if (look == ParticleLook::Stretched && across != kZero) {
        // The streak reaches back no further than the particle has come.
        const Vec3 tail = particle.velocity * (std::min(stretch, particle.age) / 2);
        // The quad spans one tail to either side of its centre. With stretch 0.04, age 0.01 and
        // speed 10 the tail is 0.05 long, so the streak reaches back 0.1, the way covered so far,
        // plus half the size.
        center -= tail;
        right = Cross(view.Sight(center), across).Normalized() * half + tail;
        up = across * half;
    } else {
        const float sine = std::sin(particle.degrees * kDegToRad) * half;
        const float cosine = std::cos(particle.degrees * kDegToRad) * half;
        const Vec3 turned = right * cosine + up * sine;
        up = up * cosine - right * sine;
        right = turned;
    }
    const PackedColor shade = Pack(particle.color);
    quads.insert(quads.end(), {{center - right - up, {0, 1}, shade},
                               {center - right + up, {0, 0}, shade},
                               {center + right + up, {1, 0}, shade},
                               {center + right - up, {1, 1}, shade}});
}

}  // namespace engine
