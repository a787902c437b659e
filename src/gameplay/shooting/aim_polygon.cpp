/*
 * Tells whether a point near the crosshair lies in an area shaped for one hand. The constructor
 * scales the right-hand outlines and mirrors them, so a change of hand just selects the other
 * pair. inPolygon carries its status from one call to the next, which makes its answer depend on
 * the points before; Reset starts afresh.
 */
#include "gameplay/shooting/aim_polygon.h"

#include <span>

#include "data/profile/battle_enums.h"
#include "framework/scene_tools/debug_ex.h"

using namespace engine;
using QV::Util::Inverse_Polygon2D;
using QV::Util::Polygon2D;

namespace {

// For the right hand, in crosshair radii before scaling.
constexpr Vec2 kInner[] = {{1, 0},     {0, 2},     {-1.3f, 2.1f},  {-1.8f, 1.8f},
                           {-2.1f, 1}, {-1.3f, 0}, {-0.4f, -0.5f}, {0, -0.6f}};
constexpr Vec2 kOuter[] = {{2, 0},  {1.5f, 1.5f}, {0, 2},         {-1.3f, 2.1f},  {-1.8f, 1.8f}, {-2.1f, 1},
                           {-2, 0}, {-2.1f, -1},  {-1.8f, -1.8f}, {-1.3f, -2.1f}, {0, -2},       {1.5f, -1.5f}};
constexpr float kInnerScale = 1.6f;
constexpr float kOuterScale = 2.6f;

std::vector<Vec2> Scaled(std::span<const Vec2> outline, float scale) {
    std::vector<Vec2> vertices;
    for (const Vec2 vertex : outline) vertices.push_back(vertex * scale);
    return vertices;
}

}  // namespace

// The right-hand outlines must stay declared before the left-hand ones in the class: members are
// built in that order, and the mirrored pair reads the right pair.
AimPolygon::AimPolygon(float crosshair_radius, Hand handLike)
    : righthandPolygonIn(Scaled(kInner, crosshair_radius * kInnerScale)),
      righthandPolygonOut(Scaled(kOuter, crosshair_radius * kOuterScale)),
      lefthandPolygonIn(Inverse_Polygon2D::create(righthandPolygonIn.Vects())),
      lefthandPolygonOut(Inverse_Polygon2D::create(righthandPolygonOut.Vects())),
      hand(handLike) {}

int AimPolygon::inPolygon(Vec2 point) {
    if (status == PolygonStatus::None) {
        if (Inner().PointInPolygon(point)) status = PolygonStatus::Enter_Small;
    } else {
        // Enter_Small lasts for one call. The next point within the outer outline gives Enter_Big,
        // even if it has not moved.
        status = Outer().PointInPolygon(point) ? PolygonStatus::Enter_Big : PolygonStatus::None;
    }
    return static_cast<int>(status);
}

void AimPolygon::drawPolygon(Vec3 position) const {
    for (const Polygon2D* polygon : {&Inner(), &Outer()}) {
        // Starting from the last vertex draws the edge that closes the outline.
        Vec2 previous = polygon->Vects().back();
        for (const Vec2 vertex : polygon->Vects()) {
            QV_DEBUG(QV::Util::DebugEx::DrawLine(position + WithZ(previous), position + WithZ(vertex), kRed));
            previous = vertex;
        }
    }
}

const Polygon2D& AimPolygon::Inner() const {
    return hand == Hand::RightHand ? righthandPolygonIn : lefthandPolygonIn;
}

const Polygon2D& AimPolygon::Outer() const {
    return hand == Hand::RightHand ? righthandPolygonOut : lefthandPolygonOut;
}
