/*
 * Looks up a weapon's offset for the fitted sight and writes it as the local depth of the beam's
 * launching point.
 */
#include "gameplay/shooting/infrared_ray_contrl.h"

#include "data/data_service.h"
#include "data/records/Weapons.pb.h"
#include "engine/scene/scene.h"

void InfraredRayContrl::Describe(engine::Schema<InfraredRayContrl>& schema) {
    schema.Field("launchingPoint", &InfraredRayContrl::launchingPoint);
}

float InfraredRayContrl::GetCurrIROffset(std::string_view iRName, int weaponId) {
    const auto* row = kestrix::DataService::Instance().weaponsParameters().Find(weaponId);
    if (row && iRName == IR1) return row->ir1offset();
    if (row && iRName == IR2) return row->ir2offset();
    return 0;
}

void InfraredRayContrl::SetIRLaunchPoint(int weaponID, std::string_view iRName) {
    if (iRName.empty() || !launchingPoint) return;
    const float depth = GetCurrIROffset(iRName, weaponID);
    // Only z is replaced, and by an absolute value, so repeated calls do not add up. A sight or
    // weapon that is not found puts the point at depth 0.
    launchingPoint->SetLocalPosition(engine::WithZ(launchingPoint->LocalPosition().XY(), depth));
}
