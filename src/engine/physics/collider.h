#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/shape.h"
#include "engine/scene/active_list.h"
#include "engine/scene/component.h"

namespace engine {

/// A solid on a node, for queries and rigid bodies. It follows its node's position, rotation and scale, a mirrored
/// or flat one too; scaled to nothing, it is not there. Its tag and layer are its object's.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    /// A trigger is met by queries but stops no body.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value) { trigger = value; }
    float Friction() const { return friction; }
    float Bounciness() const { return bounciness; }

    const std::string& Tag() const;
    int Layer() const;
    /// Also when disabled.
    Extent Bounds() const;
    /// As it stands at this moment.
    const Shape& WorldShape() const;

    static ActiveList<Collider>& AllEnabled();

    void OnEnable() override;
    void OnDisable() override;
    void OnFieldAnimated() override { Reshape(); }

protected:
    virtual ShapeForm Form() const = 0;
    /// `Form` has changed.
    void Reshape() { formKnown = false; }

private:
    bool trigger = false;
    float friction = 0.6f;
    float bounciness = 0;

    mutable Shape shape;
    mutable std::uint32_t poseVersion = 0;
    mutable bool formKnown = false;
};

class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec3 Center() const { return center; }
    Vec3 Size() const { return size; }
    void SetBox(Vec3 newCenter, Vec3 newSize);

private:
    ShapeForm Form() const override;

    Vec3 center;
    Vec3 size = kOne;
};

/// It stays round: the node's largest scale counts.
class SphereCollider : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);

    Vec3 Center() const { return center; }
    float Radius() const { return radius; }
    void SetSphere(Vec3 newCenter, float newRadius);

private:
    ShapeForm Form() const override;

    Vec3 center;
    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void Describe(Schema<CapsuleCollider>& schema);

    Vec3 Center() const { return center; }
    float Radius() const { return radius; }
    /// From tip to tip.
    float Height() const { return height; }
    void SetCapsule(Vec3 newCenter, float newRadius, float newHeight, Axis newAxis = Axis::Y);

private:
    ShapeForm Form() const override;

    Vec3 center;
    float radius = 0.5f;
    float height = 2;
    Axis axis = Axis::Y;
};

/// A mesh's triangles, met from both sides, or their convex hull. Without a mesh of its own it takes the one that
/// its node draws. On a moving body it is always the hull.
class MeshCollider : public Collider {
public:
    static void Describe(Schema<MeshCollider>& schema);

    /// Set it again after changing the mesh's triangles.
    void SetMesh(std::shared_ptr<Mesh> value);
    bool IsConvex() const { return convex; }
    void SetConvex(bool value);

    void Validate() const override;

private:
    ShapeForm Form() const override;

    std::shared_ptr<Mesh> mesh;
    bool convex = false;
};

}  // namespace engine
