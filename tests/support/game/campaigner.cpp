/*
 * Plays the campaign as a player would, by tapping buttons, stepping the game and reading the
 * screen and the save file. FightNext goes from the map through the shop and the battle to the
 * result screen, adds up coins, ads and purchases in a Battle, and ends on the map, where the next
 * call expects to begin. Taps are followed by enough steps for the screen to settle, since the
 * next read would otherwise see the old one.
 */
#include "support/game/campaigner.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/platform/files.h"

namespace support {
namespace {

constexpr int kLongestBattleSeconds = 400;
/// Long enough for a screen to slide in, or for the guns' carousel to turn.
constexpr int kSettleSteps = 70;
// Await steps 30 at a time, so it gives up after 600 steps.
constexpr int kMostWaits = 20;

// Keeps the digits alone, so "1,250" gives 1250. A label without digits makes stoi throw.
int PriceIn(std::string label) {
    std::erase_if(label, [](char letter) { return letter < '0' || letter > '9'; });
    return std::stoi(label);
}

}  // namespace

Campaigner::Campaigner(Driver& game, Spending spending, Ads ads) : game(game), spending(spending), ads(ads) {
    game.Step(200);
    Tap("Login", kSettleSteps);
}

Campaigner::Battle Campaigner::FightNext() {
    // The stage is fixed before the fight: with 4 passed it is 5, and the battle counts as won if
    // 5 are passed afterwards.
    Battle battle{.stage = StagesPassed() + 1, .gun = {}};
    // A new player's login leads straight into the first stage.
    if (!game.Find("MainMapPanel").empty()) {
        Tap("Enter", kSettleSteps);
        Await("ChengeWepoanPanel");
        const int coinsBefore = Coins();
        if (ads == Ads::Every) TakeDailyGold(battle);
        // Taken before shopping, so that coins counts income alone. The battle's own income is
        // measured separately from a new starting point.
        battle.coins = Coins() - coinsBefore;
        if (spending == Spending::Everything) battle.purchases = Shop(battle);
        battle.gun = TextAt(game.Do("ui"), "GunName");
        EnterStage();
    }

    const int coinsBefore = Coins();
    const double start = game.Step()["time"];
    const Json end = game.Do(fmt::format("bot {}{}", kLongestBattleSeconds, ads == Ads::Every ? " ads" : ""));
    battle.seconds = end["time"].get<double>() - start;
    battle.life = end["life"];
    battle.wounds = end["wounds"];

    battle.ads += end["revived"].get<int>();

    Await("PraBattleResultPanel");
    battle.won = StagesPassed() >= battle.stage;
    game.Step(3 * kSettleSteps);
    if (ads == Ads::Every && Offers(game.Do("ui"), "Double")) {
        Watch("Double");
        ++battle.ads;
    }
    // Read after the doubling video, whose coins belong to this battle.
    battle.coins += Coins() - coinsBefore;
    LeaveResult();
    battle.errors = game.Step()["errors"];
    return battle;
}

// Spends coins first and turns to videos when they buy nothing more. Prices and buttons change
// with a purchase, so each round reads the screen afresh, and a round that gets nothing ends the
// loop.
int Campaigner::Shop(Battle& battle) {
    int purchases = 0;
    for (;;) {
        if (BuyUpgrade() || BuyNextGun()) {
            ++purchases;
        } else if (ads == Ads::Every && WatchForUpgrade()) {
            ++purchases;
            ++battle.ads;
        } else {
            return purchases;
        }
    }
}

void Campaigner::TakeDailyGold(Battle& battle) {
    if (!Offers(game.Do("ui"), "DailyGold")) return;
    Tap("DailyGold", kSettleSteps);
    // The day's last video leaves the panel open, and the next one pays nothing.
    for (int coins = Coins(); Offers(game.Do("ui"), "Watch"); coins = Coins()) {
        Watch("Watch");
        if (Coins() == coins) break;
        ++battle.ads;
    }
    // The longer path tells this button from others named Close.
    if (Offers(game.Do("ui"), "DailyGoldPanel/Panel/Close")) Tap("DailyGoldPanel/Panel/Close", kSettleSteps);
}

// Takes the first row that offers a video and watches just one, because the screen it read is out
// of date afterwards.
bool Campaigner::WatchForUpgrade() {
    const Json screen = game.Do("ui");
    for (const std::string row : {"Attack", "Speed", "Clip", "Reload"}) {
        const std::string button = row + "/Open/Video";
        if (!Offers(screen, button)) continue;
        Watch(button);
        return true;
    }
    return false;
}

void Campaigner::Watch(const std::string& button) {
    constexpr int kCardSteps = 200;
    Tap(button, kCardSteps);
    game.Step(kSettleSteps);
}

bool Campaigner::BuyUpgrade() {
    const Json screen = game.Do("ui");
    std::string cheapest;
    // One above the coins held, so a price equal to them still passes: with 100 coins the limit is
    // 101. Later rows must be strictly cheaper, so on equal prices the earlier row wins.
    int limit = Coins() + 1;
    for (const std::string row : {"Attack", "Speed", "Clip", "Reload"}) {
        const std::string button = row + "/Open/Upgrade";
        if (!Offers(screen, button)) continue;
        const int price = PriceIn(TextAt(screen, button + "/Face/Label"));
        if (price >= limit) continue;
        cheapest = button;
        limit = price;
    }
    if (cheapest.empty()) return false;

    const int coins = Coins();
    Tap(cheapest, 5);
    // A tap that misses would otherwise count as a purchase, and Shop could go round forever.
    if (Coins() != coins - limit) throw std::runtime_error(cheapest + " did not take its price");
    return true;
}

bool Campaigner::BuyNextGun() {
    constexpr int kOwn = 2;
    if (Saved()["weaponState"] == kOwn) return false;

    const std::string held = TextAt(game.Do("ui"), "GunName");
    Tap("Btn_Right", kSettleSteps);
    const Json screen = game.Do("ui");
    // The name stays the same when the carousel has no further gun to show.
    if (TextAt(screen, "GunName") == held) return false;

    const bool affordable = PriceIn(TextAt(screen, "Purchase/Face/Label")) <= Coins();
    // A gun that costs too much is left by turning back, so that the held gun is on screen when
    // the stage is entered.
    Tap(affordable ? "Purchase" : "Btn_Left", kSettleSteps);
    return affordable;
}

void Campaigner::EnterStage() {
    Tap("Enter", 1);
    // An offer with a Later button can come up in place of the stage. It is declined and Enter
    // tapped again.
    if (game.Step(30)["scene"] != "Game" || !Offers(game.Do("ui"), "Later")) return;
    Tap("Later", kSettleSteps);
    Tap("Enter", 1);
}

void Campaigner::LeaveResult() {
    Tap(Offers(game.Do("ui"), "Continue") ? "Continue" : "Home", kSettleSteps);
    Await("MainMapPanel");
    game.Step(2 * kSettleSteps);
}

void Campaigner::Tap(const std::string& path, int thenSteps) {
    game.Do("tap " + path);
    game.Step(thenSteps);
}

void Campaigner::Await(const std::string& className) {
    for (int wait = 0; game.Find(className).empty(); ++wait) {
        if (wait == kMostWaits)
            throw std::runtime_error(fmt::format("no {} after stage {}", className, StagesPassed()));
        game.Step(30);
    }
}

// Returns the first text whose path ends so, or an empty string, on which PriceIn would throw.
std::string Campaigner::TextAt(const Json& screen, std::string_view pathEnd) {
    for (const Json& text : screen["texts"]) {
        if (text["path"].get<std::string>().ends_with(pathEnd)) return text["text"];
    }
    return {};
}

bool Campaigner::Offers(const Json& screen, std::string_view pathEnd) {
    return std::ranges::any_of(screen["buttons"], [&](const Json& button) {
        return button["interactable"] == true && button["path"].get<std::string>().ends_with(pathEnd);
    });
}

// Reads the file anew on each call, so it shows what the game has saved so far. A missing file
// throws.
Json Campaigner::Saved() const {
    return Json::parse(engine::Files::Read(game.DataFolder() + "/NudraData.bin").value())["SaveVO"];
}

}  // namespace support
