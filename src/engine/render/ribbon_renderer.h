#pragma once

#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace engine {

/// What lines and trails share: a band through points that turns its face to the camera. Widths are in world units.
/// The texture's x runs along it.
class RibbonRenderer : public Renderer {
public:
    static void Describe(Schema<RibbonRenderer>& schema);

    void SetWidth(float start, float end);
    void SetColors(Color start, Color end) { colors.keys = {{0, start}, {1, end}}; }

    Bounds WorldBounds() const override;
    void Submit(PassBuilder& pass) const override;

protected:
    struct Joint {
        Vec3 position;  ///< In the world.
        float along;    ///< From 0 at the start to 1 at the end.
    };

    virtual std::vector<Joint> Joints() const = 0;

private:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Gradient colors;
};

}  // namespace engine
