/*
 * Makes the framework's component classes known to the engine, then ties the anonymous mediator's
 * enum value to its class.
 */
#include "framework/components.h"

#include "engine/scene/object.h"
#include "framework/mediator_plug.h"
#include "framework/object_pools.h"
#include "framework/scene_tools/change_ui_color.h"
#include "framework/scene_tools/customer_image.h"
#include "framework/scene_tools/frame_anim.h"
#include "framework/scene_tools/panel_tweens.h"
#include "framework/scene_tools/pointer_listeners.h"
#include "framework/scene_tools/scene_load_initialize.h"

void RegisterFrameworkComponents() {
    using namespace QV::Entity;
    // The classes are given as template arguments, so a further component has to be added to this
    // list to be registered with them.
    engine::RegisterComponents<MediatorPlug, kestrix::ObjectPools, nudra::ChangeUIColor, CustomerImage, FrameAnim,
                               nudra::TweenCanvasAlpha, nudra::TweenScale, nudra::UIEventListener, EventListener,
                               SceneLoadInitialize>();
    MediatorPlug::Define<AnonymousMediator>(MediatorEnum::Anonymous);
}
