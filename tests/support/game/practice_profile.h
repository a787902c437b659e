#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "data/records/PlayerInfo.pb.h"
#include "support/temp_folder.h"

namespace support {

/// A target-practice profile with full stamina, that many dollars, and a rifle and a shotgun owned and in the hand.
inline kestrix::data::PlayerInfo PracticeProfile(int rifle, int shotgun, int dollars = 0) {
    kestrix::data::PlayerInfo profile;
    profile.set_hp(5);
    profile.set_dollars(dollars);
    for (const auto& [type, weapon] : {std::pair{0, rifle}, {2, shotgun}}) {
        auto& inUse = *profile.add_weaponsinuse();
        inUse.set_key(type);
        inUse.set_value(weapon);
        auto& owned = *profile.add_weapons();
        owned.set_key(weapon);
        owned.set_value(kestrix::data::Own);
    }
    return profile;
}

/// What the folder's player.bin holds; the test fails if it does not read.
inline kestrix::data::PlayerInfo KeptProfile(const TempFolder& folder) {
    kestrix::data::PlayerInfo profile;
    EXPECT_TRUE(profile.ParseFromString(folder.Read("player.bin")));
    return profile;
}

/// A value that the profile keeps by preference key: 0 when it holds none.
inline int KeptValueIn(const kestrix::data::PlayerInfo& profile, std::string_view key) {
    for (const auto& entry : profile.keptvalues()) {
        if (entry.key() == key) return entry.value();
    }
    return 0;
}

/// A weapon's state in a profile: inactive when the profile holds none for it.
inline kestrix::data::WeaponState WeaponStateIn(const kestrix::data::PlayerInfo& profile, int weaponId) {
    for (const auto& entry : profile.weapons()) {
        if (entry.key() == weaponId) return entry.value();
    }
    return kestrix::data::Inactive;
}

}  // namespace support
