#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "data/records/PlayerInfo.pb.h"
#include "engine/core/random.h"
#include "play/robustness/soak.h"
#include "support/game/practice_profile.h"

namespace {

namespace data = kestrix::data;
namespace fs = std::filesystem;
using support::Json;
using support::Process;
using support::TempFolder;

/// The newer result panel, which opens the reward box and the slot machine.
constexpr const char* kFeatures = "5,10,13,15,22";
constexpr int kStepsToTheLogin = 90;

/// What target practice has paid the player, as the data folder keeps it.
struct Ledger {
    /// The dollars with the winnings that are yet to be added to them.
    int money = 0;
    int keys = 0;
    int maxLevel = 0;
    /// The last level whose reward on the result bar was handed out.
    int rewardMark = 0;
    std::map<int, int> fragments;
    std::set<int> owned;

    bool operator==(const Ledger&) const = default;
};

std::string Describe(const Ledger& ledger) {
    return fmt::format("money {}, keys {}, level {}, reward mark {}, fragments {}, owned {}", ledger.money, ledger.keys,
                       ledger.maxLevel, ledger.rewardMark, ledger.fragments, ledger.owned);
}

/// A value by preference key: the profile's own, or else the preference's.
int Kept(const data::PlayerInfo& profile, const Json& preferences, std::string_view key) {
    for (const auto& entry : profile.keptvalues()) {
        if (entry.key() == key) return entry.value();
    }
    return preferences.value(std::string(key), 0);
}

/// The profile that the game would read: while a write is under way the file before it stands aside as the previous
/// one.
data::PlayerInfo ProfileIn(const TempFolder& folder) {
    data::PlayerInfo profile;
    const std::string file = fs::exists(folder / "player.bin") ? "player.bin" : "player.bin.previous";
    EXPECT_TRUE(profile.ParseFromString(folder.Read(file))) << file;
    return profile;
}

Ledger LedgerOf(const TempFolder& folder) {
    const data::PlayerInfo profile = ProfileIn(folder);
    const Json preferences =
        fs::exists(folder / "preferences.json") ? Json::parse(folder.Read("preferences.json")) : Json::object();
    Ledger ledger{.money = profile.dollars() + Kept(profile, preferences, "TEMP_COINS"),
                  .keys = profile.keys(),
                  .maxLevel = profile.maxlevel(),
                  .rewardMark = Kept(profile, preferences, "REWARD_MAX_LEVEL"),
                  .fragments = {},
                  .owned = {}};
    for (const auto& entry : profile.weaponfragments()) {
        if (entry.value() != 0) ledger.fragments[entry.key()] = entry.value();
    }
    for (const auto& entry : profile.weapons()) {
        if (entry.value() == data::Own) ledger.owned.insert(entry.key());
    }
    return ledger;
}

int RecordsIn(const TempFolder& folder) {
    if (!fs::exists(folder / "Rec")) return 0;
    return static_cast<int>(std::ranges::count_if(fs::directory_iterator(folder / "Rec"),
                                                  [](const auto& entry) { return entry.path().extension() == ".so"; }));
}

/// The game on a data folder, played by commands until it is done with them or has been killed.
class Game {
public:
    /// With `killBefore`, the game is killed just before its file write of that number, counted from 1.
    Game(const TempFolder& folder, std::optional<int> killBefore, const std::string& renameLog = {})
        : process(
              {support::Built("marrowvane-drive"), "--data-dir", folder.Path(), "--practice", "--features", kFeatures},
              {.environment = Environment(killBefore, renameLog), .errorFile = folder / "log"}) {}

