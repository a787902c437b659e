/*
 * Multiplies its alpha into the tint passed down from above, and lets touches through as soon as
 * one group on the way has blocksRaycasts off.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/scene.h"

namespace engine {

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::Affect(WidgetState& state) const {
    state.tint.a *= Clamp01(alpha);
    state.blocksRaycasts = state.blocksRaycasts && blocksRaycasts;
}

}  // namespace engine
