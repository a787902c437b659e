/*
 * Exposes the plug-ins' scene settings and turns the wind into a push on the stadium's flags.
 */
#include "gameplay/battle/field_plugins.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/cloth.h"
#include "engine/scene/scene.h"

void OutFactoryPlugin::Describe(engine::Schema<OutFactoryPlugin>& schema) {
    schema.Field("Daylight", &OutFactoryPlugin::Daylight);
}

void StadiumPlugin::Describe(engine::Schema<StadiumPlugin>& schema) {
    schema.Field("Horizontal_Flag", &StadiumPlugin::Horizontal_Flag)
        .Field("Vertial_Flag", &StadiumPlugin::Vertial_Flag);
}

// Strength for 1 is 105 / 19, about 5.5; from 2 on it stays at 10. Zero gives +1.5, and negative
// input keeps its sign.
float StadiumPlugin::Linear(float v) {
    const float strength = std::clamp((85 * std::abs(v) + 20) / 19, 1.5f, 10.0f);
    return v < 0 ? -strength : strength;
}

void StadiumPlugin::windTakeEffect(engine::Vec3 wind) {
    for (const auto* flags : {&Horizontal_Flag, &Vertial_Flag}) {
        for (const auto& flag : *flags) flag->externalAcceleration = linearInterpolate(wind);
    }
}
