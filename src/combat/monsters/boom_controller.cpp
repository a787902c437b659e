/*
 * Blows a bomb up when it dies: the shell gives way to its pieces, an effect plays, and targets on
 * the ground around it are hurt. The shared mHasExploded limits the breaking apart to one time,
 * while the effect and the damage follow each call to death.
 */
#include "combat/monsters/boom_controller.h"

#include "combat/monsters/monster_effects.h"
#include "combat/monsters/monster_hud.h"
#include "combat/monsters/monster_rules.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/object_utils.h"
#include "framework/util/geometry.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/target_object.h"

namespace {

constexpr float kDebrisSeconds = 2;
/// The blast's width and depth, and how far behind the bomb its middle lies, in radii.
constexpr engine::Vec2 kBlastSize{2, 3};
constexpr engine::Vec2 kBlastOffset{0, 0.45f};

}  // namespace

void BoomController::Describe(engine::Schema<BoomController>& schema) {
    schema.Field("partsOuterRoot", &BoomController::partsOuterRoot)
        .Field("partsInnerRoot", &BoomController::partsInnerRoot)
        .Field("splashSounds", &BoomController::splashSounds)
        .Field("defaultExplosionForce", &BoomController::defaultExplosionForce)
        .Field("effectPrefab", &BoomController::effectPrefab)
        .Field("effectAttach", &BoomController::effectAttach);
}

float BoomController::death(ShootResult&, ShootData& data) {
    Explode();
    PlayExplosion();
    HurtSurroundings(data);
    MonsterHud::ShowDeath(*targetObj);
    return kDebrisSeconds;
}

void BoomController::Explode() {
    // Sets the flag and tests its old value in one step, so a repeated call neither replays the
    // sound nor scatters the pieces again.
    if (std::exchange(mHasExploded, true)) return;
    if (partsOuterRoot) partsOuterRoot->SetActive(false);
    if (!partsInnerRoot) return;
    partsInnerRoot->SetActive(true);
    MonsterEffects::PlayOneOf(splashSounds);
    pieces.Scatter(kDebrisScatter, defaultExplosionForce, partsInnerRoot);
}

void BoomController::PlayExplosion() {
    if (!partsOuterRoot || !effectAttach || !effectPrefab) return;
    const auto shell = partsOuterRoot->GetTransform();
    // The shell's first child gives the effect its place, so an empty shell gets no effect.
    if (shell->ChildCount() == 0) return;
    effectAttach->SetLocalPosition(shell->Child(0)->LocalPosition());
    MonsterEffects::PlayOut(nudra::Utils::CreateGameObject(effectPrefab, effectAttach, shell->LocalPosition()));
}

void BoomController::HurtSurroundings(const ShootData& data) {
    const auto* row = MonsterRowOf(*targetObj);
    // Without a row there is no damage to work out, and nobody is hurt.
    if (!row) return;
    const float radius = targetObj->BoomRadius;
    // For a radius of 2 the rectangle is 4 wide and 6 deep, with its middle 0.9 behind the bomb.
    // It thus reaches 3.9 behind and 2.1 in front.
    const auto ground =
        nudra::Utils::GetRectangle(targetObj->getWorldPos(), kBlastOffset * radius, kBlastSize * radius);
    targetObj->KilledWithRectangle(data.round, BlastDamage(*row, data.baseDamage), ground);
}
