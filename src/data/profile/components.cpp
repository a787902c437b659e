/*
 * Makes `PhysicalContrl` known to the engine's component registry.
 */
#include "data/profile/components.h"

#include "data/profile/physical_contrl.h"
#include "engine/scene/scene.h"

void RegisterProfileComponents() {
    engine::RegisterComponents<PhysicalContrl>();
}
