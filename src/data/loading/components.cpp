#include "data/loading/components.h"

#include "data/loading/renderer_gather.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

void RegisterLoadingComponents() {
    engine::RegisterComponents<RendererGather>();
}
