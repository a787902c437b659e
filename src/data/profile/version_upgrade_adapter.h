#pragma once

#include <array>

namespace kestrix {

/// Moves players off the weapons that have been retired. The replacement is a practice rifle, so a retired gun left
/// as the combat gun gives way at the login to the highest gun owned on the ladder.
class VersionUpgradeAdapter {
public:
    static constexpr std::array ver101046RemWeapons{3, 5, 9, 19};
    static constexpr int ver101046RepWeapon = 31;

    /// At every start, once the tables are loaded and before the login.
    static void CheckWeapons();
};

}  // namespace kestrix
