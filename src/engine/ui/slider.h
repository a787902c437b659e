#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value within a range, shown by `fill` and `handle` and set by a touch. Not interactable, it is a plain bar.
/// Both parts move within their parents; a fill that is a filled image gets its fill amount set instead.
class Slider : public Control, public PointerDownHandler, public DragHandler {
public:
    static void Describe(Schema<Slider>& schema);

    /// For each change, by the player or by `SetValue`.
    Event<float> onValueChanged;

    float GetValue() const { return value; }
    /// Clamped to the range; what is no number counts as the least value.
    void SetValue(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);

    void OnEnable() override { Show(); }
    void OnFieldAnimated() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void Show();
    float Vec2::*Axis() const;
    bool Reversed() const;

    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
};

}  // namespace engine
