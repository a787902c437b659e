/*
 * Hangs a handler on each of six pointer events of `pad`; the handler passes its event's name and
 * position to `Show`, which counts it and rewrites the label.
 */
#include "tools/pointer_probe.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "framework/scene_tools/pointer_listeners.h"

void PointerProbe::Describe(engine::Schema<PointerProbe>& schema) {
    schema.Field("pad", &PointerProbe::pad).Field("label", &PointerProbe::label);
}

void PointerProbe::Start() {
    if (!pad) return;
    const auto listener = EventListener::Get(pad);
    // `what` stays a view inside the handlers, which holds because string literals live as long as
    // the program.
    const auto hear = [this](std::string_view what) {
        return [this, what](engine::Ref<engine::Object>, const engine::PointerEvent& event) {
            Show(what, event.position);
        };
    };
    listener->onDown = hear("down");
    listener->onUp = hear("up");
    listener->onClick = hear("click");
    listener->onDragBegin = hear("drag begins");
    listener->onDrag = hear("drag");
    listener->onDragEnd = hear("drag ends");
}

void PointerProbe::Show(std::string_view what, engine::Vec2 at) {
    // Counted even when there is no label to show it.
    ++events;
    if (label) label->SetText(fmt::format("{} at {:.0f}, {:.0f} ({} events)", what, at.x, at.y, events));
}
