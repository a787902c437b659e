/*
 * Shows and sounds what a projectile strikes. LoadEnvCollisionFXFromPool fills mPrefabDict in the
 * background through AsyncRes, with one template per material. Later playMaterialSE, PlayHitFx and
 * PlayCatchFireFx take a pooled copy through TakeEffect and hand it to PlayFX, which waits, starts
 * it and plays the sound. Until its template has arrived, a material has neither effect nor
 * surface sound.
 */
#include <optional>

#include "data/common_defines.h"
#include "data/data_service.h"
#include "data/profile/player_proxy.h"
#include "data/records/Stages.pb.h"
#include "data/ui_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "framework/object_pools.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/shooting/arrow_object.h"
#include "gameplay/shooting/delay_disable.h"
#include "gameplay/shooting/local_move_camera.h"
#include "gameplay/shooting/shoot_data.h"
#include "services/contrast_test.h"

using engine::Ref;
using engine::Routine;
using engine::Vec3;
using kestrix::ContrastTest;
using QV::Sound::SoundEnum;
using enum EnvMaterials;

namespace {

constexpr float kImpactDelay = 0.2f;
/// A fire burns this far in front of the collider's centre.
constexpr float kFireStandOff = 0.1f;

std::optional<SoundEnum> ImpactSound(EnvMaterials material) {
    switch (material) {
        case grass: return SoundEnum::SE_MISSGRASS;
        case rock:
        case brick: return SoundEnum::SE_MISS_ROCKS;
        case wood: return SoundEnum::SE_MISS_WOOD;
        case metal: return SoundEnum::SE_MISS_METAL;
        case concrete:
        case sand: return SoundEnum::SE_MISS_WALL;
        case cloth: return SoundEnum::SE_MISS_CLOTH;
        // wood_big with its weapon variants and Zombie_Fire end here, so PlayFX shows their
        // effects without a sound.
        default: return std::nullopt;
    }
}

/// The machine shotgun and the machine crossbow have their own ways of hitting a creature.
EnvMaterials EffectOf(EnvMaterials surface, int weaponId) {
    if (surface == wood_big && UIManager::IsMachineCrossbow(weaponId)) return wood_big_crossBow;
    if (surface == wood_big && UIManager::IsMachineShotGun(weaponId)) return wood_big_Shot_gun;
    return surface;
}

Vec3 Scattered(Vec3 point) {
    return point + Vec3{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), 0};
}

}  // namespace

void LocalMoveCamera::LoadEnvCollisionFXFromPool() {
    const int stageId = PlayerProxy::Instance().param().choosenFieldID;
    if (!kestrix::DataService::Instance().stageDatas().Find(stageId)) return;

    std::vector<EnvMaterials> materials{brick, cloth, sand, concrete, metal, wood_big, wood, rock, grass};
    // wood_big stays in the list even when the weapon has its own variant, because playMaterialSE
    // looks effects up by the plain material while PlayHitFx goes through EffectOf.
    const EnvMaterials creatureHit = EffectOf(wood_big, PlayerInfo::StageWeaponId(stageId));
    if (creatureHit != wood_big) materials.push_back(creatureHit);
    if (ContrastTest::IsAddZombie()) materials.push_back(Zombie_Fire);

    const OnEffectLoaded keep = [this](Ref<engine::Object> effect, const std::string&, EnvMaterials material) {
        mPrefabDict[material] = effect;
    };
    for (const EnvMaterials material : materials) {
        const std::string name(QV::Data::CommonDefines::getMaterialName(material));
        StartRoutine(AsyncRes("Prefabs/Effect/" + name, material, nullptr, keep));
    }
}

// Name and callbacks are taken by value, since they must last across the waits and the caller has
// returned by then. `progress` and `done` may be empty; without `done` the outcome is dropped,
// error included.
Routine LocalMoveCamera::AsyncRes(std::string fileName, EnvMaterials material, std::function<void(float)> progress,
                                  OnEffectLoaded done) {
    std::shared_ptr<engine::Template> effect;
    if (!fileName.empty()) {
        const auto load = engine::Resources::LoadAsync<engine::Template>(fileName);
        while (!load.Done()) {
            if (progress) progress(load.Progress());
            co_await engine::NextStep();
        }
        // Even a load that is complete at once is handed over a step later, so mPrefabDict cannot
        // be counted on right after the start.
        co_await engine::NextStep();
        effect = load.Result();
    }

    if (!done) co_return;
    // A failed load leaves no entry in mPrefabDict, which TakeEffect reads as no effect for that
    // material.
    if (effect) {
        done(effect->Root(), fileName, material);
    } else {
        engine::Log::Error("res({},{}) load result is null", fileName,
                           QV::Data::CommonDefines::getMaterialName(material));
    }
}

