/*
 * Gives each collider a world-space Shape that is brought up to date only when someone asks for
 * it. The subclasses describe themselves through Form; their setters call Reshape, which marks
 * that description stale, and WorldShape then fetches it again and places it by the node's matrix.
 * Enabling and disabling only change membership of the shared list that the physics queries walk.
 */
#include "engine/physics/collider.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace engine {

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("trigger", &Collider::trigger)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness);
}

const std::string& Collider::Tag() const {
    return GetObject()->Tag();
}

int Collider::Layer() const {
    return GetObject()->Layer();
}

Extent Collider::Bounds() const {
    // WorldShape must run first, since it refreshes the shape that is then read directly. A
    // collider whose shape does not exist gives a box of no size at its node.
    return WorldShape().Exists() ? shape.Bounds() : Extent::Around(GetTransform()->Position(), kZero);
}

const Shape& Collider::WorldShape() const {
    const Transform& node = *GetTransform();
    if (formKnown && poseVersion == node.PoseVersion()) return shape;
    // The exchange marks the form as known and returns the earlier state, so a collider whose node
    // only moved skips Form and is just placed again.
    if (!std::exchange(formKnown, true)) shape.SetForm(Form());
    poseVersion = node.PoseVersion();
    shape.Place(node.LocalToWorld());
    return shape;
}

ActiveList<Collider>& Collider::AllEnabled() {
    static ActiveList<Collider> colliders;
    return colliders;
}

void Collider::OnEnable() {
    AllEnabled().Add(this);
}

void Collider::OnDisable() {
    AllEnabled().Remove(this);
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Inherit<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

void BoxCollider::SetBox(Vec3 newCenter, Vec3 newSize) {
    center = newCenter;
    size = newSize;
    Reshape();
}

ShapeForm BoxCollider::Form() const {
    return {.kind = ShapeForm::Kind::Box, .center = center, .size = size};
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Inherit<Collider>().Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

void SphereCollider::SetSphere(Vec3 newCenter, float newRadius) {
    center = newCenter;
    radius = newRadius;
    Reshape();
}

ShapeForm SphereCollider::Form() const {
    return {.kind = ShapeForm::Kind::Sphere, .center = center, .radius = radius};
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Inherit<Collider>()
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("axis", &CapsuleCollider::axis);
}

void CapsuleCollider::SetCapsule(Vec3 newCenter, float newRadius, float newHeight, Axis newAxis) {
    center = newCenter;
    radius = newRadius;
    height = newHeight;
    axis = newAxis;
    Reshape();
}

ShapeForm CapsuleCollider::Form() const {
    // An axis value outside the enum is pulled in: 5 becomes 2, which is Z.
    return {.kind = ShapeForm::Kind::Capsule,
            .center = center,
            .radius = radius,
            .height = height,
            .axis = Clamp(static_cast<int>(axis), 0, 2)};
}

void MeshCollider::Describe(Schema<MeshCollider>& schema) {
    schema.Inherit<Collider>().Field("mesh", &MeshCollider::mesh).Field("convex", &MeshCollider::convex);
}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> value) {
    mesh = std::move(value);
    // Runs even for the same pointer, so that triangles edited in place are taken up again.
    Reshape();
}

void MeshCollider::SetConvex(bool value) {
    if (std::exchange(convex, value) != value) Reshape();
}

void MeshCollider::Validate() const {
    // Asks Form rather than the field, so a mesh borrowed from the renderer counts.
    if (!Form().mesh) throw ContentError(Path() + ": a MeshCollider needs a mesh, or a node that draws one");
}

ShapeForm MeshCollider::Form() const {
    // The renderer is looked up only when the collider has no mesh of its own, so its own mesh
    // wins.
    const Ref<MeshRenderer> renderer = mesh ? nullptr : GetComponent<MeshRenderer>();
    return {.kind = convex ? ShapeForm::Kind::Hull : ShapeForm::Kind::Triangles,
            .mesh = renderer ? renderer->GetMesh() : mesh};
}

}  // namespace engine
