#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Material;
class RectTransform;

/// What a node of a canvas inherits from its own components and those above it.
struct WidgetState {
    /// The canvas whose sorting order holds here.
    const Canvas* canvas = nullptr;
    /// Null on an overlay.
    const Camera* camera = nullptr;
    Color tint;
    /// Applied to world positions for drawing only.
    Affine distortion;
    /// For graphics that have none of their own.
    const Material* material = nullptr;
    /// On the virtual screen.
    std::optional<Rect> clip;
    bool blocksRaycasts = true;
    /// The node and all below it are left out.
    bool hidden = false;
};

/// A component of a node with a `RectTransform`, under a canvas.
class Widget : public Component {
public:
    /// Empty when the node has a plain transform.
    Ref<RectTransform> GetRectTransform() const;
    /// The nearest one, on this node or above.
    Ref<Canvas> GetCanvas() const;

    void Validate() const override;

private:
    friend class CanvasWalk;

    virtual void Affect(WidgetState&) const {}
    virtual Graphic* AsGraphic() { return nullptr; }
};

/// The smallest rectangle of the virtual screen round a node's own. `camera` is null for an overlay.
Rect ScreenBounds(const RectTransform& node, const Camera* camera);

/// Where a point of the screen meets a node's plane, in the node's space. Nothing when the node is flattened, seen
/// edge on or behind the camera.
std::optional<Vec2> ScreenToLocal(const RectTransform& node, Vec2 screenPoint, const Camera* camera);

/// The part that lies in both; it has no area when they are apart.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace engine