    /// Nothing once the game has gone.
    std::optional<Json> Ask(const std::string& command) {
        if (!alive) return std::nullopt;
        const std::optional<std::string> answer = process.WriteLine(command) ? process.ReadLine() : std::nullopt;
        alive = answer.has_value();
        if (!alive) return std::nullopt;
        return Json::parse(*answer);
    }
    bool Step(int steps) { return Ask(fmt::format("step {}", steps)).has_value(); }
    bool Tap(const std::string& path, int thenSteps = 60) { return Ask("tap " + path).has_value() && Step(thenSteps); }
    bool CanPress(const std::string& pathEnd) {
        const std::optional<Json> ui = Ask("ui");
        return ui && std::ranges::any_of((*ui)["buttons"], [&](const Json& button) {
                   return button["interactable"] == true && button["path"].get<std::string>().ends_with(pathEnd);
               });
    }
    bool Shows(const std::string& className) {
        const std::optional<Json> found = Ask("find " + className);
        return found && !(*found)["objects"].empty();
    }
    /// Looks six times a second.
    bool StepUntil(const std::function<bool()>& done, int seconds) {
        for (int look = 0; look < seconds * 6; ++look) {
            if (done()) return true;
            if (!Step(10)) return false;
        }
        return done();
    }
    bool alive = true;
    int Wait() { return process.Wait(); }

private:
    static std::vector<std::string> Environment(std::optional<int> killBefore, const std::string& renameLog) {
        std::vector<std::string> environment{"LANG=en_US.UTF-8", "LANGUAGE", "TZ=UTC",
                                             "LD_PRELOAD=" + support::Built("kill-before-rename.so"),
                                             // A sanitized game lets the preload come first.
                                             "ASAN_OPTIONS=verify_asan_link_order=0"};
        if (killBefore) environment.push_back(fmt::format("KILL_BEFORE_RENAME={}", *killBefore));
        if (!renameLog.empty()) environment.push_back("RENAME_LOG=" + renameLog);
        return environment;
    }

