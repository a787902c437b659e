/*
 * Keeps a value within its range and shows it through the anchors of the fill and the handle.
 * Touches and changes of range both go through `SetValue`, which calls `Show` before the event, so
 * listeners find the parts already moved.
 */
#include "engine/ui/slider.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// Sets both anchors along one axis and leaves the other axis as it was.
void Span(RectTransform& node, float Vec2::*axis, float from, float to) {
    Vec2 min = node.AnchorMin();
    Vec2 max = node.AnchorMax();
    min.*axis = from;
    max.*axis = to;
    node.SetAnchors(min, max);
}

}  // namespace

void Slider::Describe(Schema<Slider>& schema) {
    schema.Inherit<Control>()
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value);
}

void Slider::SetValue(float newValue) {
    // Rounding comes before clamping, so the result stays in the range even if its ends are not
    // whole. NaN is replaced first: it differs from itself, so once stored it would count as a
    // change each time.
    newValue =
        std::isnan(newValue) ? minValue : Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    const bool changed = std::exchange(value, newValue) != newValue;
    Show();
    if (changed) onValueChanged(value);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Fits the old value to the new range, so 8 in a range cut to 0 to 5 becomes 5 and is
    // reported. An unchanged value is still shown again, as its share may differ.
    SetValue(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<RectTransform> part = handle ? handle : fill;
    // The anchors that `Show` sets are shares of the parent, so the touch is measured against the
    // parent too.
    const Ref<RectTransform> track = part ? part->Parent().As<RectTransform>() : nullptr;
    if (!track || !AcceptsInput()) return;
    const std::optional<Vec2> local = ScreenToLocal(*track, event.position, event.camera.Get());
    if (!local) return;
    const Rect rect = track->LocalRect();
    const float along = InverseLerp(rect.Min().*Axis(), rect.Max().*Axis(), *local.*Axis());
    // From right to left over 0 to 10, a touch a quarter of the way from the left gives 7.5.
    SetValue(Lerp(minValue, maxValue, Reversed() ? 1 - along : along));
}

void Slider::Show() {
    const float share = InverseLerp(minValue, maxValue, value);
    const float tip = Reversed() ? 1 - share : share;
    if (handle) Span(*handle, Axis(), tip, tip);
    if (!fill) return;
    if (const Ref<Image> image = fill->GetComponent<Image>(); image && image->GetImageType() == ImageType::Filled) {
        // The image gets the plain share, not the mirrored `tip`.
        image->SetFillAmount(share);
    } else {
        // A reversed fill grows from the far end: a share of 0.25 spans 0.75 to 1.
        Span(*fill, Axis(), Reversed() ? tip : 0, Reversed() ? 1 : tip);
    }
}

float Vec2::*Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? &Vec2::x : &Vec2::y;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

}  // namespace engine
