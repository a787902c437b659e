#pragma once

#include <vector>

#include "engine/render/bounds.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Projector;
class Renderer;
}  // namespace engine

namespace Assets::Script::Utils {

/// Fits an orthographic light camera to a box.
class ShadowUtils {
public:
    struct Fit {
        engine::Vec3 position;
        float aspect = 1, size = 0, nearPlane = 0, farPlane = 0;
    };

    /// The corners are turned into the camera's axes as directions from the world's origin, not from the camera, so a
    /// box far from the origin gives a window that still reaches back to it.
    static Fit LightCameraFit(const engine::Bounds& bounds, engine::Quat cameraRotation);
    static void SetLightCamera(const engine::Bounds& bounds, engine::Camera& camera);
};

}  // namespace Assets::Script::Utils

/// The shadow of a projectile: a light camera on this object draws what casts it into a texture, and the projector
/// beside it lays that texture on the ground below. Once tracking, it follows its target. The window of the light
/// camera is wide, and the projectile a speck in it, so the camera draws only the part of its window round the
/// projectile, into a texture of that part's size, and the projector covers only that part.
class ShadowProjector : public engine::Component {
public:
    static void Describe(engine::Schema<ShadowProjector>& schema);

    void Start() override;
    void LateUpdate() override;

    /// Fits the light camera half a second later, and follows the target from now on.
    void trackMoving();
    void addShadowCaster(engine::Ref<engine::Transform> trans);
    /// The object whose shadow it draws.
    void SetTarget(engine::Ref<engine::Transform> target) { m_target = std::move(target); }
    void AdjustLightCamera();

    /// The part of the light camera's window where its target's parts lie, a little wider, in whole texels of a
    /// picture of 512 × 512, from the window's top left; empty when they lie outside the window.
    engine::Rect CastersPart() const;

private:
    void FindReceiver();
    /// Keeps the light camera and the projector to where the target is, for a frame in which the camera draws.
    void FitParts();

    engine::Ref<engine::Projector> _projector;
    engine::Ref<engine::Camera> _lightCamera;
    std::vector<engine::Ref<engine::Renderer>> CasterTarget;
    engine::Ref<engine::Transform> m_target;
    float boundsOffset = 1;
    bool m_followTarget = false;
    engine::Vec3 m_localTargetPosition;
    bool isMoving = false;
    engine::Vec3 lastTargetPosition;
};

/// A flat shadow laid on the ground under its object, which follows the object's animated part.
class ShadowPlane : public engine::Component {
public:
    static void Describe(engine::Schema<ShadowPlane>& schema);

    void Initialize();
    void LateUpdate() override;

private:
    engine::Vec3 hitPoint;
    engine::Ref<engine::Object> m_obShadow;
    engine::Ref<engine::Transform> m_obTransform;
};
