#pragma once

#include "engine/scene/transform.h"

namespace engine {

/// A transform with a rectangle, anchored to its parent's. The local position is that of the pivot; it and
/// the anchored position follow each other at once, as do the children's rectangles.
class RectTransform final : public Transform {
public:
    /// In local space: the pivot is the origin.
    Rect LocalRect() const { return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y}; }
    Vec2 Size() const { return size; }
    /// Whatever the anchors are.
    void SetSize(Vec2 value) { SetSizeDelta(sizeDelta + value - size); }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value);
    /// What the size exceeds the span between the anchors by.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    /// From the lower left anchor to that corner, and from the upper right anchor to that corner.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

private:
    void CopyPose(const Transform& from) override;
    void OnMoved() override;
    void OnParentChanged() override { Arrange(); }

    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parentRect) const;
    void Arrange(bool pivotMoved = false);

    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 anchoredPosition, sizeDelta{100, 100};
    Vec2 size{100, 100};
};

}  // namespace engine
