/*
 * Makes the target components known to the engine, one template argument for each class, so a new
 * component needs both its include and a place in a list here.
 */
#include "gameplay/targets/components.h"

#include "engine/scene/scene.h"
#include "gameplay/targets/auto_rotation.h"
#include "gameplay/targets/break_fruit.h"
#include "gameplay/targets/destruction.h"
#include "gameplay/targets/drop_down_controller.h"
#include "gameplay/targets/drop_down_target.h"
#include "gameplay/targets/explod_spread_effect.h"
#include "gameplay/targets/exploding_fruit.h"
#include "gameplay/targets/exploding_key_pig.h"
#include "gameplay/targets/fracture.h"
#include "gameplay/targets/fx_particle_decal_ctrl.h"
#include "gameplay/targets/ragdoll_manager.h"
#include "gameplay/targets/target_base_animator_manager.h"
#include "gameplay/targets/target_controller.h"
#include "gameplay/targets/target_data.h"
#include "gameplay/targets/target_explod_effect.h"
#include "gameplay/targets/target_honey_flying_effect.h"
#include "gameplay/targets/target_renderer_gather.h"
#include "gameplay/targets/target_shadow.h"
#include "gameplay/targets/target_state_manager.h"
#include "gameplay/targets/wood_break_effect_controller.h"

// BurstingTarget is abstract, so its concrete classes ExplodingFruit and ExplodingKeyPig are
// listed instead. ChunkedTarget is not listed either; its fields come in through DropDownTarget
// and destruction, whose schemas inherit it.
void RegisterTargetComponents() {
    engine::RegisterComponents<TargetData, kestrix::TargetController, TargetRendererGather, TargetShadow, AutoRotation,
                               FxParticleDecalCtrl>();
    engine::RegisterComponents<AnimationPlayer, TargetStateManager, ExplodingFruit, ExplodingKeyPig, ExplodSpreadEffect,
                               BreakFruit, DropDownController, DropDownTarget, destruction>();
    engine::RegisterComponents<WoodBreakEffectController, Fracture, RagdollManager, RagdollBodyPart, TargetExplodEffect,
                               TargetHoneyFlyingEffect>();
    // A state behaviour goes through a register of its own, apart from the component lists.
    engine::StateBehaviour::Register<TargetBaseAnimatorManager>();
}
