#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/game/driver.h"

namespace support {

/// Leads the bot from battle to battle through the real screens. It rates nothing, and watches either no
/// advertisement or every one that is offered: daily gold, upgrades, revives and doubled rewards.
/// A screen that does not come, or a battle that does not end, throws.
class Campaigner {
public:
    enum class Spending { Everything, Nothing };
    enum class Ads { None, Every };

    struct Battle {
        int stage = 0;
        bool won = false;
        std::string gun;
        /// The guns and upgrades bought before it, with coins or with advertisements.
        int purchases = 0;
        /// The advertisements watched for it, before, during and after.
        int ads = 0;
        /// With the loading screen and the walks.
        double seconds = 0;
        int life = 0;
        /// The life lost, healed or not.
        int wounds = 0;
        /// What it paid, drops included, and what advertisements paid before it.
        int coins = 0;
        /// The errors logged since the game's start.
        int errors = 0;
    };

    /// Logs in. `game` must be at its start, and outlive this.
    Campaigner(Driver& game, Spending spending, Ads ads = Ads::None);

    /// Goes by the map and the guns, if they come, into the next stage, and leaves its result screen.
    Battle FightNext();
    int StagesPassed() const { return Saved()["maxLevel"]; }

private:
    int Shop(Battle& battle);
    /// Every video of the daily gold that is left today.
    void TakeDailyGold(Battle& battle);
    /// An upgrade that a video pays for.
    bool WatchForUpgrade();
    /// Shows the card to its end.
    void Watch(const std::string& button);
    /// The cheapest upgrade that the coins pay for.
    bool BuyUpgrade();
    bool BuyNextGun();
    void EnterStage();
    void LeaveResult();

    void Tap(const std::string& path, int thenSteps);
    void Await(const std::string& className);
    /// Of the screen's texts, the one whose path ends so; empty if there is none.
    static std::string TextAt(const Json& screen, std::string_view pathEnd);
    static bool Offers(const Json& screen, std::string_view pathEnd);
    Json Saved() const;
    int Coins() const { return Saved()["coins"]; }

    Driver& game;
    Spending spending;
    Ads ads;
};

}  // namespace support
