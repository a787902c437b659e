#pragma once

#include <memory>

#include "engine/ui/widget.h"

namespace engine {

class Texture;
class TriangleSink;
struct Triangles;

/// A widget that is drawn and can be touched. A node has one at most.
class Graphic : public Widget {
public:
    static void Describe(Schema<Graphic>& schema);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Null for the plain look: the picture times the colour.
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }
    /// The texture that holds its picture, if it has one.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }

    /// Whether touches stop at it, however transparent it is. Images do so unless told otherwise, texts do not.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    /// Asked for a point within the rectangle, to narrow it. `eventCamera` is empty on an overlay.
    virtual bool IsRaycastLocationValid(Vec2 /*screenPoint*/, Ref<Camera> /*eventCamera*/) const { return true; }

    /// For the canvas.
    void Paint(const RectTransform& node, const WidgetState& state, TriangleSink& sink);

protected:
    /// What a graphic draws with. `batch` has the material and the clip rectangle filled in.
    struct Brush {
        const RectTransform& node;
        const WidgetState& state;
        Affine toWorld;
        Color color;
        const Triangles& batch;
        TriangleSink& sink;
    };

    virtual void Draw(const Brush& brush) = 0;

private:
    Graphic* AsGraphic() final { return this; }

    Color color;
    std::shared_ptr<Material> material;
    bool raycastTarget = true;
};

}  // namespace engine
