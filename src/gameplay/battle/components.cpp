/*
 * Makes the battle's component types known to the engine and ties `ShootMediator` to its mediator
 * slot.
 */
#include "gameplay/battle/components.h"

#include "engine/scene/scene.h"
#include "framework/mediator_plug.h"
#include "gameplay/battle/base_shoot_view.h"
#include "gameplay/battle/field_plugins.h"
#include "gameplay/battle/level_battle_field_loader.h"
#include "gameplay/battle/match_replay.h"
#include "gameplay/battle/scene_effects.h"
#include "gameplay/battle/screen_effects.h"
#include "gameplay/battle/shadow_projector.h"
#include "gameplay/battle/shoot.h"
#include "gameplay/battle/shoot_mediator.h"

// Derived types are named one by one beside their base, so a new field plug-in needs its own entry
// here even though `BaseField` is listed. `BaseShootView` can be registered itself because its
// virtual methods all have bodies.
void RegisterBattleComponents() {
    engine::RegisterComponents<Shoot, BaseShootView, kestrix::LevelBattleManager>();
    engine::RegisterComponents<MatchRecording, MatchPlayback>();
    engine::RegisterComponents<BaseField, MilitaryPlugin, OutFactoryPlugin, GarageCSPlugin, GaragePlugin, HarbourPlugin,
                               StadiumPlugin, StadiumPluginEx>();
    engine::RegisterComponents<ShadowProjector, ShadowPlane, ScanEffectController, ImageFlashEffect, Explosion,
                               TransformLightProbPower, FantasiticSkyBox, RefreshShader, Tolvik_FX_Delete,
                               VXXQT_Destroyer, GoldPromptAnimation, MirrorReflection>();
    QV::Entity::MediatorPlug::Define<ShootMediator>(QV::Entity::MediatorEnum::Shoot);
}
