#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "data/records/PlayerInfo.pb.h"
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
constexpr int kGiftWeapon = 11;
/// Its price, to which the gift raises the dollars.
constexpr int kGiftPrice = 800;

/// What target practice has paid the player, as the data folder keeps it.
struct Ledger {
    /// The dollars with the winnings that are yet to be added to them.
    int money = 0;
    int keys = 0;
    int maxLevel = 0;
    /// The last level whose reward on the result bar was handed out.
    int rewardMark = 0;
    /// The level whose box of the result bar is yet to be dealt.
    int boxDue = 0;
    int videos = 0;
    std::map<int, int> fragments;
    std::set<int> owned, inStock;
    /// The levels whose key has been taken.
    std::set<int> levelKeys;

    bool operator==(const Ledger&) const = default;
};

std::string Describe(const Ledger& ledger) {
    return fmt::format(
        "money {}, keys {}, level {}, reward mark {}, box due {}, videos {}, fragments {}, owned {}, in stock {}, "
        "keys taken {}",
        ledger.money, ledger.keys, ledger.maxLevel, ledger.rewardMark, ledger.boxDue, ledger.videos, ledger.fragments,
        ledger.owned, ledger.inStock, ledger.levelKeys);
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
    Json preferences = Json::object();
    if (fs::exists(folder / "preferences.json")) {
        preferences = Json::parse(folder.Read("preferences.json"), nullptr, false);
        EXPECT_FALSE(preferences.is_discarded()) << "preferences.json reads";
        if (preferences.is_discarded()) preferences = Json::object();
    }
    Ledger ledger{.money = profile.dollars() + Kept(profile, preferences, "TEMP_COINS"),
                  .keys = profile.keys(),
                  .maxLevel = profile.maxlevel(),
                  .rewardMark = Kept(profile, preferences, "REWARD_MAX_LEVEL"),
                  .boxDue = Kept(profile, preferences, "REWARD_BOX_DUE"),
                  .videos = Kept(profile, preferences, "AD_REWARD_COUNT"),
                  .fragments = {},
                  .owned = {},
                  .inStock = {},
                  .levelKeys = {}};
    for (const auto& entry : profile.weaponfragments()) {
        if (entry.value() != 0) ledger.fragments[entry.key()] = entry.value();
    }
    for (const auto& entry : profile.weapons()) {
        if (entry.value() == data::Own) ledger.owned.insert(entry.key());
        if (entry.value() == data::InStock) ledger.inStock.insert(entry.key());
    }
    for (const auto& entry : profile.levelkeys()) ledger.levelKeys.insert(entry.key());
    return ledger;
}

int RecordsIn(const TempFolder& folder) {
    if (!fs::exists(folder / "Rec")) return 0;
    return static_cast<int>(std::ranges::count_if(fs::directory_iterator(folder / "Rec"),
                                                  [](const auto& entry) { return entry.path().extension() == ".so"; }));
}

/// Where the game is killed: before the Nth of its renames and write()s to the data folder, counted from 1; with
/// `half`, once the first half of that write() is written.
struct KillPoint {
    int at = 0;
    bool half = false;
    auto operator<=>(const KillPoint&) const = default;
};

/// The game on a data folder, played by commands until it is done with them or has been killed.
class Game {
public:
    Game(const TempFolder& folder, const TempFolder& logs, std::optional<KillPoint> kill = {},
         const std::string& writeLog = {})
        : process(
              {support::Built("marrowvane-drive"), "--data-dir", folder.Path(), "--practice", "--features", kFeatures},
              {.environment = Environment(folder, kill, writeLog), .errorFile = logs / "log"}) {}

