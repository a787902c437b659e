/*
 * Turns a collider's form and its node's matrix into a center, rotation, half size and box in the
 * world, and builds the Bullet shape to match. `SetForm` only stores the form; the next `Place`
 * reaches `Move`, which calls `Resize` when the scale has changed, and that drops the old solid.
 * `Solid` builds a new one on demand, so a shape that merely travels or turns keeps the costly
 * part.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <array>

#include "engine/physics/bullet.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

using Kind = ShapeForm::Kind;

/// The contact solver needs some thickness, also at scale 0.
constexpr float kThinnest = 0.001f;
// Bullet pads the hull by this much on all sides, in world units, since the vertices are scaled
// beforehand.
constexpr float kHullMargin = 0.02f;
/// Rounding in a turning hierarchy must not count as a new scale.
constexpr float kScaleTolerance = 1e-4f;

Vec3 Abs(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

/// A triangle shape that owns its triangles.
struct TriangleSolid {
    // Declared before `shape`, which only points to it, and so destroyed after it.
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

}  // namespace

Shape Shape::Capsule(Vec3 a, Vec3 b, float radius) {
    Shape shape;
    shape.SetForm({.kind = Kind::Capsule, .radius = radius, .height = Distance(a, b) + 2 * radius});
    // Equal ends give no direction to turn to; the height is then twice the radius, which makes a
    // sphere.
    shape.Place(Affine::From((a + b) / 2, a == b ? Quat{} : Quat::FromTo(kUp, b - a), kOne));
    return shape;
}

void Shape::SetForm(ShapeForm newForm) {
    form = std::move(newForm);
    placed = sized = false;
    if (!IsMesh() || !form.mesh || form.mesh->Vertices().empty()) return;

    const Vec3 first = form.mesh->Vertices().front().position;
    // Starts at a real vertex, as a box begun at the origin would always include the origin. The
    // mesh's own box replaces the given center and size, and `Scaled` measures vertices from that
    // center.
    Extent box{first, first};
    for (const auto& vertex : form.mesh->Vertices()) box = box.Joined({vertex.position, vertex.position});
    form.center = box.Center();
    form.size = box.Size();
}

void Shape::Move(const Affine& matrix) {
    placedBy = matrix;
    placed = true;
    const auto pose = NodePose::Of(matrix);
    exists = pose && (!IsMesh() || (form.mesh && !form.mesh->Indices().empty()));
    // The center, bounds and solid keep their old values here, which is why callers ask `Exists`
    // first.
    if (!exists) return;

    // Compared with the scale of the last `Resize`, not of the last call, so small changes cannot
    // add up unnoticed.
    if (!sized || Distance(pose->scale, scale) > kScaleTolerance * scale.Length()) Resize(pose->scale);
    center = matrix.Point(form.center);
    rotation = pose->rotation;
    // The solid stands along y, so a capsule along x or z gets its quarter turn here, after the
    // node's rotation.
    if (form.kind == Kind::Capsule && form.axis != 1) {
        rotation = rotation * Quat::AngleAxis(90, form.axis == 0 ? kForward : kRight);
    }
    // Each turned axis adds its absolute share: a half size of 1 on all axes, turned 45 degrees
    // about z, reaches 0.71 + 0.71 = 1.41 along x.
    bounds = Extent::Around(
        center, Abs(rotation * kRight) * half.x + Abs(rotation * kUp) * half.y + Abs(rotation * kForward) * half.z);
}

void Shape::Resize(Vec3 newScale) {
    scale = newScale;
    sized = true;
    solid.reset();

    // Counts on a mirrored pose carrying its negative sign in x alone.
    const std::array stretch = {std::abs(scale.x), scale.y, scale.z};
    if (form.kind == Kind::Sphere) {
        half = kOne * (std::abs(form.radius) * std::ranges::max(stretch));
    } else if (form.kind == Kind::Capsule) {
        // A round cross-section cannot stretch unevenly, so the larger scale wins. Radius 0.5 and
        // height 2 along y at scale (1, 3, 2) give a radius of 1 and a half height of 3.
        const float across = std::max(stretch[(form.axis + 1) % 3], stretch[(form.axis + 2) % 3]);
        const float radius = std::abs(form.radius) * across;
        half = {radius, std::max(radius, form.height * stretch[form.axis] / 2), radius};
    } else {
        half = Abs(form.size * scale) / 2;
    }
    half = {std::max(half.x, kThinnest), std::max(half.y, kThinnest), std::max(half.z, kThinnest)};
}

// The reference is to the cached pointer. Whoever needs the solid beyond the next change of form
// or scale must copy it, as `SolidPart` does.
const std::shared_ptr<btCollisionShape>& Shape::Solid(bool convex) const {
    // A hull made for a moving body serves the queries as well, so the two never take turns.
    convex = convex || form.kind != Kind::Triangles;
    if (!solid || (convex && !solidIsConvex)) {
        solid = MakeSolid(convex);
        solidIsConvex = convex;
    }
    return solid;
}

std::shared_ptr<btCollisionShape> Shape::MakeSolid(bool convex) const {
    if (form.kind == Kind::Box) return std::make_shared<btBoxShape>(ToBullet(half));
    if (!IsMesh()) {
        if (half.y <= half.x) return std::make_shared<btSphereShape>(half.x);
        // Bullet wants the distance between the centers of the two caps, not from tip to tip: half
        // sizes of 1 and 3 give 4.
        return std::make_shared<btCapsuleShape>(half.x, 2 * (half.y - half.x));
    }

    const auto& vertices = form.mesh->Vertices();
    if (convex) {
        auto hull = std::make_shared<btConvexHullShape>();
        // `false` puts off the update of the hull's box, which is computed once below, after the
        // margin that goes into it is set.
        for (const auto& vertex : vertices) hull->addPoint(ToBullet(Scaled(vertex.position)), false);
        hull->optimizeConvexHull();
        hull->setMargin(kHullMargin);
        hull->recalcLocalAabb();
        return hull;
    }

    const auto& indices = form.mesh->Indices();
    const auto corner = [&](std::size_t i) { return ToBullet(Scaled(vertices[indices[i]].position)); };
    const auto owner = std::make_shared<TriangleSolid>();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        owner->triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    // The shape builds its tree on construction, so all triangles must be in by now. The returned
    // pointer shares ownership of the whole `TriangleSolid`, which keeps the triangles alive with
    // the shape.
    return {owner, &owner->shape.emplace(&owner->triangles, true)};
}

void Shape::AppendTriangles(std::vector<Vec3>& corners) const {
    const auto add = [&](Vec3 local) { corners.push_back(center + rotation * local); };
    if (IsMesh()) {
        for (const auto index : form.mesh->Indices()) add(Scaled(form.mesh->Vertices()[index].position));
        return;
    }

    static const std::vector<Vec2> kSquare = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    // The flat sides lie at the radius, so the corners stick out to about 1.08 times it.
    static const std::vector<Vec2> kOctagon = {{0.41f, 1},   {1, 0.41f},   {1, -0.41f}, {0.41f, -1},
                                               {-0.41f, -1}, {-1, -0.41f}, {-1, 0.41f}, {-0.41f, 1}};
    const auto& ring = form.kind == Kind::Box ? kSquare : kOctagon;
    const auto at = [&](std::size_t i, float y) { return half * Vec3{ring[i].x, y, ring[i].y}; };
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const std::size_t next = (i + 1) % ring.size();
        for (const Vec3 corner : {at(i, 1), at(i, -1), at(next, -1), at(i, 1), at(next, -1), at(next, 1)}) add(corner);
        // The caps are fans around corner 0. The two sides that touch this corner would only add
        // triangles without area.
        if (i == 0 || next == 0) continue;
        for (const Vec3 corner : {at(0, 1), at(i, 1), at(next, 1), at(0, -1), at(next, -1), at(i, -1)}) add(corner);
    }
}

}  // namespace engine
