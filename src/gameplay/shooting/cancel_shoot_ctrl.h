#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Text;
}

/// The area over which lifting the finger cancels the shot. It only shows the hint: the shooter finds the area by its
/// tag, "Finish".
class CancelShootCtrl : public engine::Component,
                        public engine::PointerHoverHandler,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler {
public:
    static void Describe(engine::Schema<CancelShootCtrl>& schema);

    void Start() override;

    void OnPointerEnter(const engine::PointerEvent&) override { ShowHint(true); }
    void OnPointerExit(const engine::PointerEvent&) override { ShowHint(false); }
    void OnPointerDown(const engine::PointerEvent&) override { ShowHint(true); }
    void OnPointerUp(const engine::PointerEvent&) override { ShowHint(false); }

private:
    void ShowHint(bool shown);

    engine::Ref<engine::Text> cancelAndroid;
    engine::Ref<engine::Text> cancelIOS;
    engine::Ref<engine::Object> cancelTips;
    engine::Ref<engine::Text> cancelTipsTxt;
};
