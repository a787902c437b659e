#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Canvas;
class ClipPlayer;
class Object;
class Transform;
}  // namespace engine

namespace nudra::Utils {

/// An instance of the template at that path, in its authored pose. A missing one is logged and gives an empty handle.
engine::Ref<engine::Object> Spawn(std::string_view path, engine::Ref<engine::Transform> parent = nullptr);

/// An instance under `parent` at that local position, unrotated and at scale 1. A missing template is logged and
/// gives an empty handle.
engine::Ref<engine::Object> CreateGameObject(engine::Ref<engine::Object> prefab, engine::Ref<engine::Transform> parent,
                                             engine::Vec3 localPosition = {});
engine::Ref<engine::Object> CreateGameObjectWithName(std::string_view prefabName, engine::Ref<engine::Transform> parent,
                                                     engine::Vec3 localPosition = {});

/// Plays an instance's particle systems, and destroys it after the longest of them or after `durtion`, whichever is
/// later. A missing template is skipped; by name it is logged too.
void PlayEffect(engine::Ref<engine::Object> effect, engine::Vec3 pos, float durtion = 0);
void PlayEffect(engine::Ref<engine::Object> effect, engine::Ref<engine::Transform> effectAttach, float durtion = 0);
void PlayEffectWithName(std::string_view effectName, engine::Vec3 pos, float durtion = 0);
void PlayEffectWithName(std::string_view effectName, engine::Ref<engine::Transform> effectAttach, float durtion = 0);

/// The length of the default clip; 0 without one.
float GetAnimationLen(engine::Ref<engine::ClipPlayer> anim);
float GetAnimationLen(engine::Ref<engine::Object> go);

/// The point that the main camera shows where the canvas shows `pos`, as far along z. Zero without a main camera.
engine::Vec3 Canvas2World(const engine::Canvas& c, engine::Vec3 pos);
/// The point of the canvas over which the main camera shows `worldPos`; zero when there is none.
engine::Vec3 World2Canvas(const engine::Canvas& c, engine::Vec3 worldPos);
/// Gives the object a canvas that sorts by itself, unless it has one; without `flag` takes its canvas away.
void AttachCavnvas(engine::Ref<engine::Object> go, bool flag, int sortOrder = 10);

}  // namespace nudra::Utils
