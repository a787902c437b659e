#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace engine {

class Camera;

enum class RenderMode {
    /// Over everything, with the virtual screen's pixels as world units.
    Overlay,
    /// Fills the picture of its camera at `planeDistance`; an overlay while it has no camera.
    Camera,
    /// Stands in the scene like any object.
    World
};

/// The root of a tree of widgets, which are drawn parents first and in the order of their siblings. Unless it stands
/// in the world, it sets its own pose and size. A canvas under another is an ordinary node of the outer one, but
/// for `overrideSorting`; disabling it hides its widgets.
class Canvas : public Widget {
public:
    static void Describe(Schema<Canvas>& schema);

    RenderMode Mode() const { return renderMode; }
    void SetMode(RenderMode mode);
    Ref<Camera> WorldCamera() const { return worldCamera; }
    /// Its nodes have their new world positions at once.
    void SetWorldCamera(Ref<Camera> camera);
    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float distance);

    /// Higher is in front. Among equals, the nearer and then the later enabled is.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }

    Vec2 ReferenceResolution() const { return referenceResolution; }
    /// Virtual pixels to a unit of the canvas.
    float ScaleFactor() const;

    /// The outermost canvas: this one, unless it is nested.
    const Canvas& Root() const;
    /// The camera through which its nodes are seen; null for an overlay.
    Camera* EventCamera() const;
    Vec2 WorldToScreen(Vec3 point) const;

    /// Takes its place on the screen or before its camera. The interface does this in every step.
    void Fit();

    void OnCreate() override { Fit(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Affect(WidgetState& state) const override;

    RenderMode renderMode = RenderMode::Overlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;
    bool overrideSorting = false;
    Vec2 referenceResolution{1080, 1920};
    /// 0 keeps the reference width and 1 the reference height.
    float match = 0;

    std::optional<Vec3> fittedPosition;
};

}  // namespace engine
