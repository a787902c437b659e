#pragma once

#include <string_view>

#include "engine/scene/component.h"

/// A laser sight. Each weapon's table row says how far ahead of the mount its beam starts.
class InfraredRayContrl : public engine::Component {
public:
    static constexpr std::string_view IR1 = "LaserSight_01";
    static constexpr std::string_view IR2 = "LaserSight_02";

    static void Describe(engine::Schema<InfraredRayContrl>& schema);

    /// 0 for an unknown sight, and for a weapon without a row.
    static float GetCurrIROffset(std::string_view iRName, int weaponId);

    void SetIRLaunchPoint(int weaponID, std::string_view iRName);

private:
    engine::Ref<engine::Transform> launchingPoint;
};
