/*
 * Runs an effect for a set time: playing starts the particle systems and schedules one stop, and
 * the stop puts back what playing changed. PlayEff places the object and hands over to
 * PlayEffOnly, which starts the systems and the timer; StopEff ends both ways of playing.
 */
#include "gameplay/shooting/delay_disable.h"

#include "data/ui_manager.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "framework/object_pools.h"
#include "gameplay/shooting/arrow_scar.h"
#include "gameplay/shooting/shoot_data.h"

void DelayDisable::Describe(engine::Schema<DelayDisable>& schema) {
    schema.Field("delay", &DelayDisable::delay)
        .Field("z", &DelayDisable::z)
        .Field("EnableZ", &DelayDisable::EnableZ)
        .Field("shotMark", &DelayDisable::shotMark)
        .Field("mPs", &DelayDisable::mPs)
        .Field("isZombieFire", &DelayDisable::isZombieFire);
}

void DelayDisable::PlayEff(engine::Vec3 position, const ShootData* shootData, bool local) {
    if (!isZombieFire) Place(position, shootData, local);
    isPlaying = !mPs.empty();
    PlayEffOnly();
    if (shotMark && shootData && !UIManager::IsMachineCrossbow(shootData->weaponId)) shotMark->SetActive(true);
}

void DelayDisable::Place(engine::Vec3 position, const ShootData* shootData, bool local) {
    // The depth is replaced before the space is chosen, so z counts as a local depth when `local`
    // is set and as a world depth otherwise.
    if (EnableZ) position.z = z;
    if (local) {
        GetTransform()->SetLocalPosition(position);
    } else {
        GetTransform()->SetPosition(position);
    }
    // Without a shot or a final hit the rotation stays as it was.
    if (const ShootResult* hit = shootData ? shootData->getFinalHitTarget() : nullptr) {
        GetTransform()->SetRotation(FacingWithRandomRoll(hit->hitNormal));
    }
}

void DelayDisable::PlayEffOnly() {
    if (mPs.empty()) return;
    for (const auto& system : mPs) {
        if (system) system->Play();
    }
    // Drops the stop left by an earlier play, so the new run gets its full time: with a delay of
    // 2, playing again after 1.5 seconds stops at 3.5, not at 2.
    CancelCalls();
    CallLater(delay, [this] { StopEff(); });
}

void DelayDisable::StopEff() {
    // A stop that is still scheduled would cut short the effect's next use.
    CancelCalls();
    for (const auto& system : mPs) {
        if (system) system->Stop();
    }
    isPlaying = false;
    if (isZombieFire) GetTransform()->SetParent(nullptr);
    // The flag is read and cleared in one step, so a second StopEff cannot hand the same object to
    // the pool twice. It has to be set again for each pooled use.
    if (std::exchange(usePool, false)) {
        if (shotMark) shotMark->SetActive(false);
        kestrix::ObjectPools::Destroy(GetObject());
    }
}
