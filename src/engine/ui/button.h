#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/value.h"
#include "engine/ui/control.h"

namespace engine {

/// Raises `onClick` for a tap. It dips and darkens while held, and dims while it is not interactable; both show in
/// the drawing alone, so the scale and colours of its nodes remain the game's to set.
class Button : public Control, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    static void Describe(Schema<Button>& schema);

    /// Follows the authored `method`.
    Event<> onClick;

    /// Acts as a tap does: not at all unless it accepts input.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnDisable() override;
    void Validate() const override;

private:
    void Affect(WidgetState& state) const override;
    Ref<Object> Receiver() const;
    float Depression() const;

    /// A declared method to call on a tap, with `argument`: on `target`, or else on the nearest node upwards that
    /// has it.
    std::string method;
    Ref<Object> target;
    Value argument;
    float pressedScale = 0.94f;
    Color pressedColor{0.85f, 0.85f, 0.85f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 1};
    std::shared_ptr<Material> disabledMaterial;

    bool held = false;
    std::optional<double> releasedAt;
};

}  // namespace engine
