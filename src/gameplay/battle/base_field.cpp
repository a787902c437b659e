/*
 * Answers questions about a field's light from the current environment, and turns wind into a
 * speed for the sky. Sun and sky are looked up anew at each use, so a change of environment needs
 * no update here. Without a sun, the colour falls back to a constant and the direction to a
 * virtual default.
 */
#include "gameplay/battle/base_field.h"

#include <algorithm>

#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"

namespace {

constexpr engine::Color kDaylight{1, 0.96f, 0.84f, 1};
constexpr float kCalmSkySpeed = 0.1f;

engine::Ref<engine::Light> Sun() {
    const auto environment = engine::Environment::Current();
    return environment ? environment->Sun() : nullptr;
}

std::shared_ptr<engine::Material> Sky() {
    const auto environment = engine::Environment::Current();
    return environment ? environment->Sky() : nullptr;
}

}  // namespace

void BaseField::Start() {
    if (const auto sky = Sky()) sky->EnableKeyword("_FANCY_STUFF");
}

engine::Vec3 BaseField::Default_Main_Light() const {
    engine::Log::Error("{}: the field has neither a sun nor a light direction of its own", Path());
    return -engine::kUp;
}

engine::Color BaseField::Default_Shadow_Color() const {
    engine::Log::Error("{}: the field has no shadow colour", Path());
    return {0, 0, 0, 0.5f};
}

void BaseField::windTakeEffect(engine::Vec3 wind) {
    // The dot product is the squared wind strength, capped at 2: strength 1 gives 1 * 0.2 / 2 =
    // 0.1, and the cap gives 0.2.
    const float speed = std::min(engine::Dot(wind, wind), MAX_WIND) * MAX_SKYBOX_ROTATE / 2;
    if (const auto sky = Sky()) sky->SetFloat("_AngleSpeed", speed > 0 ? speed : kCalmSkySpeed);
}

engine::Vec3 BaseField::sunDirection() const {
    const auto sun = Sun();
    return sun ? sun->GetTransform()->Forward() : Default_Main_Light();
}

engine::Color BaseField::sunColor() const {
    const auto sun = Sun();
    return sun ? sun->GetColor() : kDaylight;
}
