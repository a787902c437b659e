/*
 * Keeps the enabled lights in one list, joined in OnEnable and left in OnDisable, and picks the
 * strongest lamp from it.
 */
#include "engine/render/light.h"

#include "engine/scene/active_list.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

ActiveList<Light> lights;

}  // namespace

void Light::Describe(Schema<Light>& schema) {
    schema.Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range);
}

void Light::AddLamp(Lighting& lighting) {
    lights.ForEach([&](const Light& light) {
        // `lighting` holds the best lamp so far: one must exceed the intensity already there, so
        // of two equals the first visited stays.
        if (light.kind != LightKind::Lamp || light.range <= 0 || light.intensity <= lighting.lampIntensity) return;
        lighting.lampPosition = light.GetTransform()->Position();
        lighting.lampColor = light.color;
        lighting.lampIntensity = light.intensity;
        lighting.lampRange = light.range;
    });
}

void Light::OnEnable() {
    lights.Add(this);
}

void Light::OnDisable() {
    lights.Remove(this);
}

}  // namespace engine
