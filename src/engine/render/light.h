#pragma once

#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightKind {
    Sun,   ///< Shines along its object's +z, once an Environment names it.
    Lamp,  ///< Shines from its object's place on lit things in range. Only the strongest one counts.
};

class Light : public Component {
public:
    static void Describe(Schema<Light>& schema);

    /// Puts the strongest enabled lamp into `lighting`.
    static void AddLamp(Lighting& lighting);

    void OnEnable() override;
    void OnDisable() override;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }

private:
    LightKind kind = LightKind::Sun;
    Color color = Lighting().sunColor;
    float intensity = Lighting().sunIntensity;
    float range = 10;
};

}  // namespace engine
