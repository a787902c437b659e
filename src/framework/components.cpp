#include "framework/components.h"

#include "engine/scene/object.h"
#include "framework/mediator_plug.h"
#include "framework/object_pools.h"

void RegisterFrameworkComponents() {
    using namespace QV::Entity;
    engine::RegisterComponents<MediatorPlug, kestrix::ObjectPools>();
    MediatorPlug::Define<AnonymousMediator>(MediatorEnum::Anonymous);
}