    Process process;
};

/// A run through target practice that pays in every way but the videos: a purchase in the backpack, the tenth level
/// won with its settlement, its reward box and the weapon that the box completes, the winnings added to the dollars as
/// the eleventh level starts, that level won with its key, which opens the slot machine, and a round of the machine.
/// Both levels are recorded. `paid` is told of each payout once the game has made it.
void PlayThrough(Game& game, const std::function<void(const std::string&)>& paid) {
    const auto pressable = [&](const std::string& path) { return [&game, path] { return game.CanPress(path); }; };
    const auto shown = [&](const std::string& name) { return [&game, name] { return game.Shows(name); }; };

    if (!game.Step(kStepsToTheLogin) || !game.Tap("Login", 90)) return;
    paid("nothing yet");
    for (const std::string path : {"Dock/Shop", "Tabs/Shotguns", "Content/27"}) {
        if (!game.Tap(path)) return;
    }
    if (!game.Tap("Content/27/Buy", 300)) return;
    paid("the purchase");
    if (!game.Tap("Gain_weaponNew/Screen/Content/Equip") || !game.Tap("Screen/Back", 120)) return;

    if (!game.Tap("Level110/Level", 90) || !game.Tap("LeveLEnterInfo/Panel/Play", 600) || !game.Ask("bot 150")) return;
    if (!game.StepUntil(shown("BattleResultPanel"), 5)) return;
    paid("the tenth level's settlement");
    // The free box has landed when the weapon that it completes is offered.
    if (!game.StepUntil(pressable("Gain_weaponNew/Screen/Content/Buy"), 10)) return;
    paid("the reward box");
    if (!game.Tap("Gain_weaponNew/Screen/Content/Buy", 120)) return;
    paid("the box's weapon");
    // Kept for later: the eleventh level is played with the first rifle.
    if (!game.StepUntil(pressable("Gain_weaponNew/Screen/Close"), 8) || !game.Tap("Gain_weaponNew/Screen/Close") ||
        !game.StepUntil(pressable("RewardBoxView/Next"), 8) || !game.Tap("RewardBoxView/Next", 60)) {
        return;
    }

    if (!game.StepUntil(pressable("LeveLEnterInfo/Panel/Play"), 8) || !game.Tap("LeveLEnterInfo/Panel/Play", 600) ||
        !game.Ask("bot 150 keys") || !game.StepUntil(shown("BattleResultPanel"), 10)) {
        return;
    }
    paid("the eleventh level's settlement");
    if (!game.StepUntil(shown("SlotMachineView"), 10)) return;
    paid("its key");
    if (!game.Step(120) || !game.Tap("Ring/Spin") || !game.StepUntil(pressable("SlotMachineReward/Collect"), 45))
        return;
    paid("the slot machine's round");
}

/// A player who has passed nine levels, with two keys, 4,050 dollars and the fragments that a shotgun of that price
/// needs, on an installed game that records each match.
class PracticeKills : public testing::Test {
protected:
    PracticeKills() {
        Game install(start, std::nullopt);
        install.Step(5);
        EXPECT_EQ(install.Wait(), 0);
        start.Write("NudraData.bin", R"({"SaveVO": {"maxLevel": 3}, "GlobalConfig": {"isLogined": true,
                                         "alertEvaluateLv": -1}})");
        start.Write("settings.json", R"({"record": {"enabled": true}})");
        data::PlayerInfo profile = support::PracticeProfile(1, 23, 4050);
        profile.set_maxlevel(9);
        profile.set_keys(2);
        auto& rook = *profile.add_weaponfragments();
        rook.set_key(27);
        rook.set_value(20);
        start.Write("player.bin", profile.SerializeAsString());
        fs::remove(fs::path(start / "preferences.json"));
    }

    void CopyTheStartTo(const TempFolder& folder) const {
        fs::copy(start.Path(), folder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    TempFolder start;
};

TEST_F(PracticeKills, KeepsEveryPayoutWholeThroughAKill) {
    // The reference: what each payout leaves, and how many file writes the whole run makes.
    std::vector<std::pair<std::string, Ledger>> payouts;
    int writes = 0;
    {
        const TempFolder folder;
        CopyTheStartTo(folder);
        const std::string log = folder / "renames";
        Game game(folder, std::nullopt, log);
        PlayThrough(game, [&](const std::string& name) { payouts.emplace_back(name, LedgerOf(folder)); });
        ASSERT_EQ(game.Wait(), 0);
        ASSERT_EQ(payouts.size(), 8u) << "the run gets through: " << payouts.back().first << " is the last payout";
        ASSERT_EQ(RecordsIn(folder), 2);
        std::istringstream renames(folder.Read("renames"));
        for (std::string line; std::getline(renames, line);) ++writes;
    }
    for (std::size_t payout = 1; payout < payouts.size(); ++payout) {
        EXPECT_NE(payouts[payout].second, payouts[payout - 1].second) << payouts[payout].first << " pays something";
    }

    std::string listed;
    for (const auto& [name, ledger] : payouts) listed += fmt::format("\n{}: {}", name, Describe(ledger));

    // Every write, or a spread of them.
    const int kills = std::min(soak::Amount("SOAK_KILLS", 8), writes);
    engine::RandomSource random(1);
    std::set<int> chosen;
    for (int kill = 0; kill < kills; ++kill) {
        const int from = 1 + kill * writes / kills, to = (kill + 1) * writes / kills;
        chosen.insert(kills == writes ? from : random.Range(from, to + 1));
    }
    for (const int write : chosen) {
        if (HasFailure()) break;
        SCOPED_TRACE(fmt::format("killed before write {} of {}", write, writes));
        const TempFolder folder;
        CopyTheStartTo(folder);
        {
            Game game(folder, write);
            PlayThrough(game, [](const std::string&) {});
            EXPECT_FALSE(game.alive) << "the run ends before the kill";
        }
        const Ledger killed = LedgerOf(folder);
        const int records = RecordsIn(folder);
        const auto match = std::ranges::find(payouts, killed, &std::pair<std::string, Ledger>::second);
        EXPECT_TRUE(match != payouts.end())
            << "a payout is half made: " << Describe(killed) << "\nThe payouts:" << listed;

        // The game starts again, with all of it.
        {
            support::Driver game(
                {.dataFolder = folder.Path(), .moreArguments = {"--practice", "--features", kFeatures}});
            game.Step(kStepsToTheLogin);
            ASSERT_TRUE(soak::Offers(game, "Login"));
            game.Do("tap Login");
            EXPECT_EQ(game.Step(120)["errors"], 0);
            EXPECT_TRUE(soak::Offers(game, "Dock/Shop")) << "the menus";
        }
        EXPECT_EQ(Describe(LedgerOf(folder)), Describe(killed)) << "the start loses or adds nothing";
        EXPECT_EQ(RecordsIn(folder), records);
    }
    fmt::print("{} kills cut the run short, at {} of its {} writes\n", chosen.size(), fmt::join(chosen, ", "), writes);
}

}  // namespace
