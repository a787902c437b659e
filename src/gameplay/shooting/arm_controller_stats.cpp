/*
 * Loads a weapon's damage, shooting rate, clip size and fill speed from the data tables, and
 * applies later changes to its stats. For damage, reload and crit, the Add methods work out a new
 * total and pass it to their Replace counterpart, which applies the limit. Every change of fill
 * speed goes through SetFillSpeed, which also passes it to the arm view.
 */
#include <algorithm>
#include <utility>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/Weapons.pb.h"
#include "engine/scene/scene.h"
#include "framework/util/percent.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/shooting/arm_controller.h"

using kestrix::DataService;

namespace {

constexpr std::size_t kPropertyCount = 4;
constexpr float kMaxCritRate = 60;
constexpr float kMinMagazineSpeed = 0.5f;

}  // namespace

void ArmController::InitWeaponInfo(int weaponID, PlayerInfo& player) {
    if (weaponID == PlayerInfo::kUnlimitedFirepowerWeapon) {
        const kestrix::data::Weapon* weapon = DataService::Instance().weapons().Find(weaponID);
        // Without a record the earlier values all stay in place.
        if (!weapon) return;
        SetFillSpeed(weapon->reload());
        shootIncreaseRate = weapon->speed();
        currHitDamage = weapon->attack();
        player.ModifyBulletsClip(weapon->clip());
        return;
    }

    const std::vector<int> ids = kestrix::Player::instance().GetMaxPropertyIDs(weaponID);
    // A wrong count is only logged. The properties that are present still apply, and a stat
    // without one keeps its earlier value.
    if (ids.size() != kPropertyCount) engine::Log::Error("gun properties is error, the count is not enough 4");
    for (const int id : ids) {
        const kestrix::data::WeaponProperties* property = DataService::Instance().weaponPropertiesDatas().Find(id);
        if (!property) {
            engine::Log::Error("propID is not in WeaponPropertiesDatas");
            continue;
        }
        const float value = property->pvalue();
        switch (property->ptype()) {
            // The cast drops the fraction, so 37.9 becomes 37.
            case kestrix::data::WeaponBaseAttack: currHitDamage = static_cast<int>(value); break;
            case kestrix::data::ShootSpeedRate: shootIncreaseRate = value; break;
            case kestrix::data::ClipNumber: player.ModifyBulletsClip(static_cast<int>(value)); break;
            case kestrix::data::ChangeClipSpeed: SetFillSpeed(value); break;
            default: break;
        }
    }
}

void ArmController::AddAttackVal(int value) {
    ReplaceAttackVal(currHitDamage + value);
}

void ArmController::ReplaceAttackVal(int value) {
    // A reduction stops at zero: 30 damage with -50 added gives 0, not -20.
    currHitDamage = std::max(value, 0);
}

void ArmController::AddAttackPercent(float percent) {
    // The share is taken from the current damage, so repeated calls build on each other.
    AddAttackVal(PercentOf(currHitDamage, percent));
}

void ArmController::ReplaceAttackPercent(float percent) {
    ReplaceAttackVal(PercentOf(currHitDamage, percent));
}

void ArmController::AddReloadSpeed(float percent) {
    // A positive percent lowers the value: 2 with 25 percent becomes 2 - 0.5 = 1.5.
    ReplaceReloadSpeed(changeMagazineSpeed - changeMagazineSpeed * percent / 100);
}

void ArmController::ReplaceReloadSpeed(float value) {
    const float before = std::exchange(changeMagazineSpeed, std::max(value, kMinMagazineSpeed));
    // Fill speed changes in inverse proportion: going from 2 to 1.5 multiplies it by 2 / 1.5,
    // about 1.33. The ratio uses the limited value, so asking for 0.2 from 1 gives 0.5 and only
    // doubles the speed. The lower limit also keeps the divisor above zero.
    SetFillSpeed(fillSpeed * before / changeMagazineSpeed);
}

void ArmController::SetFillSpeed(float speed) {
    fillSpeed = speed;
    armView->SetFillWeaponSpeed(speed);
}

void ArmController::AddCurrentCrit(float percent) {
    // Zero and negative values are ignored, so this can't lower the rate.
    if (percent > 0) ReplaceCurrentCrit(currCritRate + percent);
}

void ArmController::ReplaceCurrentCrit(float percent) {
    // At most 60 is kept: a rate of 50 with 20 added ends at 60.
    if (percent > 0) currCritRate = std::min(percent, kMaxCritRate);
}

void ArmController::AddCurrentAccuracy(float percent) {
    if (percent > 0) accuracyRate += percent;
}

void ArmController::ReplaceCurrentAccuracy(float percent) {
    if (percent > 0) accuracyRate = percent;
}