Ref<DelayDisable> LocalMoveCamera::TakeEffect(EnvMaterials material) {
    const auto prefab = mPrefabDict.find(material);
    // The template is checked for DelayDisable before the pool is asked, so no copy is taken out
    // that could not be played.
    if (prefab == mPrefabDict.end() || !prefab->second->GetComponent<DelayDisable>()) return nullptr;
    const auto effect = kestrix::ObjectPools::GetObject(prefab->second)->GetComponent<DelayDisable>();
    effect->usePool = true;
    // A fire comes back with the scale of the monster that it hung on.
    effect->GetTransform()->SetLocalScale(prefab->second->GetTransform()->LocalScale());
    return effect;
}

bool LocalMoveCamera::ShowsEachHit(int weaponId) {
    return UIManager::IsMachineShotGun(weaponId) || UIManager::IsMachineCrossbow(weaponId) ||
           UIManager::IsSniperRifle(weaponId);
}

void LocalMoveCamera::playMaterialSE(const std::shared_ptr<ShootData>& shootData, Ref<ArrowObject> arrowObj,
                                     EnvMaterials targetMat) {
    if (arrowObj) arrowObj->PlayImpactClip();
    if (const auto effect = TakeEffect(targetMat)) {
        // The point is off by up to 1 in x and in y, with z kept, and is fixed now rather than
        // after the delay.
        StartRoutine(PlayFX(effect, Scattered(shootData->fireDestPos), targetMat, shootData, kImpactDelay));
    }
    // There is no single hit to pass on, and the null means that weapons of the ShowsEachHit kind
    // get no fire from here.
    PlayCatchFireFx(shootData, nullptr);
}

void LocalMoveCamera::PlayHitFx(const std::shared_ptr<ShootData>& data, const ShootResult& sr,
                                Ref<ArrowObject> arrowObj) {
    if (arrowObj) arrowObj->PlayImpactClip();
    if (!sr.hitCollider) return;
    // The tag of the struck collider decides here, not targetMat, which describes the aim point.
    const EnvMaterials material = EffectOf(QV::Data::CommonDefines::getMaterial(sr.hitCollider->Tag()), data->weaponId);
    if (const auto effect = TakeEffect(material)) StartRoutine(PlayFX(effect, sr.hitRealPos, material, data, 0));
}

void LocalMoveCamera::PlayCatchFireFx(const std::shared_ptr<ShootData>& shootData, const ShootResult* mShootResult) {
    if (!ContrastTest::IsAddZombie()) return;
    // Other weapons use the first fighter hit. The pointer may lead into listResults, so it is
    // used up before the routine starts, and PlayFX gets a position instead.
    const ShootResult* hit = ShowsEachHit(shootData->weaponId) ? mShootResult : shootData->IsHitEnemy();
    if (!hit || !hit->hitCollider) return;
    const auto fire = TakeEffect(Zombie_Fire);
    if (!fire) return;

    const Ref<engine::Transform> limb = hit->hitCollider->GetTransform();
    fire->GetTransform()->SetParent(limb);
    // With the limb at z 50 the fire is put at 49.9, while x and y come from the hit.
    fire->GetTransform()->SetPosition(engine::WithZ(hit->hitRealPos.XY(), limb->Position().z - kFireStandOff));
    StartRoutine(PlayFX(fire, Scattered(shootData->fireDestPos), Zombie_Fire, shootData, kImpactDelay));
}

Routine LocalMoveCamera::PlayFX(Ref<DelayDisable> fx, Vec3 pos, EnvMaterials mat, std::shared_ptr<ShootData> shootData,
                                float delay) {
    co_await engine::Seconds(delay);
    // Meanwhile a fire may have been put out, or have gone with its monster.
    if (!fx || !fx->GetObject()->ActiveSelf()) co_return;
    fx->EnableZ = false;
    fx->PlayEff(pos, shootData.get(), true);
    if (const auto sound = ImpactSound(mat)) QV::Sound::SoundManager::Instance().PlaySoundfx(*sound, false);
}
