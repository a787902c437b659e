/*
 * Keeps the list of canvases and walks their trees in drawing order. The first canvas added
 * registers the painter as a triangle source, and removing the last takes it away. For a camera,
 * or for none, the painter goes through the sorted canvases, skips those not seen that way and
 * starts the walk, which gathers a WidgetState from the ancestors down and hands it over with each
 * graphic.
 */
#include "engine/ui/canvas_walk.h"

#include <algorithm>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/triangle_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

std::vector<Canvas*> canvases;

/// Overlays are in front of every camera's picture.
std::tuple<float, int, float> DrawingRank(const Canvas& canvas) {
    const Camera* camera = canvas.EventCamera();
    if (!camera) return {INFINITY, canvas.SortingOrder(), 0};
    const Vec3 position = canvas.Root().GetTransform()->Position();
    const float distance = canvas.Root().Mode() == RenderMode::World ? camera->WorldToScreenPoint(position).z
                                                                     : canvas.Root().PlaneDistance();
    // The sort is ascending, so the distance is negated: at equal depth and order, a canvas 100
    // away ranks -100 and is drawn before one 50 away at -50.
    return {camera->Depth(), canvas.SortingOrder(), -distance};
}

class CanvasPainter final : public TriangleSource {
public:
    void Collect(const Camera* camera, TriangleSink& sink) override {
        for (const Canvas* canvas : CanvasWalk::Sorted()) {
            const Canvas& root = canvas->Root();
            const bool seen = root.Mode() == RenderMode::World ? camera && camera->Sees(root.GetObject()->Layer())
                                                               : camera == root.EventCamera();
            if (!seen) continue;
            sink.BeginGroup(canvas->SortingOrder(), camera ? root.GetTransform()->Position() : kZero);
            CanvasWalk::Run(*canvas, camera,
                            [&](Graphic& graphic, const RectTransform& node, const WidgetState& state) {
                                graphic.Paint(node, state, sink);
                            });
        }
    }
};

CanvasPainter painter;

}  // namespace

void CanvasWalk::Add(Canvas& canvas) {
    if (canvases.empty()) AddTriangleSource(painter);
    canvases.push_back(&canvas);
}

void CanvasWalk::Remove(Canvas& canvas) {
    // Removing a canvas that is not listed erases nothing, so the painter is not taken away a
    // second time.
    if (std::erase(canvases, &canvas) > 0 && canvases.empty()) RemoveTriangleSource(painter);
}

void CanvasWalk::FitAll() {
    for (Canvas* canvas : canvases) canvas->Fit();
}

std::vector<const Canvas*> CanvasWalk::Sorted() {
    std::vector<const Canvas*> sorted;
    for (const Canvas* canvas : canvases) {
        const Canvas& root = canvas->Root();
        const Camera* camera = root.EventCamera();
        const bool seen = root.Mode() == RenderMode::World || !camera || camera->Running();
        if (seen && root.Running() && (&root == canvas || canvas->OverrideSorting())) sorted.push_back(canvas);
    }
    // A stable sort keeps canvases of equal rank in the order they were added, which puts the
    // later one in front.
    std::ranges::stable_sort(sorted, {}, [](const Canvas* canvas) { return DrawingRank(*canvas); });
    return sorted;
}

void CanvasWalk::Run(const Canvas& canvas, const Camera* camera, const Visit& visit) {
    WidgetState state;
    state.canvas = &canvas;
    state.camera = camera;
    // Starts at the parent because Descend applies the canvas's own node. Applying it twice would
    // square a group's alpha there, 0.5 becoming 0.25.
    Inherit(canvas.GetTransform()->Parent().Get(), state);
    Descend(*canvas.GetTransform(), state, visit);
}

// The state is taken by value, so what a node adds reaches its descendants but not its siblings.
void CanvasWalk::Descend(const Transform& node, WidgetState state, const Visit& visit) {
    Graphic* graphic = Apply(node, state, true);
    if (state.hidden) return;
    if (const auto* rect = graphic ? dynamic_cast<const RectTransform*>(&node) : nullptr) visit(*graphic, *rect, state);
    for (const Transform* child : node.ChildList()) {
        if (child->Node().ActiveSelf()) Descend(*child, state, visit);
    }
}

Graphic* CanvasWalk::Apply(const Transform& node, WidgetState& state, bool withCanvases) {
    Graphic* graphic = nullptr;
    for (const auto& component : node.Node().ComponentList()) {
        auto* widget = component.get() == &node ? nullptr : dynamic_cast<Widget*>(component.get());
        if (!widget) continue;
        if (Graphic* own = widget->AsGraphic()) {
            // A canvas is asked even when disabled, since that is how it hides its widgets. Other
            // widgets count only while enabled.
            if (own->Enabled()) graphic = own;
        } else if (dynamic_cast<Canvas*>(widget) ? withCanvases : widget->Enabled()) {
            widget->Affect(state);
        }
    }
    return graphic;
}

void CanvasWalk::Inherit(const Transform* node, WidgetState& state) {
    if (!node) return;
    // Recurses before applying, so the outermost ancestor affects the state first, as in a walk
    // from the top.
    Inherit(node->Parent().Get(), state);
    Apply(*node, state, false);
}

}  // namespace engine
