#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Fades and locks its node and all below it. Groups within groups multiply.
class CanvasGroup : public Widget {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// When false, its buttons and sliders still stop a touch but do not answer it.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// When false, touches pass through. Alpha has no say in this.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    void Affect(WidgetState& state) const override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
