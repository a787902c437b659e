/*
 * Stores each pose relative to the parent and works out the world pose only when it is asked for.
 * A change marks the transform and its descendants stale, and the next read refreshes it from the
 * parent downwards. World setters convert to the parent's space and go through the local ones. The
 * rest maintains the tree's links and sibling order and finds nodes by path.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/lifecycle.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 position) {
    Place(position);
    // Runs even if the position was the same, whereas `Place` alone then does nothing.
    OnMoved();
}

void Transform::Place(Vec3 position) {
    if (position == localPosition) return;
    localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    localRotation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale) return;
    localScale = scale;
    MarkStale();
}

void Transform::ResetLocal() {
    SetLocalPosition(kZero);
    SetLocalRotation({});
    SetLocalScale(kOne);
}

void Transform::CopyPose(const Transform& from) {
    localPosition = from.localPosition;
    localRotation = from.localRotation;
    localScale = from.localScale;
    // The fields were written directly, so `OnMoved` does not run for a copied pose.
    MarkStale();
}

Quat Transform::Rotation() const {
    if (stale) Refresh();
    return worldRotation;
}

Vec3 Transform::WorldScale() const {
    const Affine& map = LocalToWorld();
    // Measuring each mapped axis along its unit direction keeps the sign, which a length would
    // lose: a scale of -2 comes out as -2.
    return {Dot(map.x, Right()), Dot(map.y, Up()), Dot(map.z, Forward())};
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? (parent->Rotation().Inverse() * rotation).Normalized() : rotation);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = Quat::AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation((turn * Rotation()).Normalized());
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = (point - Position()).Normalized();
    if (direction != kZero) SetRotation(Quat::LookRotation(direction, up));
}

// A stale transform's descendants are all stale, so the marking can stop at one.
void Transform::MarkStale() {
    if (std::exchange(stale, true)) return;
    for (Transform* child : children) child->MarkStale();
}

void Transform::Refresh() const {
    const Affine local = Affine::From(localPosition, localRotation, localScale);
    // Asking the parent for its map refreshes the whole chain above first. The next line can thus
    // read the parent's `worldRotation` directly, and no fresh transform is left under a stale
    // one, which `MarkStale` relies on.
    world = parent ? parent->LocalToWorld() * local : local;
    worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
    // Counts refreshes, not changes: three setters between two reads raise it by one.
    ++poseVersion;
    stale = false;
}

Ref<Transform> Transform::Root() {
    return parent ? parent->Root() : this;
}

void Transform::Link(Transform* newParent) {
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    MarkStale();
}

void Transform::SetParent(Ref<Transform> newParent, bool keepWorldPose) {
    if (newParent.Get() == parent || !Alive()) return;
    // Checked before anything changes, since a loop in the tree would make walks such as `Root`
    // and `Refresh` recurse without end.
    if (newParent && newParent->IsUnder(*this)) throw std::logic_error(Path() + " cannot go under itself");

    // Taken before the move, because all three depend on the old parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    const int scene = Lifecycle::SceneOf(Node());
    Lifecycle::Place(Node(), newParent.Get(), scene == Lifecycle::kSurvivingScene ? Lifecycle::ActiveScene() : scene);
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of one, `WorldScale` gives what the new parent contributes along the
        // axes just set by the rotation. Wanting 3 where 2 is inherited gives 1.5; where 0 is
        // inherited no factor can help, so the wanted value is used undivided.
        SetLocalScale(kOne);
        const Vec3 inherited = WorldScale();
        const auto share = [](float wanted, float given) { return given == 0 ? wanted : wanted / given; };
        SetLocalScale({share(scale.x, inherited.x), share(scale.y, inherited.y), share(scale.z, inherited.z)});
    }
    Lifecycle::Refresh({&Node()});
}

bool Transform::IsUnder(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

Ref<Transform> Transform::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children) {
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // A failed branch does not end the search: with two children named "Arm", "Arm/Hand" is
        // found even if only the second has a "Hand".
        if (const Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<Transform> Transform::FindDeep(std::string_view pathEnd) const {
    for (Transform* child : children) {
        // The comparison climbs through real parents, so the path may also name this node or ones
        // above it.
        if (child->PathEndsWith(pathEnd)) return child;
        if (const Ref<Transform> found = child->FindDeep(pathEnd)) return found;
    }
    return nullptr;
}

bool Transform::PathEndsWith(std::string_view pathEnd) const {
    if (!pathEnd.ends_with(Name())) return false;
    pathEnd.remove_suffix(Name().size());
    if (pathEnd.empty()) return true;
    // Whole names must match: for "LeftHand" a node "Hand" leaves "Left", which does not end in a
    // slash, and fails.
    return parent && pathEnd.ends_with('/') && parent->PathEndsWith(pathEnd.substr(0, pathEnd.size() - 1));
}

int Transform::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    std::erase(parent->children, this);
    // The index counts places after the removal. In A, B, C, moving A to 1 gives B, A, C, and
    // moving it to 3 is clamped to 2 and gives B, C, A.
    parent->children.insert(parent->children.begin() + Clamp(index, 0, parent->ChildCount()), this);
}

void Transform::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount());
}

}  // namespace engine
