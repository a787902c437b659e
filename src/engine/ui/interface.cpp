/*
 * Answers what the canvases show and what a touch at a point would reach, by walking their
 * graphics from back to front with the state that applies to each. Raycast turns its result round
 * to put the frontmost first, and Pressables uses it in a second pass to find out what is covered.
 * Arrange fits the canvases before the layouts measure anything.
 */
#include "engine/ui/interface.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/control.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/handlers.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float kFaintestAlpha = 0.01f;

// A world canvas without a camera is left out, as nothing tells where on the screen it would be.
// Canvases of other modes are walked even when the camera is null.
void VisitAll(const CanvasWalk::Visit& visit) {
    for (const Canvas* canvas : CanvasWalk::Sorted()) {
        const Camera* camera = canvas->EventCamera();
        if (camera || canvas->Root().Mode() != RenderMode::World) CanvasWalk::Run(*canvas, camera, visit);
    }
}

/// The part of the screen that is not masked off.
Rect Window(const WidgetState& state) {
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    return state.clip ? Intersection(screen, *state.clip) : screen;
}

// Touching edges count, so a rectangle without width or height still overlaps a window it lies in.
// Callers that need a real area must test for it themselves, as Pressables does.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x <= b.Max().x && b.x <= a.Max().x && a.y <= b.Max().y && b.y <= a.Max().y;
}

bool IsShown(const RectTransform& node, const WidgetState& state) {
    const Affine& pose = node.LocalToWorld();
    // A zero axis means that the node is scaled away to nothing in that direction.
    if (state.tint.a < kFaintestAlpha || pose.x == kZero || pose.y == kZero) return false;
    // Behind the camera a projected point says nothing about what is seen, so the depth is tested
    // before the screen bounds are used.
    if (state.camera && state.camera->WorldToScreenPoint(pose.origin).z < 0) return false;
    const Rect window = Window(state);
    return window.width > 0 && window.height > 0 && Overlap(ScreenBounds(node, state.camera), window);
}

}  // namespace

void Interface::Arrange() {
    CanvasWalk::FitAll();
    Layout::ArrangeAll();
    GlyphAtlas::Get().Trim();
}

std::vector<InterfaceHit> Interface::Raycast(Vec2 screenPoint) {
    // Fits the canvases first, so a call in the middle of a step does not work with outdated ones.
    CanvasWalk::FitAll();
    std::vector<InterfaceHit> hits;
    VisitAll([&](Graphic& graphic, const RectTransform& node, const WidgetState& state) {
        if (!graphic.RaycastTarget() || !state.blocksRaycasts || !Window(state).Contains(screenPoint)) return;
        const std::optional<Vec2> local = ScreenToLocal(node, screenPoint, state.camera);
        // The rectangle is tested in the node's own space, so turned or tilted nodes are hit
        // exactly and not by their screen bounds. The graphic itself has the last word below.
        if (!local || !node.LocalRect().Contains(*local)) return;
        const Ref<Camera> camera = state.canvas->EventCamera();
        Guarded(&graphic, [&] {
            if (graphic.IsRaycastLocationValid(screenPoint, camera)) hits.push_back({graphic.GetObject(), camera});
        });
    });
    std::ranges::reverse(hits);
    return hits;
}

std::vector<InterfaceHit> Interface::Raycast(Vec2 screenPoint, const Canvas& canvas) {
    std::vector<InterfaceHit> hits = Raycast(screenPoint);
    // Filters the full result, so the order stays front to back. Graphics of other canvases lying
    // in front do not hide those of this one.
    std::erase_if(
        hits, [&](const InterfaceHit& hit) { return !hit.object->GetTransform()->IsUnder(*canvas.GetTransform()); });
    return hits;
}

std::vector<VisibleText> Interface::VisibleTexts() {
    std::vector<VisibleText> texts;
    VisitAll([&](Graphic& graphic, const RectTransform& node, const WidgetState& state) {
        const auto* text = dynamic_cast<const Text*>(&graphic);
        // The text's own alpha is tested here because IsShown looks only at the tint that comes
        // with the walk.
        if (!text || text->GetText().empty() || text->GetColor().a < kFaintestAlpha || !IsShown(node, state)) return;
        const TextLayout& layout = text->Layout();
        texts.push_back({text->GetObject(), text->ReadableText(), ScreenBounds(node, state.camera).Center(),
                         layout.fits && !layout.HasMissingGlyphs()});
    });
    return texts;
}

std::vector<Pressable> Interface::Pressables() {
    const auto answering = NearestWithHandler<PointerDownHandler, PointerClickHandler>;
    std::vector<Pressable> pressables;
    VisitAll([&](Graphic& graphic, const RectTransform& node, const WidgetState& state) {
        if (!graphic.RaycastTarget() || !state.blocksRaycasts || !IsShown(node, state)) return;
        // The graphic hit is often not the node that answers: a button's label leads to the
        // button.
        const Ref<Object> owner = answering(graphic.GetObject());
        const Rect shown = Intersection(ScreenBounds(node, state.camera), Window(state));
        if (!owner || shown.width <= 0 || shown.height <= 0) return;
        // Several graphics can lead to one owner. The first shown, which is the one furthest back,
        // decides its position.
        if (std::ranges::find(pressables, owner, &Pressable::object) != pressables.end()) return;
        const Ref<Control> control = owner->GetComponent<Control>();
        // The centre of the visible part, not of the whole: a node from -100 to 100 across is
        // pressed at 50. An owner without a Control counts as accepting input.
        pressables.push_back({owner, shown.Center(), !control || control->AcceptsInput()});
    });
    for (Pressable& pressable : pressables) {
        const std::vector<InterfaceHit> hits = Raycast(pressable.position);
        // Compares the answering nodes, not the graphics, so a button is not covered by its own
        // label. No hit at all also counts as covered.
        pressable.covered = hits.empty() || answering(hits.front().object) != pressable.object;
    }
    return pressables;
}

std::optional<Vec2> Interface::ScreenCentre(const Object& node) {
    const Ref<Canvas> canvas = node.GetComponentInParent<Canvas>();
    if (!canvas) return std::nullopt;
    const Ref<RectTransform> rect = node.GetTransform().As<RectTransform>();
    // A node without a rectangle is placed by its origin.
    return canvas->WorldToScreen(node.GetTransform()->TransformPoint(rect ? WithZ(rect->LocalRect().Center()) : kZero));
}

}  // namespace engine