    /// Nothing once the game has gone. `afterEach` sees the data folder after each answer.
    std::optional<Json> Ask(const std::string& command) {
        if (!alive) return std::nullopt;
        const std::optional<std::string> answer = process.WriteLine(command) ? process.ReadLine() : std::nullopt;
        alive = answer.has_value();
        if (!alive) return std::nullopt;
        if (afterEach) afterEach();
        return Json::parse(*answer);
    }
    bool Step(int steps) { return Ask(fmt::format("step {}", steps)).has_value(); }
    bool Tap(const std::string& path, int thenSteps = 60) {
        taps.push_back(path);
        const std::optional<Json> answer = Ask("tap " + path);
        return answer && !answer->contains("error") && Step(thenSteps);
    }
    bool CanPress(const std::string& pathEnd) {
        const std::optional<Json> ui = Ask("ui");
        return ui && std::ranges::any_of((*ui)["buttons"], [&](const Json& button) {
                   return button["interactable"] == true && button["covered"] != true &&
                          button["path"].get<std::string>().ends_with(pathEnd);
               });
    }
    /// Pressable, and within the screen.
    bool OnScreen(const std::string& pathEnd) {
        const std::optional<Json> ui = Ask("ui");
        return ui && std::ranges::any_of((*ui)["buttons"], [&](const Json& button) {
                   return button["interactable"] == true && button["covered"] != true &&
                          button["path"].get<std::string>().ends_with(pathEnd) && button["y"].is_number() &&
                          button["y"].get<float>() > 150 && button["y"].get<float>() < 1770;
               });
    }
    /// Drags what lies under the middle of the screen upwards by that much.
    bool Drag(int by) {
        return Ask("touch down 540 800") && Step(2) && Ask(fmt::format("touch move 540 {}", 800 + by / 2)) && Step(2) &&
               Ask(fmt::format("touch move 540 {}", 800 + by)) && Step(2) &&
               Ask(fmt::format("touch up 540 {}", 800 + by)) && Step(60);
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
    std::function<bool()> Pressable(const std::string& path) {
        return [this, path] { return CanPress(path); };
    }
    std::function<bool()> Shown(const std::string& name) {
        return [this, name] { return Shows(name); };
    }
    /// From the title to the menus.
    bool Login() { return Step(kStepsToTheLogin) && Tap("Login", 90); }
    int Wait() { return process.Wait(); }

    bool alive = true;
    std::function<void()> afterEach;
    /// What was pressed, in order.
    std::vector<std::string> taps;

private:
    static std::vector<std::string> Environment(const TempFolder& folder, std::optional<KillPoint> kill,
                                                const std::string& writeLog) {
        std::vector<std::string> environment{"LANG=en_US.UTF-8", "LANGUAGE", "TZ=UTC",
                                             "LD_PRELOAD=" + support::Built("kill-before-rename.so"),
                                             "KILL_FOLDER=" + fs::canonical(folder.Path()).string(),
                                             // A sanitized game lets the preload come first.
                                             "ASAN_OPTIONS=verify_asan_link_order=0"};
        if (kill) environment.push_back(fmt::format("KILL_AT={}", kill->at));
        if (kill && kill->half) environment.push_back("KILL_HALF=1");
        if (!writeLog.empty()) environment.push_back("WRITE_LOG=" + writeLog);
        return environment;
    }

    Process process;
};

using Paid = std::function<void(const std::string&)>;

/// A level from the map: whatever entry its button opens, played by the bot, which breaks a key target first. True
/// once its result shows.
bool PlayFromTheMap(Game& game, int place) {
    const std::string level = fmt::format("Level{}/Level", 100 + place);
    // The map opens on the page of the next level; one passed lies further down.
    for (int drag = 0; drag < 12 && !game.OnScreen(level); ++drag) game.Drag(100);
    if (!game.Tap(level, 90)) return false;
    return game.StepUntil(game.Pressable("LeveLEnterInfo/Panel/Play"), 5) &&
           game.Tap("LeveLEnterInfo/Panel/Play", 600) && game.Ask("bot 150 keys") &&
           game.StepUntil(game.Shown("BattleResultPanel"), 10);
}

/// Takes what a result opens as a player would, buying a weapon that is offered and spinning the slot machine with
/// keys, until the result's way home or the next level's entry is all that is left. True for the entry.
bool TakeTheResult(Game& game) {
    for (int look = 0; look < 60 * 6 && game.alive; ++look) {
        if (game.CanPress("Gain_weaponNew/Screen/Content/Buy")) {
            game.Tap("Gain_weaponNew/Screen/Content/Buy", 120);
        } else if (game.CanPress("Gain_weaponNew/Screen/Close")) {
            game.Tap("Gain_weaponNew/Screen/Close");
        } else if (game.CanPress("SlotMachineReward/Collect")) {
            game.Tap("SlotMachineReward/Collect");
        } else if (game.CanPress("Machine/Close")) {
            game.Tap("Machine/Close");
        } else if (game.CanPress("Ring/Spin")) {
            game.Tap("Ring/Spin", 120);
        } else if (game.CanPress("RewardBoxView/Next")) {
            // Not before the weapon that the box completes is offered.
            game.Step(120);
            if (game.CanPress("RewardBoxView/Next")) game.Tap("RewardBoxView/Next");
        } else if (game.CanPress("LeveLEnterInfo/Panel/Play")) {
            return true;
        } else if (game.CanPress("Won/Buttons/Home")) {
            // The buttons show before the bar has paid, and what an earlier result still owes opens after it.
            const auto opens = [&] {
                return game.Shows("SlotMachineView") || game.Shows("RewardBoxViwe") || game.Shows("PurchaseSuccess");
            };
            if (!game.StepUntil(opens, 7)) return false;
        } else {
            game.Step(10);
        }
    }
    return false;
}

/// The level after the highest passed, and then the level of the run again: in this order a box that a kill kept
/// from landing cannot wait for the level to be won again.
void PlayOn(Game& game, int place, const TempFolder& folder) {
    if (!PlayFromTheMap(game, LedgerOf(folder).maxLevel + 1)) return;
    if (TakeTheResult(game)) {
        if (!game.Tap("LeveLEnterInfo/Panel/Close", 90)) return;
    } else if (!game.Tap("Won/Buttons/Home", 240)) {
        return;
    }
    if (PlayFromTheMap(game, place)) TakeTheResult(game);
}

/// A run of the game that pays in one way, played from a prepared data folder. `play` tells `paid` of each payout
/// once the game has made it. A run with `place` is played on after a kill: that level again and the next, after
/// which `owed` tells what is wrong with what the player holds.
struct Reference {
    std::string name;
    std::function<void(data::PlayerInfo&)> profile;
    std::function<void(Game&, const Paid&)> play;
    int place = 0;
    std::function<std::vector<std::string>(const Ledger&)> owed;
};

void Purchase(Game& game, const Paid& paid) {
    if (!game.Login()) return;
    paid("nothing yet");
    for (const std::string path : {"Dock/Shop", "Tabs/Shotguns", "Content/27"}) {
        if (!game.Tap(path)) return;
    }
    if (!game.Tap("Content/27/Buy", 300)) return;
    paid("the purchase");
    game.Tap("Gain_weaponNew/Screen/Content/Equip");
}

/// The tenth level won, with its settlement, its reward box and the weapon that the box completes, bought with the
/// dollars that the gift adds.
void TenthLevel(Game& game, const Paid& paid) {
    if (!game.Login()) return;
    paid("nothing yet");
    if (!game.Tap("Level110/Level", 90) || !game.Tap("LeveLEnterInfo/Panel/Play", 600) || !game.Ask("bot 150")) return;
    if (!game.StepUntil(game.Shown("BattleResultPanel"), 10)) return;
    paid("the settlement");
    if (!game.StepUntil(game.Pressable("Gain_weaponNew/Screen/Content/Buy"), 10)) return;
    paid("the reward box");
    if (!game.Tap("Gain_weaponNew/Screen/Content/Buy", 120)) return;
    paid("the box's weapon");
    if (!game.StepUntil(game.Pressable("Gain_weaponNew/Screen/Close"), 8) || !game.Tap("Gain_weaponNew/Screen/Close") ||
        !game.StepUntil(game.Pressable("RewardBoxView/Next"), 8) || !game.Tap("RewardBoxView/Next", 60)) {
        return;
    }
    game.StepUntil(game.Pressable("LeveLEnterInfo/Panel/Play"), 8);
}

/// The eleventh level, timed, won with its key, the third, which opens the slot machine for a round.
void ThirdKey(Game& game, const Paid& paid) {
    if (!game.Login()) return;
    paid("nothing yet");
    if (!game.Tap("Level111/Level", 90) || !game.Tap("LeveLEnterInfo/Panel/Play", 600) || !game.Ask("bot 150 keys") ||
        !game.StepUntil(game.Shown("BattleResultPanel"), 10)) {
        return;
    }
    paid("the settlement with the key");
    if (!game.StepUntil(game.Shown("SlotMachineView"), 10)) return;
    if (!game.Step(120) || !game.Tap("Ring/Spin") || !game.StepUntil(game.Pressable("SlotMachineReward/Collect"), 45))
        return;
    paid("the slot machine's round");
    if (!game.Tap("SlotMachineReward/Collect")) return;
    game.StepUntil(game.Pressable("Machine/Close"), 5) && game.Tap("Machine/Close");
}

/// A video on the panel of the weapons that videos earn.
void Video(Game& game, const Paid& paid) {
    if (!game.Login()) return;
    paid("nothing yet");
    if (!game.StepUntil(game.Pressable("AdReward"), 3) || !game.Tap("AdReward", 120) ||
        !game.StepUntil(game.Pressable("Action/Watch"), 3) || !game.Tap("Action/Watch", 240)) {
        return;
    }
    paid("the video");
}

std::vector<Reference> Runs() {
    const auto passed = [](int levels) {
        return [levels](data::PlayerInfo& profile) {
            profile.set_maxlevel(levels);
            if (levels < 10) return;
            auto& mark = *profile.add_keptvalues();
            mark.set_key("REWARD_MAX_LEVEL");
            mark.set_value(levels);
            auto& gift = *profile.add_weapons();
            gift.set_key(kGiftWeapon);
            gift.set_value(data::Own);
            auto& fragments = *profile.add_weaponfragments();
            fragments.set_key(kGiftWeapon);
            fragments.set_value(10);
        };
    };
    const auto theGiftOnce = [](const Ledger& ledger) {
        std::vector<std::string> wrong;
        // Bought, or in stock with the dollars for it.
        if (!ledger.owned.contains(kGiftWeapon) &&
            !(ledger.inStock.contains(kGiftWeapon) && ledger.money >= kGiftPrice))
            wrong.push_back("the tenth level's weapon is neither the player's nor paid for");
        if (ledger.boxDue != 0) wrong.push_back("a box is still due");
        if (const auto gift = ledger.fragments.find(kGiftWeapon); gift == ledger.fragments.end() || gift->second != 10)
            wrong.push_back("the tenth level's box is not paid once");
        return wrong;
    };
    const auto theKeyOnce = [](const Ledger& ledger) {
        std::vector<std::string> wrong;
        if (!ledger.levelKeys.contains(111)) wrong.push_back("the eleventh level's key is not taken");
        // Two keys before it, the third, and a round that takes three.
        if (ledger.keys != 0)
            wrong.push_back(fmt::format("{} keys: the third key or its round is not paid once", ledger.keys));
        if (ledger.boxDue != 0) wrong.push_back("a box is still due");
        return wrong;
    };
    return {
        {.name = "a purchase", .profile = passed(9), .play = Purchase, .place = 0, .owed = {}},
        {.name = "the tenth level", .profile = passed(9), .play = TenthLevel, .place = 10, .owed = theGiftOnce},
        {.name = "the third key", .profile = passed(10), .play = ThirdKey, .place = 11, .owed = theKeyOnce},
        {.name = "a video", .profile = passed(9), .play = Video, .place = 0, .owed = {}},
    };
}

/// What one kill found, for the table of the trial.
struct Finding {
    KillPoint point;
    std::string write;
    std::string left;
    std::vector<std::string> faults;
};

/// A player who has passed nine or ten levels, with two keys, 4,050 dollars and the fragments that a shotgun of that
/// price needs, on an installed game that records each match.
class PracticeKills : public testing::TestWithParam<Reference> {
protected:
    PracticeKills() {
        Game install(start, logs);
        install.Step(5);
        EXPECT_EQ(install.Wait(), 0);
        start.Write("NudraData.bin", R"({"SaveVO": {"maxLevel": 3}, "GlobalConfig": {"isLogined": true,
                                         "alertEvaluateLv": -1}})");
        start.Write("settings.json", R"({"record": {"enabled": true}})");
        data::PlayerInfo profile = support::PracticeProfile(1, 23, 4050);
        profile.set_keys(2);
        auto& rook = *profile.add_weaponfragments();
        rook.set_key(27);
        rook.set_value(20);
        GetParam().profile(profile);
        start.Write("player.bin", profile.SerializeAsString());
        fs::remove(fs::path(start / "preferences.json"));
    }

    void CopyTheStartTo(const TempFolder& folder) const {
        fs::copy(start.Path(), folder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    Finding KillAt(KillPoint point, const std::string& write) const;

    TempFolder start, logs;
    /// Each state that the reference run passed through, with the last payout made before it.
    std::map<std::string, std::string> states;
    int records = 0;
};

Finding PracticeKills::KillAt(KillPoint point, const std::string& write) const {
    const Reference& run = GetParam();
    Finding finding{.point = point, .write = write, .left = {}, .faults = {}};
    const TempFolder folder, logs;
    CopyTheStartTo(folder);
    {
        Game game(folder, logs, point);
        run.play(game, [](const std::string&) {});
        if (game.alive) finding.faults.push_back("the run ends before the kill");
    }
    const Ledger killed = LedgerOf(folder);
    const auto state = states.find(Describe(killed));
    finding.left = state == states.end() ? "a state the run never passed through: " + Describe(killed)
                                         : "the state after " + state->second;
    if (state == states.end()) finding.faults.push_back("a payout is half made");
    const int recordsLeft = RecordsIn(folder);
    if (recordsLeft > records) finding.faults.push_back("more records than the run makes");

    // The game starts again, with all of it, and plays on.
    Game game(folder, logs);
    if (!game.Login() || !game.CanPress("Dock/Shop")) finding.faults.push_back("the restart does not reach the menus");
    const std::optional<Json> state2 = game.Ask("step 1");
    if (!state2 || (*state2)["errors"] != 0) finding.faults.push_back("the restart logs an error");
    if (LedgerOf(folder) != killed) finding.faults.push_back("the restart changes " + Describe(LedgerOf(folder)));
    if (RecordsIn(folder) != recordsLeft) finding.faults.push_back("the restart changes the records");
    if (run.place > 0) {
        PlayOn(game, run.place, folder);
        const std::optional<Json> after = game.Ask("step 1");
        if (!after) finding.faults.push_back("the game ends while it plays on");
        if (after && (*after)["errors"] != 0) finding.faults.push_back("playing on logs an error");
        for (std::string& wrong : run.owed(LedgerOf(folder))) finding.faults.push_back("played on, " + wrong);
        if (!finding.faults.empty()) {
            finding.faults.push_back(
                fmt::format("pressed {}; holds {}", fmt::join(game.taps, ", "), Describe(LedgerOf(folder))));
        }
    }
    if (game.Wait() != 0) finding.faults.push_back("the game does not end well");
    return finding;
}

/// The renames and write()s of a run, as the preload logs them.
std::vector<std::string> WritesOf(const std::string& log, const TempFolder& folder) {
    std::vector<std::string> writes;
    std::ifstream lines(log);
    const std::string prefix = fs::canonical(folder.Path()).string() + '/';
    for (std::string line; std::getline(lines, line);) {
        // Named within the data folder.
        for (std::size_t at; (at = line.find(prefix)) != std::string::npos;) line.erase(at, prefix.size());
        writes.push_back(line);
    }
    return writes;
}

/// Every write, cut short before it and, for a write(), halfway; or else the windows of the payouts: the kill before
/// each file that becomes the profile, and the first of those also halfway through its bytes.
std::vector<KillPoint> Chosen(const std::vector<std::string>& writes, int loginWrites) {
    std::vector<KillPoint> points;
    if (const int one = soak::Amount("SOAK_KILL_AT", 0); one > 0) return {{one, soak::Amount("SOAK_KILL_HALF", 0) > 0}};
    const bool every = soak::Amount("SOAK_KILLS", 0) > 0;
    for (int index = 0; index < static_cast<int>(writes.size()); ++index) {
        const std::string& write = writes[index];
        const bool isWrite = write.starts_with("write ");
        if (every) {
            points.push_back({index + 1, false});
            if (isWrite) points.push_back({index + 1, true});
        } else if (index >= loginWrites && write.starts_with("rename ") && write == "rename player.bin") {
            points.push_back({index + 1, false});
        }
    }
    if (every || points.empty()) return points;
    // The bytes of the first of those profiles, cut in half.
    for (int index = points.front().at - 1; index-- > 0;) {
        if (writes[index].starts_with("write ") && writes[index].starts_with("write player.bin.")) {
            points.insert(points.begin(), KillPoint{index + 1, true});
            break;
        }
    }
    return points;
}

TEST_P(PracticeKills, KeepsEveryPayoutWholeThroughAKill) {
    const Reference& run = GetParam();
    // The reference: each state that the run passes through, and its writes.
    std::vector<std::string> writes;
    int loginWrites = 0;
    {
        const TempFolder folder;
        CopyTheStartTo(folder);
        const std::string log = logs / "writes";
        Game game(folder, logs, std::nullopt, log);
        std::string last = "the start";
        std::vector<std::string> payouts;
        states.emplace(Describe(LedgerOf(folder)), last);
        game.afterEach = [&] { states.emplace(Describe(LedgerOf(folder)), last); };
        run.play(game, [&](const std::string& name) {
            if (name == "nothing yet") loginWrites = static_cast<int>(WritesOf(log, folder).size());
            last = name;
            payouts.push_back(name);
            states[Describe(LedgerOf(folder))] = name;
        });
        game.afterEach = nullptr;
        ASSERT_TRUE(game.alive) << "the run gets through: " << (payouts.empty() ? "none" : payouts.back())
                                << " is the last payout";
        ASSERT_EQ(game.Wait(), 0);
        records = RecordsIn(folder);
        writes = WritesOf(log, folder);
        if (run.place > 0) {
            EXPECT_GT(records, 0) << "the match is recorded";
        }
        if (run.owed) {
            Game again(folder, logs);
            ASSERT_TRUE(again.Login());
            PlayOn(again, run.place, folder);
            again.Wait();
            EXPECT_THAT(run.owed(LedgerOf(folder)), testing::IsEmpty()) << "played on without a kill";
        }
    }

    if (soak::Amount("SOAK_LIST", 0) > 0) {
        for (std::size_t index = 0; index < writes.size(); ++index) fmt::print("{}: {}\n", index + 1, writes[index]);
    }
    const std::vector<KillPoint> points = Chosen(writes, loginWrites);
    std::vector<Finding> findings(points.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index; (index = next++) < points.size();) {
            findings[index] = KillAt(points[index], writes[points[index].at - 1]);
        }
    };
    std::vector<std::future<void>> workers;
    for (int worker = 0; worker < std::max(soak::Amount("SOAK_JOBS", 2), 1); ++worker) {
        workers.push_back(std::async(std::launch::async, work));
    }
    for (auto& worker : workers) worker.get();

    int faulty = 0;
    for (const Finding& finding : findings) {
        const std::string where =
            fmt::format("{}: killed before write {} of {}{} ({}): left {}", run.name, finding.point.at, writes.size(),
                        finding.point.half ? ", half written" : "", finding.write, finding.left);
        const std::string whole =
            run.place > 0 ? "whole after the restart, and paid once playing on" : "whole after the restart";
        fmt::print("{}; {}\n", where,
                   finding.faults.empty() ? whole : fmt::format("{}", fmt::join(finding.faults, "; ")));
        if (!finding.faults.empty()) {
            ++faulty;
            ADD_FAILURE() << where << "\n" << fmt::format("{}", fmt::join(finding.faults, "\n"));
        }
    }
    fmt::print("{}: {} kills cut the run short, of its {} writes; {} found a fault\n", run.name, points.size(),
               writes.size(), faulty);
}

INSTANTIATE_TEST_SUITE_P(Runs, PracticeKills, testing::ValuesIn(Runs()), [](const auto& info) {
    std::string name;
    for (const char letter : info.param.name) {
        if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
    }
    return name;
});

}  // namespace
