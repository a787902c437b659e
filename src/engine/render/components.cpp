/*
 * Registers the renderer's component types with the scene system in one call. A new type of render
 * component has to be added to this list, and its header included, to be registered along with
 * them.
 */
#include "engine/render/components.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene.h"

namespace engine {

void RegisterRenderComponents() {
    RegisterComponents<Camera, Environment, Light, LineRenderer, MeshRenderer, ParticleSystem, Projector,
                       SkinnedMeshRenderer, SpriteRenderer, TrailRenderer>();
}

}  // namespace engine
