#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/widget.h"

namespace engine {

enum class ScrollMovement {
    /// The content gives a little at its ends and springs back.
    Elastic,
    Clamped,
    Unrestricted
};

/// Lets a finger drag and fling `content` within `viewport`, which is its own node unless set. It runs on the real
/// clock. The node needs a graphic to be touched on, and a `Mask` to hide what is outside.
class ScrollView : public Widget, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    /// With the normalised position, in each step in which the content has moved.
    Event<Vec2> onValueChanged;

    Ref<RectTransform> Content() const { return content; }
    Ref<RectTransform> Viewport() const { return viewport ? viewport : GetRectTransform(); }
    bool Horizontal() const { return horizontal; }
    bool Vertical() const { return vertical; }

    /// (0, 0) shows the content's lower left end and (1, 1) its upper right; 0 along an axis on which all of it fits.
    Vec2 NormalizedPosition() const;
    /// These also end a fling along their axis.
    void SetHorizontalPosition(float normalized) { ScrollTo(&Vec2::x, normalized); }
    void SetVerticalPosition(float normalized) { ScrollTo(&Vec2::y, normalized); }

    /// In the canvas's units a second.
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void LateUpdate() override;
    void OnDisable() override;
    void Validate() const override;

private:
    using Axis = float Vec2::*;

    /// The anchored positions, along an axis, between which the content covers the viewport.
    struct Travel {
        float low, high;
    };

    bool Scrolls(Axis axis) const { return axis == &Vec2::x ? horizontal : vertical; }
    Travel TravelAlong(Axis axis) const;
    void ScrollTo(Axis axis, float normalized);
    float Coast(Axis axis, float position);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    bool inertia = true;
    /// The share of its speed that a fling keeps after a second.
    float decelerationRate = 0.135f;

    std::optional<int> finger;
    Vec2 fingerStart, contentStart;
    Vec2 velocity, lastPosition;
};

}  // namespace engine
