/*
 * Narrows the clip handed down in the widget state to the node's screen bounds, so nested masks
 * leave only their common area.
 */
#include "engine/ui/mask.h"

#include "engine/scene/scene.h"

namespace engine {

void Mask::Affect(WidgetState& state) const {
    const Ref<RectTransform> rect = GetRectTransform();
    if (!rect) return;
    const Rect bounds = ScreenBounds(*rect, state.camera);
    state.clip = state.clip ? Intersection(*state.clip, bounds) : bounds;
}

}  // namespace engine
