/*
 * Keeps a rectangle's anchors, size and local position consistent with each other. The setters
 * store their values and end in Arrange, which places the pivot and works out the size from the
 * parent's rectangle; OnMoved goes the other way and derives the anchored position from the local
 * one. Changes of size or pivot travel on to the children.
 */
#include "engine/scene/rect_transform.h"

#include <utility>

namespace engine {

void RectTransform::SetAnchoredPosition(Vec2 value) {
    anchoredPosition = value;
    Arrange();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Arrange();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Arrange();
}

void RectTransform::SetPivot(Vec2 value) {
    // LocalRect has its origin at the pivot, so children must be told even when the size stays the
    // same.
    Arrange(std::exchange(pivot, value) != value);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // Inverts OffsetMin, so the size delta must be set first: offsets 10 and 30 with pivot 0.5
    // give 20 + 10 - 10 = 20.
    anchoredPosition = min + sizeDelta * pivot;
    Arrange();
}

void RectTransform::CopyPose(const Transform& from) {
    Transform::CopyPose(from);
    const auto& rect = static_cast<const RectTransform&>(from);
    anchorMin = rect.anchorMin;
    anchorMax = rect.anchorMax;
    pivot = rect.pivot;
    anchoredPosition = rect.anchoredPosition;
    sizeDelta = rect.sizeDelta;
    size = rect.size;
}

void RectTransform::OnMoved() {
    anchoredPosition = LocalPosition().XY() - AnchorPoint(ParentRect());
}

Rect RectTransform::ParentRect() const {
    const auto* above = dynamic_cast<const RectTransform*>(parent);
    return above ? above->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint(const Rect& parentRect) const {
    return parentRect.Min() + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Arrange(bool pivotMoved) {
    const Rect parentRect = ParentRect();
    Place(WithZ(AnchorPoint(parentRect) + anchoredPosition, LocalPosition().z));
    const Vec2 newSize = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    // The new size is stored either way; stopping here when nothing changed spares the whole
    // subtree.
    if (std::exchange(size, newSize) == newSize && !pivotMoved) return;
    for (Transform* child : children) child->OnParentChanged();
}

}  // namespace engine
