#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/node_pose.h"

class btCollisionShape;

namespace engine {

class Mesh;

/// A collider's form in its node's space.
struct ShapeForm {
    enum class Kind { Box, Sphere, Capsule, Hull, Triangles };

    Kind kind = Kind::Box;
    Vec3 center = kZero;
    /// Of a box.
    Vec3 size = kOne;
    float radius = 0;
    /// Of a capsule: from tip to tip, along the axis 0, 1 or 2.
    float height = 0;
    int axis = 1;
    std::shared_ptr<const Mesh> mesh = nullptr;
};

struct ShapeHit {
    float distance = 0;
    Vec3 point, normal;
};

/// A form scaled and placed in the world.
class Shape {
public:
    static Shape Capsule(Vec3 a, Vec3 b, float radius);

    void SetForm(ShapeForm newForm);
    /// Cheap when the matrix is that of the last call.
    void Place(const Affine& matrix) {
        if (!placed || !(matrix == placedBy)) Move(matrix);
    }

    /// False for a mesh form without triangles and for a shape scaled to nothing. What follows needs it true.
    bool Exists() const { return exists; }
    const Extent& Bounds() const { return bounds; }
    Vec3 Center() const { return center; }
    Quat Rotation() const { return rotation; }

    /// `ray` has a direction of length 1. A ray that starts inside a solid does not hit it.
    std::optional<ShapeHit> Cast(const Ray& ray, float maxDistance) const;
    /// Where the convex `moving` first touches this shape on its way.
    std::optional<ShapeHit> Sweep(const Shape& moving, Vec3 direction, float maxDistance) const;
    /// The point of this shape's surface at which `other` is deepest in it.
    std::optional<ShapeHit> Overlap(const Shape& other) const;
    /// Three world corners a triangle. Round shapes come as eight-sided prisms.
    void AppendTriangles(std::vector<Vec3>& corners) const;

    /// Made when first needed and replaced when the form or the scale changes. With `convex`, a mesh gives its hull.
    const std::shared_ptr<btCollisionShape>& Solid(bool convex = false) const;

private:
    void Move(const Affine& matrix);
    void Resize(Vec3 newScale);
    bool IsMesh() const { return form.kind == ShapeForm::Kind::Hull || form.kind == ShapeForm::Kind::Triangles; }
    /// A mesh's vertex relative to `center`, before `rotation`.
    Vec3 Scaled(Vec3 vertex) const { return (vertex - form.center) * scale; }
    std::shared_ptr<btCollisionShape> MakeSolid(bool convex) const;
    std::optional<ShapeHit> CastAtMesh(const Ray& ray, float maxDistance) const;

    ShapeForm form;
    Affine placedBy;
    bool placed = false, sized = false, exists = false;

    Vec3 center;
    Quat rotation;
    Vec3 scale = kOne;
    /// Half the size along the shape's own axes. A capsule or sphere lies along y, with the radius in x and z.
    Vec3 half;
    Extent bounds;

    mutable std::shared_ptr<btCollisionShape> solid;
    mutable bool solidIsConvex = false;
};

}  // namespace engine
