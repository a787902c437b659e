#include "data/profile/version_upgrade_adapter.h"

#include "data/profile/player.h"
#include "data/records/PlayerInfo.pb.h"

namespace kestrix {

void VersionUpgradeAdapter::CheckWeapons() {
    Player& player = Player::instance();
    for (const int retired : ver101046RemWeapons) {
        if (player.IsWeaponInUse(retired)) player.SetWeaponInUse(ver101046RepWeapon);
        player.SetWeaponsEntry(retired, data::Inactive);
    }
    // The profile does not tell owned weapons apart, so one save does for all four.
    if (player.IsWeaponOwn(ver101046RemWeapons.front())) player.SetWeaponOwn(ver101046RepWeapon);
}

}  // namespace kestrix
