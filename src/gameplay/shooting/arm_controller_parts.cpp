/*
 * Changes the parts shown on a gun model under partsOfGunAttach, in two ways. AttachToGun
 * instantiates a template at a named mount and remembers it in mPartsOfGunDict, so that the next
 * part for that mount replaces it. DisplayGunMagzine creates nothing and only switches between the
 * children already at the mount.
 */
#include "data/records/Weapons.pb.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/scene_utils.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/infrared_ray_contrl.h"
#include "gameplay/shooting/shooter.h"

using engine::Object;
using engine::Ref;

void ArmController::AttachToGun(const std::string& prefabName, const std::string& prefabAttach) {
    if (prefabName.empty() || prefabAttach.empty() || !partsOfGunAttach) return;
    Ref<Object>& part = mPartsOfGunDict[prefabAttach];
    // The old part goes before the new one is looked up, so a missing template or mount leaves a
    // null entry.
    engine::Destroy(std::exchange(part, nullptr));

    const Ref<Object> prefab = engine::LoadTemplate("Prefabs/PartsOfGun/" + prefabName);
    const auto mount = SceneUtils::FindChild(partsOfGunAttach, prefabAttach);
    if (!prefab || !mount) return;
    part = engine::Instantiate(prefab, mount);
    part->GetTransform()->ResetLocal();

    const auto laser = part->GetComponent<InfraredRayContrl>();
    if (laser && mShooter && mShooter->mCurPlayer) {
        laser->SetIRLaunchPoint(mShooter->mCurPlayer->weapon()->id(), prefabName);
    }
}

void ArmController::DisplayGunMagzine(const std::string& prefabName, const std::string& prefabAttach) {
    if (prefabName.empty() || prefabAttach.empty() || !partsOfGunAttach) return;
    const auto mount = SceneUtils::FindChild(partsOfGunAttach, prefabAttach);
    if (!mount) return;
    // A name that matches no child hides them all.
    for (const auto& magazine : mount->Children()) magazine->Node().SetActive(magazine->Name() == prefabName);
}
