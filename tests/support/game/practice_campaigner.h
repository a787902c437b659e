#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/records/PlayerInfo.pb.h"
#include "support/game/driver.h"

namespace support {

/// Leads the bot through the target-practice levels in the order of the map, by the real screens: the map's button,
/// whatever opens on the way (a gift, the rating prompt), the entry dialog, the shooting ground and the result and
/// its rewards, then home to the map and, between levels, to the shop for the best weapon that the dollars pay for.
/// It rates nothing, and watches either no advertisement or every one that is offered. A screen that does not come,
/// or a level that does not end, throws.
class PracticeCampaigner {
public:
    enum class Ads { None, Every };

    struct Attempt {
        /// Its place on the map: level 1 is the first.
        int level = 0;
        bool won = false;
        int score = 0;
        /// The weapon in the hand, by its name in the shop.
        std::string weapon;
        /// The weapons bought before it, with dollars or diamonds.
        int purchases = 0;
        /// The advertisements watched for it, before, during and after.
        int ads = 0;
        /// From the entry's play button to the result.
        double seconds = 0;
        /// What it paid, the level's reward, gifts and advertisements included.
        int dollars = 0;
        /// The dollars and the stamina that are left after it.
        int dollarsLeft = 0;
        int stamina = 0;
        /// The minutes waited before it for the stamina to give a point again, since none was left.
        int waited = 0;
        /// The errors logged since the game's start.
        int errors = 0;
    };

    /// Logs in, fights the first combat stage that a new player is led into, and comes to the practice map. `game`
    /// must be at its start, on the practice menus, and outlive this.
    PracticeCampaigner(Driver& game, Ads ads = Ads::None);

    /// Plays the next level from the map and comes back to it. With no stamina left it first waits on the map, as a
    /// player puts the game away, until the meter gives a point again. Throws when the stamina has run out all the
    /// same.
    Attempt PlayNext();
    int LevelsPassed() const { return Profile().maxlevel(); }

private:
    /// Everything that may stand between the map's button and the shooting ground.
    void Enter(Attempt& attempt);
    /// Everything that may stand between the level's end and its result's home button, which it presses.
    void LeaveResult(Attempt& attempt);
    /// What a player could press now, and in which scene: the end of a message that a run is stuck.
    std::string Pressable();
    /// Buys, for the weapon type of the next level, the dearest weapon in stock that is dearer than the one in use
    /// and that the dollars pay for.
    int Shop();

    /// Taps the first of those buttons that can be pressed, and says which, or empty when none can.
    std::string TapFirst(const std::vector<std::string>& pathEnds, int thenSteps);
    void Tap(const std::string& path, int thenSteps);
    bool Shows(const std::string& className);
    kestrix::data::PlayerInfo Profile() const;

    Driver& game;
    Ads ads;
    /// The price of the weapon in use, by the shop's tab; the starting ones are free.
    std::map<std::string, int> paidFor;
    /// The name of the weapon in use on the next level, as the shop shows it; empty for a timed level.
    std::string nextWeapon;
};

}  // namespace support
