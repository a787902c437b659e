/*
 * Creates objects from templates, runs one-shot effects and converts points between a canvas and
 * the world. Loading by path goes through one helper that logs a failure and returns an empty
 * handle, which the callers check before they instantiate. The effect functions all end in the
 * same step, which plays the particles and schedules the destruction, so callers need not keep the
 * instance.
 */
#include "framework/scene_tools/object_utils.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace nudra::Utils {
namespace {

using engine::Object;
using engine::Ref;
using engine::Transform;
using engine::Vec3;

// `operation` and `argument` only fill the log text. An empty path gets a message of its own and
// never reaches the loader.
Ref<Object> LoadOrComplain(std::string_view path, std::string_view operation, std::string_view argument) {
    if (path.empty()) {
        engine::Log::Error("utils {} {} is empty string:", operation, argument);
        return nullptr;
    }
    const Ref<Object> prefab = engine::LoadTemplate(path);
    if (!prefab) engine::Log::Error("utils {} prefab is null prefab string:{}", operation, path);
    return prefab;
}

Ref<Object> LoadEffect(std::string_view path) {
    return LoadOrComplain(path, "PlayEffectWithName", "effectName");
}

void RunEffect(Ref<Object> instance, float shortestLife) {
    // The life starts at the lower bound and only grows: with `shortestLife` 1 and systems of 0.5
    // and 2.5 seconds it ends at 2.5, and without any systems it stays 1.
    float life = shortestLife;
    for (const auto& particles : instance->GetComponentsInChildren<engine::ParticleSystem>()) {
        particles->Play();
        life = std::max(life, particles->Duration());
    }
    engine::Destroy(instance, life);
}

}  // namespace

Ref<Object> Spawn(std::string_view path, Ref<Transform> parent) {
    const Ref<Object> prefab = LoadOrComplain(path, "Spawn", "path");
    return prefab ? engine::Instantiate(prefab, parent) : nullptr;
}

Ref<Object> CreateGameObject(Ref<Object> prefab, Ref<Transform> parent, Vec3 localPosition) {
    if (!prefab) {
        engine::Log::Error("utils CreateGameObject prefab is null prefab");
        return nullptr;
    }
    const Ref<Object> instance = engine::Instantiate(prefab, parent);
    // The reset drops the template's authored pose. It has to come before the position is set, or
    // it would wipe that out.
    instance->GetTransform()->ResetLocal();
    instance->GetTransform()->SetLocalPosition(localPosition);
    return instance;
}

Ref<Object> CreateGameObjectWithName(std::string_view prefabName, Ref<Transform> parent, Vec3 localPosition) {
    const Ref<Object> prefab = LoadOrComplain(prefabName, "CreateGameObject", "prefabName");
    return prefab ? CreateGameObject(prefab, parent, localPosition) : nullptr;
}

void PlayEffect(Ref<Object> effect, Vec3 pos, float durtion) {
    // Checked here because CreateGameObject would log an empty prefab, while this call skips it
    // silently.
    if (effect) RunEffect(CreateGameObject(effect, nullptr, pos), durtion);
}

void PlayEffect(Ref<Object> effect, Ref<Transform> effectAttach, float durtion) {
    if (effect) RunEffect(CreateGameObject(effect, effectAttach), durtion);
}

void PlayEffectWithName(std::string_view effectName, Vec3 pos, float durtion) {
    // A failed load is logged by LoadEffect, and PlayEffect then ignores the empty handle.
    PlayEffect(LoadEffect(effectName), pos, durtion);
}

void PlayEffectWithName(std::string_view effectName, Ref<Transform> effectAttach, float durtion) {
    PlayEffect(LoadEffect(effectName), effectAttach, durtion);
}

float GetAnimationLen(Ref<engine::ClipPlayer> anim) {
    return anim && anim->DefaultClip() ? anim->DefaultClip()->Length() : 0;
}

float GetAnimationLen(Ref<Object> go) {
    return go ? GetAnimationLen(go->GetComponent<engine::ClipPlayer>()) : 0;
}

Vec3 Canvas2World(const engine::Canvas& c, Vec3 pos) {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    // The depth handed to the camera is the distance along z, positive on either side: a camera at
    // z -10 and a `pos` at z 5 give 15.
    if (!camera) return {};
    return camera->ScreenToWorldPoint(
        WithZ(c.WorldToScreen(pos), std::abs(camera->GetTransform()->Position().z - pos.z)));
}

Vec3 World2Canvas(const engine::Canvas& c, Vec3 worldPos) {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return {};
    // Two cameras take part: the main one turns the world point into a screen point, and the
    // canvas's event camera turns that into a local point.
    const auto local =
        engine::ScreenToLocal(*c.GetRectTransform(), camera->WorldToScreenPoint(worldPos).XY(), c.EventCamera());
    return WithZ(local.value_or(engine::Vec2{}));
}

void AttachCavnvas(Ref<Object> go, bool flag, int sortOrder) {
    const Ref<engine::Canvas> present = go->GetComponent<engine::Canvas>();
    if (!flag) return engine::Destroy(present);
    // An existing canvas is left as it is, so `sortOrder` has no effect on it.
    if (present) return;
    const Ref<engine::Canvas> canvas = go->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortOrder);
}

}  // namespace nudra::Utils
