/*
 * Decides whether a control answers the player: one enabled group with interactable off, on its
 * own node or an ancestor, refuses input whatever the control's own flag says.
 */
#include "engine/ui/control.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void Control::Describe(Schema<Control>& schema) {
    schema.Field("interactable", &Control::interactable);
}

bool Control::AcceptsInput() const {
    for (Ref<Transform> node = GetTransform(); node; node = node->Parent()) {
        const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->Interactable()) return false;
    }
    return interactable && Running();
}

}  // namespace engine
