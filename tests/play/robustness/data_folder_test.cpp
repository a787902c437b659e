/*
 * Starts the real game on a data folder that has been damaged, filled, linked elsewhere or given
 * absurd values, and checks that the player's progress outlives it. The fixture writes a small
 * save, a test spoils something, and a driven game then takes line commands such as "step", "tap"
 * and "earn" and answers in JSON, which is checked together with the files left behind. One folder
 * serves one running game at a time, so a game must have ended before the next one starts. That is
 * why many games live in inner scopes or as temporaries that die with their statement.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <chrono>

#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "data/install/install_manifest.h"
#include "data/records/PlayerInfo.pb.h"
#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "play/robustness/soak.h"
#include "support/game/practice_profile.h"

namespace {

namespace Files = engine::Files;
using Clock = std::chrono::steady_clock;
using soak::Offers;
using support::Driver;
using support::Json;
using support::Process;

// Steps that a start is given to reach the login screen. The full disk trial spells the same 80
// out in its script, so change both together.
constexpr int kStepsToTheLogin = 80;

// GoogleTest builds a new fixture for each test, so no test sees the folder that another one left.
class DataFolder : public testing::Test {
protected:
    // Tests count from these values: 500 coins is the balance that later starts are compared with,
    // and level 7 is checked at each call of CoinsAtTheNextStart.
    DataFolder() { data.Write("NudraData.bin", R"({"SaveVO": {"coins": 500, "maxLevel": 7}})"); }

    // For the trials that need the bare process, to kill it or to wrap its command, where a Driver
    // would not do.
    std::vector<std::string> DriverCommand() const {
        return {support::Built("marrowvane-drive"), "--data-dir", data.Path()};
    }

    /// Starts the game, which must come to the login with the player's progress, and gives the coins that it has.
    int CoinsAtTheNextStart() const {
        // The game still runs while the files are checked below, and ends when this function
        // returns, which leaves the folder free for the next start.
        Driver game({.dataFolder = data.Path()});
        // EXPECT and not ASSERT, since ASSERT returns without a value and so does not compile in a
        // function that gives an int.
        EXPECT_EQ(game.Step(kStepsToTheLogin)["errors"], 0);
        EXPECT_TRUE(Offers(game, "Login"));
        // Earning nothing leaves the balance alone and has it reported in the answer.
        const int coins = game.Do("earn 0")["coins"];
        EXPECT_EQ(Json::parse(data.Read("NudraData.bin"))["SaveVO"]["maxLevel"], 7);
        // A start that had to set a damaged file aside, or that left a half-written one, fails
        // here even when the coins are right.
        EXPECT_THAT(Files::List(data.Path(), ".damaged"), testing::IsEmpty());
        EXPECT_THAT(Files::List(data.Path(), ".unfinished"), testing::IsEmpty());
        return coins;
    }

    /// A first installation, or an update over the old tables.
    void Uninstall(bool wholly) const {
        // The tag is overwritten in both cases. With the tables left in place the next start finds
        // old files to update, without them it has to install everything.
        data.Write("tag.bin", "0;0");
        if (wholly) Files::Remove(data / "ReadWritePath");
    }

    support::TempFolder data;
};

TEST_F(DataFolder, TurnsASecondCopyAwayWhileTheFirstRuns) {
    {
        // The first copy must be alive while the second starts, and gone before the coins are read
        // below, hence the scope.
        Driver first({.dataFolder = data.Path()});
        first.Step(kStepsToTheLogin);
        // Without a display, which would show the reason in a box and wait for it to be closed.
        const support::Finished second =
            support::Run({support::Built("marrowvane"), "--data-dir", data / "."}, {"DISPLAY", "WAYLAND_DISPLAY"});
        EXPECT_EQ(second.exitCode, 1);
        EXPECT_THAT(second.errors, testing::HasSubstr("already running"));
        // The first copy must still work and save after it has turned the other away: 500 + 1
        // gives the 501 expected below.
        first.Do("earn 1");
    }
    EXPECT_EQ(CoinsAtTheNextStart(), 501);
}

TEST_F(DataFolder, KeepsTheLastOrThePreviousSaveThroughAKill) {
    // The install is over within these steps.
    const std::string install = "step 5";
    constexpr int kSaves = 20;

    // Runs a script, for good or until the delay is over. Gives how long that took, and the last balance reported.
    const auto run = [&](int stepsBefore, const std::vector<std::string>& script,
                         std::optional<Clock::duration> delay) {
        // Each run is a process of its own, so that it can be killed at any moment without a
        // chance to tidy up.
        Process game(DriverCommand(), {});
        game.WriteLine(fmt::format("step {}", stepsBefore));
        // Waiting for this answer keeps the start of the program out of the time measured, so that
        // a delay falls within the script itself.
        game.ReadLine();
        const Clock::time_point start = Clock::now();
        // The whole script is sent ahead, so the game works through it without waiting for this
        // side.
        for (const std::string& line : script) game.WriteLine(line);
        if (delay) {
            std::this_thread::sleep_for(*delay);
            game.Signal(SIGKILL);
        }
        // Counts the script's lines that were answered. After a kill, answers that were already
        // sent can still be read, and the loop ends when no more come.
        std::size_t answered = 0;
        while (answered < script.size() && game.ReadLine()) ++answered;
        return std::pair(Clock::now() - start, static_cast<int>(answered));
    };
    const std::vector<std::string> saves(kSaves, "earn 1");
    // One undisturbed run of each kind measures the span in which the kills are to fall.
    const Clock::duration installing = run(0, {install}, {}).first;
    // Shows that the steps did finish the install. If they had not, the time measured would cover
    // only a part of it.
    ASSERT_TRUE(Files::Exists(data / "tag.bin"));
    const Clock::duration saving = run(kStepsToTheLogin, saves, {}).first;

    // The fixed seed repeats the same draws in each run of the test, though the delays still vary
    // with the spans measured.
    engine::RandomSource random(1);
    // Multiplies before it divides, as the duration counts in whole ticks: a draw of 250 on a span
    // of 40 ms gives 10 ms.
    const auto within = [&](Clock::duration span) { return span * random.Range(0, 1000) / 1000; };
    const int kills = soak::Amount("SOAK_KILLS", 12);
    // Read and not assumed, since the timed run of saves has already added its 20 coins.
    int coins = CoinsAtTheNextStart();
    int cutShort = 0;
    // Stops at the first failure, because each round builds on the balance of the one before it.
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        // Even rounds kill an install and odd ones a run of saves. Of 12 rounds, 0, 4 and 8
        // install from nothing, 2, 6 and 10 update, and the other six save.
        if (kill % 2 == 0) {
            Uninstall(kill % 4 == 0);
            // The script is a single line here, so no answer means that the kill came before the
            // install's steps were over.
            cutShort += run(0, {install}, within(installing)).second == 0;
            EXPECT_EQ(CoinsAtTheNextStart(), coins);
        } else {
            const int saved = run(kStepsToTheLogin, saves, within(saving)).second;
            cutShort += saved < kSaves;
            // The exchange stores the new balance for the next round and gives back the old one.
            const int before = std::exchange(coins, CoinsAtTheNextStart());
            // A save can reach the disk just before the kill while its answer does not get out.
            // With 7 answers read, the balance may have risen by 7 or by 8, but a smaller rise
            // would be a loss and a larger one an invention.
            EXPECT_THAT(coins - before, testing::AnyOf(saved, saved + 1));
        }
    }
    fmt::print("{} of {} kills cut the work short\n", cutShort, kills);
}

/// Whether a text of that template is on screen.
bool Shows(Driver& game, std::string_view panel) {
    const Json texts = game.Do("ui")["texts"];
    // The slash ends the template's name, so that a longer name with the same beginning does not
    // count.
    return std::ranges::any_of(
        texts, [&](const Json& text) { return text["path"].get<std::string>().starts_with(std::string(panel) + '/'); });
}

// A limit on the size of files makes writes fail as a full disk does, and needs no privilege.
TEST_F(DataFolder, LosesNothingToAFullDiskAndSaysSo) {
    for (const bool installed : {false, true}) {
        for (const int bytes : {0, 40, 4000, 30'000}) {
            SCOPED_TRACE(fmt::format("installed: {}, files of up to {} bytes", installed, bytes));
            // This start has no limit, so it also completes the installation that the limited run
            // before it may have left undone.
            int coins = CoinsAtTheNextStart();
            if (!installed) Uninstall(true);

            std::vector<std::string> command = DriverCommand();
            // Put in front of the driver's command, so that the limit holds for the game alone.
            // Passing the limit raises SIGXFSZ, which would end the process by default; with the
            // signal ignored, the write fails with an error that the game can handle.
            command.insert(command.begin(),
                           {"env", "--ignore-signal=XFSZ", "prlimit", fmt::format("--fsize={}", bytes)});
            Process game(command, {.environment = {}, .errorFile = "/dev/null"});
            for (const char* line : {"step 80", "earn 1", "step 3", "ui"}) game.WriteLine(line);
            std::optional<std::string> screen;
            // One answer for each of the four lines, so the last one kept is that of "ui".
            for (int answer = 0; answer < 4; ++answer) screen = game.ReadLine();
            EXPECT_EQ(game.Wait(), 0);

            // A write that fails must leave the older save, so the size of the file that is there
            // now tells whether a save of this kind fits under the limit.
            const bool saveFits = std::ssize(data.Read("NudraData.bin")) <= bytes;
            // The error panel tells of a failed install; the other one of a save alone.
            const bool toldOfTheSave = screen->find("SaveTroublePanel/") != std::string::npos;
            const bool told = toldOfTheSave || screen->find("RoomIsFullRoot/") != std::string::npos;
            // With a save that fits, the install may still fail and say so, and only the save's
            // own panel is wrong. With one that does not fit, either panel will do.
            EXPECT_TRUE(saveFits ? !toldOfTheSave : told) << *screen;
            // The bool adds 1 when the earned coin could be saved and 0 when it could not; the
            // older balance has to survive in both cases.
            EXPECT_EQ(CoinsAtTheNextStart(), coins + saveFits);
        }
    }
}

TEST_F(DataFolder, FallsBackOnThePreviousSaveOrSaysWhereTheDamagedOneIsKept) {
    // A temporary, so the game has ended before the files are read. Its save of 501 coins moves
    // the one with 500 to the previous place.
    Driver({.dataFolder = data.Path()}).Do("earn 1");
    ASSERT_EQ(Json::parse(data.Read("NudraData.bin.previous"))["SaveVO"]["coins"], 500);

    // Well-formed JSON whose number is beyond the range of a double, which ends near 1.8e308, so a
    // check of the syntax alone would let it through.
    data.Write("NudraData.bin", R"({"SaveVO": {"coins": 1e309, "maxLevel": 7}})");
    {
        Driver game({.dataFolder = data.Path()});
        EXPECT_EQ(game.Step(kStepsToTheLogin)["errors"], 0);
        EXPECT_EQ(game.Do("earn 0")["coins"], 500);
        // The previous save stood in, so the player has nothing to be told.
        EXPECT_FALSE(Shows(game, "SaveTroublePanel"));
        EXPECT_TRUE(Offers(game, "Login"));
    }

    // Now neither file can be parsed. They differ, so that the check of the damaged file below can
    // tell which of the two was kept.
    data.Write("NudraData.bin", "{");
    data.Write("NudraData.bin.previous", "}");
    // The first half may have set a file aside, and the check below must see the one from this
    // start.
    Files::Remove(data / "NudraData.bin.damaged");
    Driver game({.dataFolder = data.Path()});
    EXPECT_EQ(game.Step(kStepsToTheLogin)["errors"], 0);
    // With nothing to fall back on, the game begins anew instead of refusing to start.
    EXPECT_EQ(game.Do("earn 0")["coins"], 0);
    const std::string screen = game.Do("ui").dump();
    EXPECT_THAT(screen, testing::HasSubstr(data / "NudraData.bin.damaged"));
    EXPECT_EQ(data.Read("NudraData.bin.damaged"), "{");
    game.Do("tap SaveTroublePanel/Panel/Content/Ok");
    EXPECT_TRUE(Offers(game, "Login"));
    EXPECT_GT(game.Do("monkey 60 1")["battles"], 0);
}

/// A returning player of target practice, whose profile holds 5,000 dollars, three keys, the fourth level passed and
/// the Kestrel in stock.
class PracticeProfileTrial {
public:
    static constexpr int kDollars = 5000, kKeys = 3, kLevel = 4, kKestrel = 14;

    // Keeps a reference to the folder, which must outlive this object. The combat save must
    // already be there, as the fixture writes it: it is read, given the settings beside its
    // progress, and written back.
    explicit PracticeProfileTrial(const support::TempFolder& folder) : data(folder) {
        Json save = Json::parse(data.Read("NudraData.bin"));
        save["GlobalConfig"] = {{"isLogined", true}, {"alertEvaluateLv", -1}};
        data.Write("NudraData.bin", save.dump());
        kestrix::data::PlayerInfo profile = support::PracticeProfile(1, 23, kDollars);
        profile.set_keys(kKeys);
        profile.set_maxlevel(kLevel);
        auto& stocked = *profile.add_weapons();
        stocked.set_key(kKestrel);
        stocked.set_value(kestrix::data::InStock);
        data.Write("player.bin", profile.SerializeAsString());
    }

    std::vector<std::string> Command() const {
        return {support::Built("marrowvane-drive"), "--data-dir", data.Path(), "--practice", "--shots"};
    }

    /// Starts the game and logs in to the practice menus.
    std::unique_ptr<Driver> Launch() const {
        auto game = std::make_unique<Driver>(
            support::DriverOptions{.dataFolder = data.Path(), .moreArguments = {"--practice", "--shots"}});
        game->Step(kStepsToTheLogin);
        // The tap needs the login on screen, so the steps come before it, and those after it give
        // the menus time to open.
        game->Do("tap Login");
        game->Step(90);
        return game;
    }

    /// Whether the profile file holds this player's progress.
    bool HoldsTheProgress() const {
        // Reads the file and not the running game, so it shows what a later start would find. The
        // values must match exactly: one dollar more fails as well.
        const kestrix::data::PlayerInfo kept = support::KeptProfile(data);
        return kept.dollars() == kDollars && kept.keys() == kKeys && kept.maxlevel() == kLevel &&
               support::WeaponStateIn(kept, kKestrel) == kestrix::data::InStock;
    }

private:
    const support::TempFolder& data;
};

TEST_F(DataFolder, KeepsThePracticeProfileOrTheOneBeforeItOrSaysWhereTheDamagedOneIsKept) {
    namespace fs = std::filesystem;
    const PracticeProfileTrial trial(data);
    {
        const auto game = trial.Launch();
        // A second write, so that the one before it holds the same progress.
        game->Do("earn 1");
    }
    ASSERT_TRUE(trial.HoldsTheProgress());
    // Both files are copied while they are whole, since each round below overwrites them.
    const std::string sound = data.Read("player.bin");
    const std::string previous = data.Read("player.bin.previous");
    const support::TempFolder outside;
    outside.Write("profile", sound);

    std::size_t boundary = sound.size() - 1;
    // Protobuf marks no end of a message, so one cut between two fields still parses and merely
    // lacks the later fields. This walks back from the end to the longest such cut, with the first
    // ten bytes kept out of the parse, to get a file that the parser alone would accept.
    for (kestrix::data::PlayerInfo part; !part.ParseFromString(sound.substr(10, boundary - 10));) --boundary;
    std::string altered = sound;
    // Flips one bit and keeps the length, so the file's size gives nothing away.
    altered[sound.size() / 2] ^= 0x10;
    // The bytes are captured by value, as the plant runs later, when the temporary passed in here
    // is gone. The same goes for the target of a link below.
    const auto put = [&](const std::string& bytes) { return [&, bytes] { data.Write("player.bin", bytes); }; };
    const auto link = [&](const std::string& target) {
        return [&, target] { fs::create_symlink(target, data / "player.bin"); };
    };
    const struct {
        const char* name;
        std::function<void()> plant;
    } forms[] = {
        {"empty", put("")},
        {"cut in half", put(sound.substr(0, sound.size() / 2))},
        {"cut between two fields", put(sound.substr(0, boundary))},
        {"a bit changed", put(altered)},
        {"the combat save", put(data.Read("NudraData.bin"))},
        {"oversized", put(sound + std::string(std::size_t{5} << 20, '\0'))},
        {"a link out of the folder", link(outside / "profile")},
        {"a link to an endless file", link("/dev/zero")},
        {"a link that leads nowhere", link(data / "gone")},
        {"a pipe", [&] { ASSERT_EQ(mkfifo((data / "player.bin").c_str(), 0600), 0); }},
        {"a folder", [&] { data.Write("player.bin/in it", "kept"); }},
    };
    // Eleven forms, each with a whole and with a cut previous profile, make 22 starts.
    for (const auto& form : forms) {
        for (const bool previousWhole : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, the one before it {}", form.name, previousWhole ? "whole" : "cut short"));
            data.Write("player.bin.previous", previousWhole ? previous : previous.substr(0, previous.size() / 2));
            // Creating a link or a pipe fails where the name is already taken, so the last round's
            // file has to go first.
            Files::Remove(data / "player.bin");
            form.plant();

            const auto game = trial.Launch();
            EXPECT_EQ(game->Step()["errors"], 0);
            const std::string screen = game->Do("ui").dump();
            if (previousWhole) {
                // Checked while the game runs: the start itself must have put the progress back in
                // place.
                EXPECT_TRUE(trial.HoldsTheProgress());
                EXPECT_THAT(screen, testing::Not(testing::HasSubstr("SaveTroublePanel/")));
            } else {
                EXPECT_THAT(screen, testing::HasSubstr(data / "player.bin.damaged"));
                game->Do("tap SaveTroublePanel/Panel/Content/Ok");
                EXPECT_EQ(support::KeptProfile(data).dollars(), 0) << "a new profile";
            }
            EXPECT_TRUE(Offers(*game, "Shop"));
            // The link's target keeps its bytes, so nothing was written through the link.
            EXPECT_EQ(outside.Read("profile"), sound);
            // Looks at the entry itself. Following it would report the link that leads nowhere as
            // missing, although it was kept.
            EXPECT_TRUE(fs::exists(fs::symlink_status(data / "player.bin.damaged")));
            // Otherwise the next round's check could pass on this round's file.
            Files::Remove(data / "player.bin.damaged");
        }
    }
    // What the last of them began is played on.
    const Json played = trial.Launch()->Do("monkey 60 1");
    EXPECT_EQ(played["errors"], 0);
    EXPECT_GT(played["battles"], 0);
}

TEST_F(DataFolder, SavesAPurchaseOnceThereIsRoomForItEvenIfNothingElseChanges) {
    const PracticeProfileTrial trial(data);
    Process game(trial.Command(), {});
    // Sends one line and waits for its answer, so the files are changed below only once the game
    // is done with the step before.
    const auto run = [&](const std::string& line) {
        game.WriteLine(line);
        return Json::parse(game.ReadLine().value());
    };
    run(fmt::format("step {}", kStepsToTheLogin));
    for (const char* tap : {"Login", "Dock/Shop", "Tabs/Rifles", "Content/14/Face"}) {
        run(fmt::format("tap {}", tap));
        run("step 90");
    }
    // Nothing can be written in the place of the profile, as on a full disk.
    Files::Remove(data / "player.bin");
    // A folder with something in it cannot be replaced by renaming a file over it, so each attempt
    // to save the profile fails.
    data.Write("player.bin/in the way", "");
    run("tap Screen/Action");
    run("step 60");
    EXPECT_THAT(run("ui").dump(), testing::HasSubstr("SaveTroublePanel/"));

    Files::Remove(data / "player.bin");
    // Steps alone, with no purchase or tap that would cause a save, so the game has to try again
    // by itself.
    run("step 150");
    // Killed and not closed, so that a save made on the way out cannot stand in for the retry.
    game.Signal(SIGKILL);
    game.Wait();
    const kestrix::data::PlayerInfo kept = support::KeptProfile(data);
    // 5,000 - 1,600 leaves 3,400.
    EXPECT_EQ(kept.dollars(), PracticeProfileTrial::kDollars - 1600) << "the Kestrel costs 1,600";
    EXPECT_EQ(support::WeaponStateIn(kept, PracticeProfileTrial::kKestrel), kestrix::data::Own);
}

TEST_F(DataFolder, LeadsToAPracticeBattleWhateverAbsurdValuesItsProfileHolds) {
    const PracticeProfileTrial trial(data);
    for (const int value : {-5, INT_MIN, 1000, INT_MAX}) {
        SCOPED_TRACE(value);
        kestrix::data::PlayerInfo profile = support::PracticeProfile(1, 23, value);
        // Stamina below 0 is none, as the stamina's own trials show, and would keep the player out of a level.
        for (const auto set : {&kestrix::data::PlayerInfo::set_diamonds, &kestrix::data::PlayerInfo::set_rewardadviews,
                               &kestrix::data::PlayerInfo::set_keys, &kestrix::data::PlayerInfo::set_watchedadcount,
                               &kestrix::data::PlayerInfo::set_maxlevel}) {
            (profile.*set)(value);
        }
        auto& fragments = *profile.add_weaponfragments();
        fragments.set_key(27);
        fragments.set_value(value);
        auto& rewards = *profile.add_levelrewards();
        rewards.set_key(105);
        rewards.set_value(value);
        // The cast makes states that the enum does not name. The generated profile must hold at
        // least one weapon and one weapon in use for these two lines.
        profile.mutable_weapons(0)->set_value(static_cast<kestrix::data::WeaponState>(value));
        profile.mutable_weaponsinuse(0)->set_value(value);
        data.Write("player.bin", profile.SerializeAsString());

        {
            // The shop's game has to end before the level is started on the same folder, hence the
            // scope.
            const auto game = trial.Launch();
            game->Do("tap Dock/Shop");
            game->Step(60);
            const Json texts = game->Do("ui")["texts"];
            const auto dollars = std::ranges::find_if(texts, [](const Json& text) {
                return text["path"].get<std::string>().ends_with("ShopPanel/Screen/Dollars/Amount");
            });
            // Stops here when the amount is not on screen, since the next line reads through the
            // iterator.
            ASSERT_NE(dollars, texts.end());
            EXPECT_THAT((*dollars)["text"].get<std::string>(), testing::Not(testing::StartsWith("-")));
            EXPECT_EQ(game->Step()["errors"], 0);
        }

        Driver level(
            {.dataFolder = data.Path(), .moreArguments = {"--practice", "--shots", "--practice-level", "101"}});
        // Goes straight to the level without the menus, and is given 380 steps to load it.
        EXPECT_EQ(level.Step(kStepsToTheLogin + 300)["scene"], "PracticeLevel");
        const Json played = level.Do("bot 400");
        EXPECT_GT(played["shots"], 0);
        EXPECT_EQ(level.Step(60)["errors"], 0);
    }
}

TEST_F(DataFolder, NeitherFollowsALinkOutOfItNorWaitsForAPipeOrAnEndlessFile) {
    namespace fs = std::filesystem;
    // The first start installs the files that the cases then copy or replace.
    CoinsAtTheNextStart();
    const support::TempFolder outside;
    const auto link = [&](const std::string& file, const std::string& target) {
        Files::Remove(data / file);
        fs::create_symlink(target, data / file);
    };
    // Opening a pipe for reading blocks until something opens it for writing, and nothing here
    // does, so a game that opened it plainly would hang.
    const auto pipe = [&](const std::string& file) {
        Files::Remove(data / file);
        ASSERT_EQ(mkfifo((data / file).c_str(), 0600), 0);
    };
    const struct {
        const char* name;
        std::function<void()> plant;
    } cases[] = {
        {"links out",
         [&] {
             // The target is a real save, so a game that followed the link would find nothing
             // wrong with its content.
             outside.Write("save", data.Read("NudraData.bin"));
             fs::copy(data / "ReadWritePath", outside / "ReadWritePath", fs::copy_options::recursive);
             for (const char* file : {"NudraData.bin", "NudraData.bin.previous", "preferences.json", "events.jsonl",
                                      "tag.bin", "ReadWritePath.zip"}) {
                 link(file, outside / "save");
             }
             link("ReadWritePath", outside / "ReadWritePath");
         }},
        {"pipes",
         [&] {
             for (const char* file : {"NudraData.bin", "preferences.json", "tag.bin", "ReadWritePath/Config/Bow.cfg"})
                 pipe(file);
         }},
        {"endless files",
         [&] {
             for (const char* file : {"NudraData.bin", "NudraData.bin.previous", "preferences.json", "settings.json",
                                      "tag.bin", "ReadWritePath/Config/Bow.cfg", "ReadWritePath/Config/Sound.cfg"}) {
                 link(file, "/dev/zero");
             }
         }},
    };
    // The cases share the data folder, so each one plants its files in what the start before it
    // left.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        each.plant();
        // Taken after planting, as the first case itself fills the outside folder.
        const std::vector<std::string> before = Files::List(outside.Path(), "", Files::Depth::Recursive);
        std::vector<std::optional<std::string>> bytes;
        for (const std::string& file : before) bytes.push_back(Files::Read(file));

        Driver game({.dataFolder = data.Path()});
        EXPECT_EQ(game.Step(kStepsToTheLogin)["errors"], 0);
        // Not each case spoils the previous save as well, so the panel may or may not come. When
        // it does, it is closed before the login is looked for.
        if (Shows(game, "SaveTroublePanel")) game.Do("tap SaveTroublePanel/Panel/Content/Ok");
        EXPECT_TRUE(Offers(game, "Login"));
        const Json played = game.Do("monkey 60 1");
        EXPECT_EQ(played["errors"], 0);
        EXPECT_GT(played["battles"], 0);

        // No file added or removed outside, and below, none changed.
        EXPECT_EQ(Files::List(outside.Path(), "", Files::Depth::Recursive), before);
        for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Files::Read(before[i]), bytes[i]) << before[i];
        for (const std::string& damaged : Files::List(data.Path(), ".damaged")) Files::Remove(damaged);
    }
}

TEST_F(DataFolder, LeadsToABattleWhateverAbsurdValuesItHolds) {
    const auto allFields = [](std::int64_t value) {
        Json save;
        for (const char* field : {"firstProperty", "secondProperty", "thirdProperty", "fourthProperty", "updateOrderId",
                                  "weaponState", "coins", "maxLevel", "weaponInUse"}) {
            save["SaveVO"][field] = value;
        }
        for (const char* field : {"guide", "alertEvaluateLv", "todayCount", "todayUpgardeAdCount"})
            save["GlobalConfig"][field] = value;
        return save.dump();
    };
    // Every number that the game keeps there.
    const auto allPreferences = [&](std::int64_t value) {
        Json preferences = Json::parse(data.Read("preferences.json"));
        // Only numbers at the top level are replaced; texts, flags and nested values stay as the
        // game wrote them.
        for (Json& entry : preferences) {
            if (entry.is_number()) entry = value;
        }
        return preferences.dump();
    };
    // Makes the game write its preferences file, which the loop reads as its pattern.
    Driver({.dataFolder = data.Path()}).Do("monkey 60 1");

    // From just below zero to both ends of 32 bits, and 2 to the power of 40, which no longer fits
    // in them.
    for (const std::int64_t value : {-1L, 1000L, 2147483647L, -2147483648L, 1L << 40}) {
        SCOPED_TRACE(value);
        data.Write("NudraData.bin", allFields(value));
        data.Write("preferences.json", allPreferences(value));
        Driver game({.dataFolder = data.Path()});
        const Json state = game.Do("monkey 150 1");
        EXPECT_EQ(state["errors"], 0);
        EXPECT_GT(state["battles"], 0);
    }
}

TEST_F(DataFolder, HasEachDamagedInstalledFileInstalledAgain) {
    CoinsAtTheNextStart();
    const auto installed =
        InstallManifest::Take(Files::Read(support::Built("package/ReadWritePath/Config/Engine.cfg")).value());
    ASSERT_TRUE(installed);
    // An almost empty manifest would let the loop below pass without trying anything.
    ASSERT_GT(installed->size(), 10U);
    for (const InstallManifest::Entry& file : *installed) {
        SCOPED_TRACE(file.name);
        const std::string whole = data.Read(file.name);
        // Half the file and 12 bytes more: 1,000 bytes become 512. The added bytes make sure that
        // even an empty file changes.
        data.Write(file.name, whole.substr(0, whole.size() / 2) + "\x0a\x7f cut short");
        // One start for each file, so that each has to be noticed on its own damage and not on
        // that of another.
        EXPECT_EQ(CoinsAtTheNextStart(), 500);
        EXPECT_EQ(InstallManifest::Md5(data.Read(file.name)), file.md5);
    }
}

/// The recorded matches that the record screen lists, and whether it says that there is none or that none could be
/// read. It must come up with no error and lead back to the menus.
struct RecordList {
    int cards = 0;
    bool saysNone = false;
    bool saysUnreadable = false;
};

RecordList OpenTheRecords(const std::string& dataFolder) {
    Driver game({.dataFolder = dataFolder, .moreArguments = {"--records"}});
    // The condition does the stepping: at most 60 times 30, that is 1,800 steps, and it ends early
    // once the scene is up.
    for (int i = 0; i < 60 && game.Step(30)["scene"] != "Rec"; ++i) {
    }
    game.Step(30);
    RecordList list;
    const Json ui = game.Do("ui");
    // Adds 1 for each button whose path ends in the level's label, which counts each card once.
    for (const Json& button : ui["buttons"]) list.cards += button["path"].get<std::string>().ends_with("Button/Level");
    for (const Json& text : ui["texts"]) {
        list.saysNone = list.saysNone || text["text"] == "No match has been recorded yet.";
        list.saysUnreadable = list.saysUnreadable || text["text"] == "A recorded match could not be read.";
    }
    EXPECT_EQ(game.Step()["errors"], 0);
    game.Do("tap RecRoot/Back");
    // The way back must really leave the scene, and is checked for errors again after it.
    EXPECT_NE(game.Step(120)["scene"], "Rec");
    EXPECT_EQ(game.Step()["errors"], 0);
    return list;
}

TEST_F(DataFolder, ListsTheRecordsThatItCanReadAndSaysWhenItCanReadNone) {
    namespace fs = std::filesystem;
    CoinsAtTheNextStart();
    // A match on level 101 as the recorder writes it, of its begin alone.
    const std::string record = "\x12\x06\x52\x02\x30\x65\x08\x02";
    const std::string name = "Rec/638355968000000000#101.so";
    const std::string other = "Rec/638355968000000001#101.so";
    const support::TempFolder outside;
    outside.Write("record.so", record);
    // With these two files the folder outside holds exactly the count checked after each case.
    outside.Write("Rec/" + fs::path(name).filename().string(), record);
    const auto clear = [&] {
        Files::Remove(data / "Rec");
        Files::CreateFolders(data / "Rec");
    };
    const struct {
        const char* form;
        std::function<void()> plant;
        int cards;
        // With no card expected, true demands the message about unreadable records, while false
        // accepts either message.
        bool unreadable;
    } cases[] = {
        {"cut, foreign and empty beside a good one",
         [&] {
             data.Write(name, record);
             data.Write(other, record.substr(0, 5));
             data.Write("Rec/638355968000000002#101.so", "\x89PNG\r\n\x1a\n");
             data.Write("Rec/638355968000000003#101.so", "");
         },
         1, false},
        {"the only one cut", [&] { data.Write(name, record.substr(0, 5)); }, 0, true},
        {"the only one oversized", [&] { data.Write(name, record + std::string(17 << 20, '\0')); }, 0, true},
        {"left unfinished by a kill beside a good one",
         [&] {
             data.Write(name, record);
             // The name does not end in ".so". The file must not become a card, and must be gone
             // after the list was opened.
             data.Write(other + ".Xa81Qz.unfinished", record.substr(0, 3));
         },
         1, false},
        {"a link out", [&] { fs::create_symlink(outside / "record.so", data / name); }, 0, true},
        {"an endless file", [&] { fs::create_symlink("/dev/zero", data / name); }, 0, false},
        {"a pipe", [&] { ASSERT_EQ(mkfifo((data / name).c_str(), 0600), 0); }, 0, false},
        {"a folder", [&] { Files::CreateFolders(data / name); }, 0, false},
        {"the folder a file",
         [&] {
             Files::Remove(data / "Rec");
             data.Write("Rec", record);
         },
         0, false},
        {"the folder a link out",
         [&] {
             Files::Remove(data / "Rec");
             fs::create_symlink(outside / "Rec", data / "Rec");
         },
         0, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.form);
        clear();
        each.plant();
        const RecordList list = OpenTheRecords(data.Path());
        EXPECT_EQ(list.cards, each.cards);
        if (each.cards == 0) {
            // The two messages exclude each other, as the check below demands for cases with cards
            // too.
            EXPECT_TRUE(each.unreadable ? list.saysUnreadable : list.saysNone || list.saysUnreadable);
        }
        EXPECT_FALSE(list.saysNone && list.saysUnreadable);
        EXPECT_THAT(Files::List(data / "Rec", ".unfinished"), testing::IsEmpty());
        EXPECT_EQ(Files::Read(outside / "record.so"), record);
        EXPECT_EQ(Files::List(outside.Path(), "", Files::Depth::Recursive).size(), 2u);
        EXPECT_EQ(CoinsAtTheNextStart(), 500);
    }

    // A player who never opens the list has what a kill left cleared at the next start.
    fs::remove(data / "Rec");
    data.Write(other + ".Xa81Qz.unfinished", record.substr(0, 3));
    EXPECT_EQ(CoinsAtTheNextStart(), 500);
    EXPECT_THAT(Files::List(data / "Rec", ".unfinished"), testing::IsEmpty());
}

}  // namespace
