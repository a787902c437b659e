#pragma once

#include <array>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class RawImage;
}  // namespace engine
class RenderToCubeMap;

/// Shows the faces of a cube-map renderer's cube map in six images, laid out by the scene as an unfolded cube.
class CubemapCross : public engine::Component {
public:
    static void Describe(engine::Schema<CubemapCross>& schema);

    void Start() override;

    engine::Ref<RenderToCubeMap> probe;
    /// In the order +x, -x, +y, -y, +z, -z.
    std::array<engine::Ref<engine::RawImage>, 6> faces;
};
