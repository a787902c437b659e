#include "engine/runtime/components.h"

#include "engine/audio/components.h"
#include "engine/render/components.h"

namespace engine {

void RegisterEngineComponents() {
    RegisterAudioComponents();
    RegisterRenderComponents();
}

}  // namespace engine
