/*
 * Registers the HUD's component types with the engine and ties `LoadingMediator` to the `Loading`
 * key, so that both can be made from those registrations later on.
 */
#include "ui/hud/components.h"

#include "engine/scene/object.h"
#include "framework/mediator_plug.h"
#include "ui/hud/alert_tips.h"
#include "ui/hud/loading_mediator.h"
#include "ui/hud/loading_slide.h"
#include "ui/hud/loading_ui.h"
#include "ui/hud/loading_view.h"
#include "ui/hud/ui_tips.h"

void RegisterHudComponents() {
    engine::RegisterComponents<AlertTips, UITips>();
    engine::RegisterComponents<LoadingView, LoadingSlide, LoadingUI>();

    QV::Entity::MediatorPlug::Define<LoadingMediator>(QV::Entity::MediatorEnum::Loading);
}
