#pragma once

#include <string>

enum class WeaponStateCS { Inactive, InStock, Own };
enum class Guide { None, Finger_Enter };

/// The player's lasting progress.
struct PlayerConfig {
    /// Leaves the four property steps as they are.
    void DefaultValue();
    std::string ToString() const;

    bool operator==(const PlayerConfig&) const = default;

    // The step that each upgrade chain of the weapon being upgraded has reached.
    int firstProperty = 0;
    int secondProperty = 0;
    int thirdProperty = 0;
    int fourthProperty = 0;
    /// The place of that weapon on the ladder, counted from 1; one past the end once all are done.
    int updateOrderId = 1;
    /// Whether that weapon has been bought.
    WeaponStateCS weaponState = WeaponStateCS::Own;
    int coins = 0;
    /// The highest combat stage passed; 0 for none.
    int maxLevel = 0;
    /// 0 until one is chosen.
    int weaponInUse = 0;
};

/// Switches and daily counters.
struct GlobalConfig {
    void DefaultValue() { *this = {}; }
    std::string ToString() const;

    bool isSoundOn = true;
    /// While the sound is on: the kinds that the settings have muted, a `MuteType`. 0 while it is off.
    int muteMask = 0;
    bool isLogined = false;
    Guide guide = Guide::None;
    /// The player has accepted the rating prompt.
    bool isEvaluate = false;
    /// The stage at which that prompt shows next: 0 for its own list of stages, -1 for never.
    int alertEvaluateLv = 0;
    /// The day that the two counts of rewarded advertisements belong to.
    std::string todayTime;
    int todayCount = 0;
    int todayUpgardeAdCount = 0;
    bool sendSignUp = false;
};
