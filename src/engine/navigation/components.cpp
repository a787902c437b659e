/*
 * Registers the navigation component types with the engine's component system in a single call.
 */
#include "engine/navigation/components.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/object.h"

namespace engine {

void RegisterNavigationComponents() {
    RegisterComponents<NavAgent, NavLink, NavSurface>();
}

}  // namespace engine
