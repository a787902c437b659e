/*
 * Registers the animator and the clip player as components in one call.
 */
#include "engine/animation/components.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/object.h"

namespace engine {

void RegisterAnimationComponents() {
    RegisterComponents<Animator, ClipPlayer>();
}

}  // namespace engine
