/*
 * Plays practice levels through the driver by reading what the screen offers and tapping what
 * fits. PlayNext is one round: it waits for stamina, shops, enters the level, leaves the shooting
 * to the driver's bot command and goes home to the map. Enter and LeaveResult expect no fixed
 * sequence of panels but read the screen anew on each pass, and throw when the passes run out.
 * Progress and money come from the saved profile, not from the screen. Shop passes the weapon's
 * name on in nextWeapon and remembers in paidFor what it paid.
 */
#include "support/game/practice_campaigner.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/platform/files.h"

namespace support {
namespace {

constexpr int kLongestLevelSeconds = 240;
/// Long enough for a panel to slide in or a count-up to run.
constexpr int kSettleSteps = 90;
/// A result's rewards come one after another: a count-up, the weapons it unlocked, the boxes.
constexpr int kMostScreens = 16;
constexpr int kFirstLevelId = 100;
/// The meter gives a point each half hour.
constexpr int kLongestWaitMinutes = 31;

// Keeps the digits only, so "1,250" gives 1250. A label without digits gives -1, which Shop passes
// over as it does any price that is not above 0.
int FigureIn(std::string label) {
    std::erase_if(label, [](char letter) { return letter < '0' || letter > '9'; });
    return label.empty() ? -1 : std::stoi(label);
}

std::string TextAt(const Json& screen, std::string_view pathEnd) {
    for (const Json& text : screen["texts"]) {
        if (text["path"].get<std::string>().ends_with(pathEnd)) return text["text"];
    }
    return {};
}

// A covered button does not count even if it is interactable, so the loops deal with the panel on
// top first.
bool Offers(const Json& screen, std::string_view pathEnd) {
    for (const Json& button : screen["buttons"]) {
        if (button["interactable"] == true && button["covered"] == false &&
            button["path"].get<std::string>().ends_with(pathEnd))
            return true;
    }
    return false;
}

}  // namespace

PracticeCampaigner::PracticeCampaigner(Driver& game, Ads ads) : game(game), ads(ads) {
    game.Step(90);
    Tap("Login", kSettleSteps);
    game.Do("bot 400");
    // The button is looked for before each wait, so 16 * 90 = 1440 steps pass before this gives
    // up.
    for (int wait = 0; !Offers(game.Do("ui"), "Won/Buttons/Home"); ++wait) {
        if (wait == kMostScreens) throw std::runtime_error("the first combat stage was not won");
        game.Step(kSettleSteps);
    }
    Tap("Won/Buttons/Home", kSettleSteps);
    if (!Shows("ChallengeItem")) throw std::runtime_error("no practice map after the first combat stage");
}

PracticeCampaigner::Attempt PracticeCampaigner::PlayNext() {
    Attempt attempt{.level = LevelsPassed() + 1, .weapon = {}};
    // A round of 3600 steps counts as one minute. A point is due within 30 of them, and the 31st
    // is a margin.
    for (; Profile().hp() == 0; ++attempt.waited) {
        if (attempt.waited == kLongestWaitMinutes) throw std::runtime_error("the stamina gave no point again");
        game.Step(60 * 60);
    }
    const int dollarsBefore = Profile().dollars();
    attempt.purchases = Shop();
    const int spent = dollarsBefore - Profile().dollars();

    attempt.weapon = nextWeapon;
    Enter(attempt);
    const double start = game.Step()["time"];
    const Json end = game.Do(fmt::format("bot {}{}", kLongestLevelSeconds, ads == Ads::Every ? " ads" : ""));
    attempt.seconds = end["time"].get<double>() - start;
    attempt.ads += end["revived"].get<int>();
    attempt.score = end["score"];
    LeaveResult(attempt);

    const auto profile = Profile();
    // The level was one past the saved maximum when the attempt began, so this holds only if the
    // maximum has risen since.
    attempt.won = profile.maxlevel() >= attempt.level;
    attempt.dollarsLeft = profile.dollars();
    // Adds the shopping back in, so that only income is left: from 500 dollars, with 200 spent and
    // 650 left, the attempt paid 650 - 500 + 200 = 350.
    attempt.dollars = attempt.dollarsLeft - dollarsBefore + spent;
    attempt.stamina = profile.hp();
    attempt.errors = game.Step()["errors"];
    return attempt;
}

void PracticeCampaigner::Enter(Attempt& attempt) {
    // Level 5 stands on the map as "Level105/Level".
    Tap(fmt::format("Level{}/Level", kFirstLevelId + attempt.level), kSettleSteps);
    for (int screen = 0; screen < kMostScreens; ++screen) {
        const Json ui = game.Do("ui");
        // Below the level of its free turn the wheel's button only shakes the lock.
        const Json images = game.Find("Image");
        const bool locked = std::ranges::any_of(images, [](const Json& image) {
            return image["path"].get<std::string>().ends_with("LeveLEnterInfo/Panel/Wheel/Locked");
        });
        const bool spin = !locked && Offers(ui, "LeveLEnterInfo/Panel/Spin");
        // Without advertisements Play goes first, and the wheel is turned only while Play cannot
        // be pressed.
        if (spin && (ads == Ads::Every || !Offers(ui, "LeveLEnterInfo/Panel/Play"))) {
            // The wheel's first turn is free; another is a video's.
            for (const Json& image : game.Find("Image"))
                attempt.ads += image["path"].get<std::string>().ends_with("LeveLEnterInfo/Panel/Spin/Icon");
            Tap("LeveLEnterInfo/Panel/Spin", 400);
            continue;
        }
        if (const std::string play = TapFirst({"LeveLEnterInfo/Panel/Play", "Prize/Enter"}, 1); !play.empty()) {
            for (int second = 0; second < 20; ++second) {
                // The pause button is the sign that the level runs. The stamina panel means that
                // it will not start, so that throws at once instead of using up the 20 rounds.
                if (Offers(game.Do("ui"), "ShootRootPanel/Pause")) return;
                if (Shows("StrengthGainPanel")) throw std::runtime_error("out of stamina");
                game.Step(60);
            }
            throw std::runtime_error(fmt::format("level {} did not start", attempt.level));
        }
        // The longer path ends come before the bare "Collect" and "Later", which catch other
        // panels with such a button.
        const std::string tapped = TapFirst({"AdCard/Close", "GiveGiftsPanel/Panel/Take", "GiftPayout/Panel/Collect",
                                             "Collect", "EvaluationOfPromptNew/Panel/Later", "Later"},
                                            kSettleSteps);
        if (tapped.empty()) game.Step(kSettleSteps);
    }
    throw std::runtime_error(fmt::format("no entry to level {}", attempt.level));
}

void PracticeCampaigner::LeaveResult(Attempt& attempt) {
    // A pass makes one tap or, when nothing fits, waits 45 steps. The 48 passes therefore limit
    // the taps and the waits together.
    for (int screen = 0; screen < 3 * kMostScreens; ++screen) {
        const Json ui = game.Do("ui");
        // The card of a weapon that the level unlocked stands over the result: a tap beside it only closes it.
        if (Offers(ui, "Unlock/Info/Card/Buy")) {
            Tap("Unlock/Info/Card/Buy", kSettleSteps);
            continue;
        }
        // Home counts only while nothing covers it, so panels that lie over it are worked off
        // further down first.
        for (const std::string_view verdict : {"Won", "Lost"}) {
            const std::string home = fmt::format("{}/Buttons/Home", verdict);
            if (!Offers(ui, home)) continue;
            Tap(home, kSettleSteps);
            // The next PlayNext starts from the map, so this returns only once the map stands.
            for (int wait = 0; !Shows("ChallengeItem"); ++wait) {
                if (wait == kMostScreens) throw std::runtime_error("no map after a result:" + Pressable());
                game.Step(kSettleSteps);
            }
            return;
        }
        // Videos are tried before the buttons that decline them. With Ads::None the list stays
        // empty, and TapFirst returns without reading the screen.
        std::vector<std::string> choices;
        if (ads == Ads::Every) choices = {"Settle/Panel/Four", "RewardBoxView/More", "Resurrection/Panel/Video"};
        const std::string watched = TapFirst(choices, 400);
        if (!watched.empty()) {
            ++attempt.ads;
            continue;
        }
        const std::string tapped = TapFirst(
            {"AdCard/Close", "SettlePanelOfWinNew/Panel/Continue", "Settle/Panel/Collect", "Unlock/Info/Card/Buy",
             "RewardBoxView/Next", "Gain_weaponNew/Screen/Content/Equip", "Resurrection/Panel/Close"},
            kSettleSteps);
        if (tapped.empty()) game.Step(kSettleSteps / 2);
    }
    throw std::runtime_error(
        fmt::format("no way home from the result of level {}; pressable:{}", attempt.level, Pressable()));
}

std::string PracticeCampaigner::Pressable() {
    // The scene comes with the answer to a step, so this report moves the game on by one step.
    std::string offered = fmt::format(" (scene {})", game.Step()["scene"].get<std::string>());
    for (const Json& button : game.Do("ui")["buttons"]) {
        if (button["interactable"] == true && button["covered"] == false)
            offered += " " + button["path"].get<std::string>();
    }
    return offered;
}

int PracticeCampaigner::Shop() {
    const int next = LevelsPassed() + 1;
    std::string tab;
    for (const Json& image : game.Find("Image")) {
        if (!image["path"].get<std::string>().ends_with(
                fmt::format("Level{}/Level/Plates/Plain/Class", kFirstLevelId + next)))
            continue;
        // The plate's picture on the map gives the weapon type, and with it the shop's tab. Any
        // other picture leaves the tab empty, and then the shop is not visited.
        const std::string sprite = image["fields"]["sprite"];
        tab = sprite.starts_with("Practice/Shotgun") ? "Shotguns"
              : sprite.starts_with("Practice/Rifle") ? "Rifles"
                                                     : "";
    }
    // Cleared before the early returns, so that a level without a tab does not report the weapon
    // of the level before.
    nextWeapon.clear();
    if (tab.empty()) return 0;

    Tap("Dock/Shop", kSettleSteps);
    if (TapFirst({"Tabs/" + tab}, kSettleSteps / 2).empty()) {
        // The tab cannot be pressed, so this goes back without buying, trying the most exact path
        // end first.
        TapFirst({"ShopPanel/Screen/Back", "Screen/Back", "Back"}, kSettleSteps);
        return 0;
    }
    int purchases = 0;
    const Json ui = game.Do("ui");
    // The dearest that the dollars pay for; the shop lists a type's weapons from the cheapest.
    std::string dearest;
    int dearestPrice = 0;
    for (const Json& text : ui["texts"]) {
        const std::string path = text["path"];
        const auto at = path.find("/Content/");
        if (at == std::string::npos || !path.ends_with("/Face/Price/Amount")) continue;
        const int price = FigureIn(text["text"]);
        // With 900 dollars, 300 paid before and prices of 200, 500, 800 and 1200, the choice moves
        // to 500 and then to 800: 200 is no better than the weapon in use, and 1200 is too dear.
        // For a tab with no purchase yet, paidFor gives 0.
        if (price <= dearestPrice || price > Profile().dollars() || price <= paidFor[tab]) continue;
        // Cuts the path back to the one that ends in "/Face", which is the node to tap.
        dearest = path.substr(0, path.size() - std::string_view("/Price/Amount").size());
        dearestPrice = price;
    }
    if (!dearest.empty()) {
        const int dollars = Profile().dollars();
        Tap(dearest, kSettleSteps / 2);
        Tap("ShopPanel/Screen/Action", kSettleSteps);
        // A purchase counts only if the saved dollars fell by exactly the price. Otherwise paidFor
        // keeps its old value, and the same weapon can be chosen again before the next level.
        if (Profile().dollars() == dollars - dearestPrice) {
            ++purchases;
            paidFor[tab] = dearestPrice;
            TapFirst({"Gain_weaponNew/Screen/Content/Equip"}, kSettleSteps);
        }
    }
    // Read after any purchase and before the shop closes, since the name is taken from the shop's
    // own screen.
    nextWeapon = TextAt(game.Do("ui"), "ShopPanel/Screen/GunName");
    Tap("ShopPanel/Screen/Back", kSettleSteps);
    return purchases;
}

std::string PracticeCampaigner::TapFirst(const std::vector<std::string>& pathEnds, int thenSteps) {
    if (pathEnds.empty()) return {};
    const Json ui = game.Do("ui");
    // One reading of the screen serves the whole list, so the order of the path ends decides, not
    // the order of the buttons on the screen.
    for (const std::string& pathEnd : pathEnds) {
        if (!Offers(ui, pathEnd)) continue;
        Tap(pathEnd, thenSteps);
        return pathEnd;
    }
    return {};
}

void PracticeCampaigner::Tap(const std::string& path, int thenSteps) {
    game.Do("tap " + path);
    game.Step(thenSteps);
}

bool PracticeCampaigner::Shows(const std::string& className) {
    return !game.Find(className).empty();
}

kestrix::data::PlayerInfo PracticeCampaigner::Profile() const {
    kestrix::data::PlayerInfo profile;
    // Read from the file on each call, so it shows what the game last saved. Without a file the
    // profile keeps its default values, but one that does not parse throws.
    const auto kept = engine::Files::Read(game.DataFolder() + "/player.bin");
    if (kept && !profile.ParseFromString(*kept)) throw std::runtime_error("the profile does not read");
    return profile;
}

}  // namespace support
