#pragma once

#include <functional>
#include <vector>

#include "engine/ui/widget.h"

namespace engine {

/// The enabled canvases, and the one walk over their graphics that drawing, ray tests and listings share.
class CanvasWalk {
public:
    using Visit = std::function<void(Graphic&, const RectTransform&, const WidgetState&)>;

    static void Add(Canvas& canvas);
    static void Remove(Canvas& canvas);
    static void FitAll();

    /// The canvases that sort by themselves and can be seen, from back to front.
    static std::vector<const Canvas*> Sorted();

    /// Visits the enabled graphics that such a canvas draws, from back to front. `visit` must not change the tree.
    static void Run(const Canvas& canvas, const Camera* camera, const Visit& visit);

private:
    static void Descend(const Transform& node, WidgetState state, const Visit& visit);
    /// Adds what a node's widgets do to the state, and gives its graphic.
    static Graphic* Apply(const Transform& node, WidgetState& state, bool withCanvases);
    static void Inherit(const Transform* node, WidgetState& state);
};

}  // namespace engine
