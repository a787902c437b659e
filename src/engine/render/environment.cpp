/*
 * Keeps the list of enabled environments and gathers the sun, ambient light, fog, shadow and sky
 * of one into a `Lighting`. A camera without an environment of its own uses `Current`.
 */
#include "engine/render/environment.h"

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/active_list.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

ActiveList<Environment> environments;

}  // namespace

void Environment::Describe(Schema<Environment>& schema) {
    schema.Field("sun", &Environment::sun)
        .Field("sky", &Environment::sky)
        .Field("ambientSky", &Environment::ambientSky)
        .Field("ambientGround", &Environment::ambientGround)
        .Field("fogColor", &Environment::fogColor)
        .Field("fogStart", &Environment::fogStart)
        .Field("fogEnd", &Environment::fogEnd)
        .Field("shadowColor", &Environment::shadowColor)
        .Field("groundHeight", &Environment::groundHeight)
        .Field("onlyWhenNamed", &Environment::onlyWhenNamed);
}

Ref<Environment> Environment::Current() {
    Ref<Environment> latest;
    environments.ForEach([&](Environment& environment) {
        // Each match replaces the one before, so the last in the list wins. One marked
        // `onlyWhenNamed` is passed over here and works only where a camera refers to it.
        if (!environment.onlyWhenNamed) latest = &environment;
    });
    return latest;
}

void Environment::OnEnable() {
    environments.Add(this);
}

void Environment::OnDisable() {
    environments.Remove(this);
}

Ref<Light> Environment::Sun() const {
    return sun ? sun : GetComponent<Light>();
}

Lighting Environment::GetLighting() const {
    Lighting lighting;
    // With neither a named sun nor a light on the same object, the sun's values stay at the
    // defaults of `Lighting`.
    if (const Ref<Light> light = Sun()) {
        lighting.sunDirection = light->GetTransform()->Forward();
        lighting.sunColor = light->GetColor();
        // A light that is not running still gives direction and colour, but no brightness.
        lighting.sunIntensity = light->Running() ? light->Intensity() : 0;
    }
    lighting.ambientSky = ambientSky;
    lighting.ambientGround = ambientGround;
    lighting.fogColor = fogColor;
    lighting.fogStart = fogStart;
    lighting.fogEnd = fogEnd;
    lighting.shadowColor = shadowColor;
    lighting.groundHeight = groundHeight;
    // A plain pointer that owns nothing: the environment's `sky` must outlive the use of this
    // result.
    lighting.sky = sky.get();
    return lighting;
}

}  // namespace engine
