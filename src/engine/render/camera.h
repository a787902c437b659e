#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class Cubemap;
class Environment;
class Texture;

enum class ClearMode {
    Sky,  ///< The environment's sky; the background colour if it has none.
    Color,
    Depth,  ///< Draws over what earlier cameras drew, however near that was.
    Nothing,
};

/// Shows the layers of its mask, looking along its object's +z; the object's scale plays no part. Enabled cameras
/// draw in order of depth. The conversions also work while it is disabled.
class Camera : public Component {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    static void Describe(Schema<Camera>& schema);

    /// The enabled camera tagged "MainCamera" that has been enabled the longest; empty if there is none.
    static Ref<Camera> Main();
    /// The enabled cameras in the order of drawing: those with a target texture first, then by depth.
    static std::vector<Ref<Camera>> InDrawOrder();

    void OnEnable() override;
    void OnDisable() override;
    void Validate() const override;

    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    bool Orthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    /// Half the picture's height.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    float NearPlane() const { return nearPlane; }
    void SetNearPlane(float distance) { nearPlane = distance; }
    float FarPlane() const { return farPlane; }
    void SetFarPlane(float distance) { farPlane = distance; }
    /// Width over height: that of the target texture or the screen, unless set.
    float Aspect() const;
    void SetAspect(float value) { aspect = value; }

    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    ClearMode Clear() const { return clear; }
    void SetClear(ClearMode mode) { clear = mode; }
    Color Background() const { return background; }
    void SetBackground(Color color) { background = color; }
    bool Sees(int layer) const { return layers.Has(layer); }
    void SetLayers(LayerMask mask) { layers = mask; }

    /// What it draws into; null for the screen. A template asks for one by giving `targetSize`.
    const std::shared_ptr<Texture>& Target() const;
    void SetTarget(std::shared_ptr<Texture> texture);
    /// An orthographic camera may draw just a part of its window, from the window's top left, 0 to 1, over the whole
    /// of its picture: a small texture then holds what that part of a large one would. Empty for the whole window.
    const std::optional<Rect>& Region() const { return region; }
    void SetRegion(std::optional<Rect> part) { region = part; }

    /// Draws what it sees all around it into each face of `cubemap` now, from its position, whatever its turn, field
    /// of view and target; other cameras and the overlay play no part. False, drawing nothing, while nothing is drawn.
    bool RenderToCubemap(Cubemap& cubemap) const;

    /// Its own, or else the current one; empty if there is neither.
    Ref<Environment> GetEnvironment() const;
    View GetView() const;

    // A viewport point runs from 0 to 1, a screen point over the virtual screen; both have y up.
    // Their z is the distance in front of the camera, negative behind it.
    Vec3 WorldToViewportPoint(Vec3 point) const { return GetView().WorldToViewport(point); }
    Vec3 ViewportToWorldPoint(Vec3 point) const { return GetView().ViewportToWorld(point); }
    Vec3 WorldToScreenPoint(Vec3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vec3 ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    static Vec3 ViewportToScreenPoint(Vec3 point);
    static Vec3 ScreenToViewportPoint(Vec3 point);

    /// It starts on the near plane and has unit length.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(ScreenToViewportPoint(WithZ(point)).XY()); }

private:
    float fieldOfView = 60;
    bool orthographic = false;
    float orthographicSize = 5;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    float depth = 0;
    ClearMode clear = ClearMode::Sky;
    Color background{0.07f, 0.08f, 0.11f};
    LayerMask layers;
    Ref<Environment> environment;
    std::optional<Vec2> targetSize;
    std::optional<Rect> region;

    std::optional<float> aspect;
    mutable std::shared_ptr<Texture> target;
};

}  // namespace engine
