#pragma once

#include "engine/ui/pointer_event.h"
#include "engine/ui/widget.h"

namespace engine {

/// A widget that the player works, through the graphics on its node and below it.
class Control : public Widget {
public:
    static void Describe(Schema<Control>& schema);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Enabled and interactable, as is every canvas group above it.
    bool AcceptsInput() const;

private:
    bool interactable = true;
};

}  // namespace engine
