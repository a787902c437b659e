/*
 * Grades how far the aiming finger covers the crosshair, after converting the touch to world space
 * with the crosshair's z as its depth. One detect asks the hand's polygon, the other compares the
 * distance with rings and adds a pitch from expectAngle.
 */
#include "gameplay/shooting/finger_detect.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace {
constexpr float DrawFactor = 1.5f;
constexpr float AimFactor = 1;
constexpr float PartlyConverFactor = 2;
constexpr float NearFactor = 3.5f;
constexpr float Rotate = 6;
}  // namespace

FingerDetect::FingerDetect(Ref<Camera> eyeCamera, Hand hand)
    : polygonDetect(CrosshairRadius, hand), eyeCamera(eyeCamera) {}

Vec2 FingerDetect::expectAngle(Vec3 worldTouPos, Vec3 centerPos, float factor) {
    // The pitch is linear in the touch's height over the crosshair: -6 when level, -12 at 2 *
    // factor * CrosshairRadius above it and 0 at as much below.
    return {(worldTouPos.y - centerPos.y) * -Rotate / (2 * factor * CrosshairRadius) - Rotate, 0};
}

FingerCover FingerDetect::detect(const Transform& trans_Crosshair, Vec3 screenTouchPos, float aimRadio) {
    const Vec3 crosshair = trans_Crosshair.Position();
    const Vec3 offset = TouchInWorld(screenTouchPos, crosshair) - crosshair;
    // The polygon is asked with the offset, that is, with the crosshair as its origin.
    const bool hidden = polygonDetect.inPolygon(offset.XY()) != 0;
    return {hidden && aimRadio < NearFactor ? CoverCrosshair::FullyCover : CoverCrosshair::Far, offset.Length(), {}};
}

FingerCover FingerDetect::detect(const Transform& trans_Crosshair, Vec3 screenTouchPos, Shoot_Status phase) const {
    const Vec3 crosshair = trans_Crosshair.Position();
    const Vec3 touch = TouchInWorld(screenTouchPos, crosshair);
    const float distance = Distance(touch, crosshair);
    const float factor = phase == Shoot_Status::Drawing ? DrawFactor : AimFactor;
    const float radius = factor * CrosshairRadius;

    // The tests run from the outermost ring inwards, so each needs only its lower bound. In
    // crosshair radii the limits are 1, 2 and 3.5 while aiming, and 1.5, 3 and 5.25 while drawing.
    if (distance >= radius * NearFactor) return {CoverCrosshair::Far, distance, {}};
    if (distance >= radius * PartlyConverFactor) return {CoverCrosshair::Near, distance, {}};
    return {distance < radius ? CoverCrosshair::FullyCover : CoverCrosshair::PartlyCover, distance,
            expectAngle(touch, crosshair, factor)};
}

Vec3 FingerDetect::TouchInWorld(Vec3 screenTouchPos, Vec3 crosshair) const {
    return eyeCamera->ScreenToWorldPoint({screenTouchPos.x, screenTouchPos.y, crosshair.z});
}
