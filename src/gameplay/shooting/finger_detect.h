#pragma once

#include "engine/core/ref.h"
#include "gameplay/shooting/aim_polygon.h"
#include "gameplay/shooting/magic_num.h"
#include "gameplay/shooting/shoot_status.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

enum class CoverCrosshair { FullyCover, PartlyCover, Near, Far };

struct FingerCover {
    CoverCrosshair cover = CoverCrosshair::Far;
    /// From the crosshair to the touch, in world units.
    float distance = 0;
    /// A pitch that would bring the crosshair out from under the finger.
    engine::Vec2 expect_rotate;
};

/// Tells whether the finger that aims hides the crosshair.
class FingerDetect {
public:
    static constexpr float CrosshairRadius = MagicNum::CrossHair_Radius;

    FingerDetect(engine::Ref<engine::Camera> eyeCamera, Hand hand);

    static engine::Vec2 expectAngle(engine::Vec3 worldTouPos, engine::Vec3 centerPos, float factor);

    /// `FullyCover` while the thumb hides the crosshair and a target is within a few of its radii (`aimRadio`) of the
    /// aiming line; else `Far`.
    FingerCover detect(const engine::Transform& trans_Crosshair, engine::Vec3 screenTouchPos, float aimRadio);
    /// By rings round the crosshair, which are wider while drawing.
    FingerCover detect(const engine::Transform& trans_Crosshair, engine::Vec3 screenTouchPos, Shoot_Status phase) const;

    AimPolygon polygonDetect;

private:
    engine::Vec3 TouchInWorld(engine::Vec3 screenTouchPos, engine::Vec3 crosshair) const;

    engine::Ref<engine::Camera> eyeCamera;
};
