#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// An object's place in space and in the tree. Every object has exactly one.
class Transform : public Component {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return localRotation.EulerAngles(); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    /// Position zero, no rotation, scale one.
    void ResetLocal();

    Vec3 Position() const { return LocalToWorld().origin; }
    Quat Rotation() const;
    Vec3 Euler() const { return Rotation().EulerAngles(); }
    /// The scale along the object's own axes; only approximate under a rotated parent with an uneven scale.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// Along its own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    /// About its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation((localRotation * Quat::Euler(degrees)).Normalized()); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Looking at its own position changes nothing.
    void LookAt(Vec3 point, Vec3 up = kUp);

    const Affine& LocalToWorld() const {
        if (stale) Refresh();
        return world;
    }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Point(local); }
    Vec3 InverseTransformPoint(Vec3 point) const { return LocalToWorld().Inverse().Point(point); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Rotation().Inverse() * direction; }
    /// Differs from its last value whenever the world pose may have changed.
    std::uint32_t PoseVersion() const {
        if (stale) Refresh();
        return poseVersion;
    }

    Ref<Transform> Parent() const { return parent; }
    Ref<Transform> Root();
    /// An empty parent means the top level. Without `keepWorldPose` the local values are kept.
    void SetParent(Ref<Transform> newParent, bool keepWorldPose = true);
    /// True for itself too.
    bool IsUnder(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Empty outside the range.
    Ref<Transform> Child(int index) const;
    /// A copy, safe to walk while the tree changes.
    std::vector<Ref<Transform>> Children() const { return {children.begin(), children.end()}; }
    /// For walks that run no game code.
    const std::vector<Transform*>& ChildList() const { return children; }
    Object& Node() const { return *object; }
    /// By the whole path from here ("Arm/Hand"); inactive nodes are found too.
    Ref<Transform> Find(std::string_view path) const;
    /// The first descendant, depth first, whose path ends so.
    Ref<Transform> FindDeep(std::string_view pathEnd) const;
    bool PathEndsWith(std::string_view pathEnd) const;

    /// 0 at the top level.
    int SiblingIndex() const;
    /// Clamped to the range; does nothing at the top level.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

protected:
    /// Sets the position without `OnMoved`.
    void Place(Vec3 position);
    virtual void CopyPose(const Transform& from);

private:
    friend class Lifecycle;
    friend class RectTransform;

    virtual void OnMoved() {}
    /// It has another parent, or the parent's rectangle changed.
    virtual void OnParentChanged() {}

    void Link(Transform* newParent);
    void MarkStale();
    void Refresh() const;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = kOne;
    Transform* parent = nullptr;
    std::vector<Transform*> children;

    mutable Affine world;
    mutable Quat worldRotation;
    mutable std::uint32_t poseVersion = 0;
    mutable bool stale = true;
};

}  // namespace engine
