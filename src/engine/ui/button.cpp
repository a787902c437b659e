/*
 * Turns pointer events into a call and a visual dip. A press sets `held`, its release records a
 * time, and `Affect` derives the look from these two on each call without touching the node's own
 * values. A click calls the authored method on its receiver first and then raises `onClick`.
 */
#include "engine/ui/button.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float kReboundSeconds = 0.12f;

}  // namespace

void Button::Describe(Schema<Button>& schema) {
    schema.Inherit<Control>()
        .Field("method", &Button::method)
        .Field("target", &Button::target)
        .Field("argument", &Button::argument)
        .Field("pressedScale", &Button::pressedScale)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("disabledMaterial", &Button::disabledMaterial);
}

void Button::Click() {
    if (!AcceptsInput()) return;
    if (const Ref<Object> receiver = Receiver()) receiver->Call(method, argument);
    onClick();
}

void Button::OnPointerDown(const PointerEvent&) {
    held = AcceptsInput();
}

void Button::OnPointerUp(const PointerEvent&) {
    // Only a press that was accepted starts the rebound; a release after a refused one changes
    // nothing.
    if (std::exchange(held, false)) releasedAt = Time::PreciseRealNow();
}

void Button::OnDisable() {
    // Otherwise a button disabled during a press would still look pressed when enabled again.
    held = false;
    releasedAt.reset();
}

void Button::Validate() const {
    Control::Validate();
    if (method.empty()) return;
    const Ref<Object> receiver = Receiver();
    if (!receiver) throw ContentError("the button finds no method \"" + method + "\" to call");
    try {
        receiver->CheckCall(method, argument);
    } catch (const std::exception& error) {
        throw ContentError(
            fmt::format("the button's method \"{}\" cannot take its argument: {}", method, error.what()));
    }
}

void Button::Affect(WidgetState& state) const {
    if (!Interactable()) {
        state.tint = state.tint * disabledColor;
        if (disabledMaterial) state.material = disabledMaterial.get();
        return;
    }
    const float depression = Depression();
    const Ref<RectTransform> rect = depression > 0 ? GetRectTransform() : nullptr;
    if (!rect) return;
    const float scale = Lerp(1.0f, pressedScale, depression);
    const Vec3 centre = rect->TransformPoint(WithZ(rect->LocalRect().Center()));
    // Scales about the centre, which stays put: at 100 with a scale of 0.94 the offset is 6, and 6
    // + 94 is 100 again.
    state.distortion = state.distortion * Affine::From(centre * (1 - scale), {}, kOne * scale);
    state.tint = state.tint * Lerp(kWhite, pressedColor, depression);
}

Ref<Object> Button::Receiver() const {
    if (method.empty()) return nullptr;
    // A given target without the method yields nothing; the search upwards, which begins at the
    // button's own node, is only for buttons without a target.
    if (target) return target->HasMethod(method) ? target : nullptr;
    for (Ref<Transform> node = GetTransform(); node; node = node->Parent()) {
        if (node->Node().HasMethod(method)) return node->GetObject();
    }
    return nullptr;
}

float Button::Depression() const {
    if (held) return 1;
    // Falls evenly from 1 to 0 after the release: 0.03 s of the 0.12 s leave 0.75. Later times
    // clamp to 0.
    return releasedAt ? Clamp01(1 - static_cast<float>(Time::PreciseRealNow() - *releasedAt) / kReboundSeconds) : 0;
}

}  // namespace engine
