/*
 * Calls the registration function of each engine library in turn; the constructor of `Runtime`
 * runs it, so that the components are registered before a scene is loaded.
 */
#include "engine/runtime/components.h"

#include "engine/animation/components.h"
#include "engine/audio/components.h"
#include "engine/navigation/components.h"
#include "engine/physics/components.h"
#include "engine/render/components.h"
#include "engine/ui/components.h"

namespace engine {

void RegisterEngineComponents() {
    RegisterAnimationComponents();
    RegisterAudioComponents();
    RegisterNavigationComponents();
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterUiComponents();
}

}  // namespace engine
