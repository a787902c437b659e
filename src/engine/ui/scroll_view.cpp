/*
 * Moves the content by its anchored position, led by the drag handlers while a finger holds it and
 * by `Coast` once it is free. `finger` decides which of the two applies. During a drag
 * `LateUpdate` measures the content's speed, which then drives the fling. Both sides take their
 * bounds from `TravelAlong`, which works them out anew from the present rectangles.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Member pointers let one loop body serve both axes: `position.*axis` is x in the first pass and y
// in the second.
constexpr float Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};

// Shares for each step.
constexpr float kSpringBack = 0.2f;
constexpr float kSpeedKeptPastEnd = 0.6f;
constexpr float kSpeedSmoothing = 0.35f;

// In the canvas's units a second; the distance below is in the same units.
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.25f;

/// How far the content follows a finger that has gone `beyond` its end: ever less, and never a whole `span`.
float Give(float beyond, float span) {
    // With a span of 400, a finger 100 beyond the end moves the content 44 and one 400 beyond
    // moves it 133. The sign of `beyond` is kept.
    return span > 0 ? std::copysign(span * (1 - 1 / (std::abs(beyond) * 0.5f / span + 1)), beyond) : 0;
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("movement", &ScrollView::movement)
        .Field("inertia", &ScrollView::inertia)
        .Field("decelerationRate", &ScrollView::decelerationRate);
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 normalized;
    for (const Axis axis : kAxes) {
        const auto [low, high] = TravelAlong(axis);
        // Where all the content fits, `low` equals `high`; the test avoids a division by zero.
        if (high > low) normalized.*axis = (high - content->AnchoredPosition().*axis) / (high - low);
    }
    return normalized;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const std::optional<Vec2> local = ScreenToLocal(*Viewport(), event.pressPosition, event.camera.Get());
    // The first finger keeps its hold; a second one is ignored until that drag has ended.
    if (finger || !local || !content) return;
    finger = event.fingerId;
    // Taken from the press and not from the present position, so the distance covered before the
    // drag began counts too.
    fingerStart = *local;
    contentStart = content->AnchoredPosition();
    velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> local = ScreenToLocal(*Viewport(), event.position, event.camera.Get());
    if (finger != event.fingerId || !local) return;
    Vec2 position = content->AnchoredPosition();
    for (const Axis axis : kAxes) {
        if (!Scrolls(axis)) continue;
        // Worked out from the start of the drag and not from the last step, so clamping does not
        // add up and a finger coming back retraces its path.
        const float wanted = (contentStart + *local - fingerStart).*axis;
        const auto [low, high] = TravelAlong(axis);
        position.*axis = movement == ScrollMovement::Unrestricted ? wanted : Clamp(wanted, low, high);
        if (movement == ScrollMovement::Elastic)
            position.*axis += Give(wanted - position.*axis, Viewport()->Size().*axis);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (finger == event.fingerId) finger.reset();
}

void ScrollView::LateUpdate() {
    if (!content) return;
    Vec2 position = content->AnchoredPosition();
    if (!finger) {
        for (const Axis axis : kAxes) {
            if (Scrolls(axis)) position.*axis = Coast(axis, position.*axis);
        }
        if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
    } else if (inertia) {
        // Smoothed over several steps: from rest, a content moved at 1000 a second counts as 350
        // after one step and 577 after two. Without inertia the speed stays at the zero set by
        // `OnBeginDrag`, so letting go starts no fling.
        velocity = Lerp(velocity, (position - lastPosition) / Time::RealDelta(), kSpeedSmoothing);
    }
    // Comparing with the last step's position catches a move from any source, `ScrollTo` included.
    if (std::exchange(lastPosition, position) != position) onValueChanged(NormalizedPosition());
}

void ScrollView::OnDisable() {
    // A hold left behind would make `OnBeginDrag` turn other fingers away, and a speed left behind
    // would resume the fling.
    finger.reset();
    velocity = {};
}

void ScrollView::Validate() const {
    Widget::Validate();
    if (!content) throw ContentError("a scroll view needs its content");
}

ScrollView::Travel ScrollView::TravelAlong(Axis axis) const {
    // In the space of the content's parent, in which the content moves.
    const Ref<RectTransform> view = Viewport();
    const Affine toParent =
        content->Parent() == view ? Affine{} : content->Parent()->LocalToWorld().Inverse() * view->LocalToWorld();
    const float viewLow = toParent.Point(WithZ(view->LocalRect().Min())).XY().*axis;
    const float viewHigh = toParent.Point(WithZ(view->LocalRect().Max())).XY().*axis;

    // The part of the local position that does not come from the anchored one. Taking it off below
    // turns local bounds into anchored ones.
    const float anchor = (content->LocalPosition().XY() - content->AnchoredPosition()).*axis;
    // Content smaller than the viewport rests where its pivot says.
    const float length = std::max((content->Size() * content->LocalScale().XY()).*axis, viewHigh - viewLow);
    // At `high` the content's lower end meets the viewport's, and at `low` the upper ends meet. A
    // content of 1000 with pivot 0 and anchor 0 in a viewport from 0 to 400 travels between -600
    // and 0.
    const float high = viewLow + length * content->Pivot().*axis - anchor;
    return {high - (length - (viewHigh - viewLow)), high};
}

void ScrollView::ScrollTo(Axis axis, float normalized) {
    const auto [low, high] = TravelAlong(axis);
    Vec2 position = content->AnchoredPosition();
    // From `high` to `low`, because the lower left end shows when the content stands at `high`.
    position.*axis = LerpUnclamped(high, low, normalized);
    content->SetAnchoredPosition(position);
    velocity.*axis = 0;
}

float ScrollView::Coast(Axis axis, float position) {
    float& speed = velocity.*axis;
    // The power makes the loss independent of the step's length: at 0.135, two steps of half a
    // second keep 0.367 each, and 0.135 together.
    speed = std::abs(speed) < kRestSpeed ? 0 : speed * std::pow(decelerationRate, Time::RealDelta());
    position += speed * Time::RealDelta();

    const auto [low, high] = TravelAlong(axis);
    const float inside = Clamp(position, low, high);
    if (movement == ScrollMovement::Unrestricted || inside == position) return position;
    // The spring covers only a fifth of the remaining way in each step, so without the rest
    // distance it would creep on towards the end.
    if (movement == ScrollMovement::Clamped || std::abs(inside - position) < kRestDistance) {
        speed = 0;
        return inside;
    }
    speed *= kSpeedKeptPastEnd;
    return Lerp(position, inside, kSpringBack);
}

}  // namespace engine
