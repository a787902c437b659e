#pragma once

#include "engine/core/math.h"
#include "framework/util/geometry.h"

enum class Hand;

enum class PolygonStatus { None, Enter_Small, Enter_Big };

/// The area round the crosshair in which a thumb hides it. A point counts once it has entered the inner outline, and
/// for as long as it stays within the outer one.
class AimPolygon {
public:
    AimPolygon(float crosshair_radius, Hand handLike);

    /// Mirrors the area and keeps the status.
    void OnHandLikeChanged(Hand handLike) { hand = handLike; }
    /// Takes a point relative to the crosshair, and gives the new status as a number.
    int inPolygon(engine::Vec2 point);
    void Reset() { status = PolygonStatus::None; }

    /// Shows both outlines in red round `position`, for one step.
    void drawPolygon(engine::Vec3 position) const;

private:
    const QV::Util::Polygon2D& Inner() const;
    const QV::Util::Polygon2D& Outer() const;

    QV::Util::Polygon2D righthandPolygonIn, righthandPolygonOut;
    QV::Util::Polygon2D lefthandPolygonIn, lefthandPolygonOut;
    Hand hand;
    PolygonStatus status = PolygonStatus::None;
};
