#pragma once

#include <memory>

#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace engine {

class Light;

/// A scene's sun, ambient light, fog, sky and shadow colour. The one enabled last holds for every camera that does
/// not name its own, so an added room brings its own weather.
class Environment : public Component {
public:
    static void Describe(Schema<Environment>& schema);

    /// Empty if none is enabled.
    static Ref<Environment> Current();

    void OnEnable() override;
    void OnDisable() override;

    /// The light that `sun` names, or else the one on this object; may be empty.
    Ref<Light> Sun() const;
    /// May be null.
    const std::shared_ptr<Material>& Sky() const { return sky; }

    Lighting GetLighting() const;

private:
    static constexpr Lighting kDefaults{};

    Ref<Light> sun;
    std::shared_ptr<Material> sky;
    Color ambientSky = kDefaults.ambientSky;
    Color ambientGround = kDefaults.ambientGround;
    Color fogColor = kDefaults.fogColor;
    float fogStart = kDefaults.fogStart;
    float fogEnd = kDefaults.fogEnd;
    Color shadowColor = kDefaults.shadowColor;
    float groundHeight = kDefaults.groundHeight;
    /// For a camera of the interface: the environment never becomes the current one.
    bool onlyWhenNamed = false;
};

}  // namespace engine
