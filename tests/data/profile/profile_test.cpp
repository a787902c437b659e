/*
 * Runs the player's saved state through simulated restarts in a temporary data folder and compares
 * what memory holds afterwards with the bytes left on disk. Two stores are involved: a JSON save
 * that holds the combat guns, coins and stages, and `player.bin`, which holds the target-practice
 * weapons and currencies. Tests write or damage a file, start up again, and then read the shared
 * player and proxy objects, so anything still held in memory has to be dropped before a value can
 * count as restored. The stamina tests work differently: they set a stored time stamp in the past
 * and step the engine while listening to the text shown.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>
#include <sys/stat.h>

#include <climits>
#include <limits>
#include <nlohmann/json.hpp>

#include "data/data_service.h"
#include "data/install/un_zip_class.h"
#include "data/profile/physical_contrl.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/profile/save_manager.h"
#include "data/profile/version_upgrade_adapter.h"
#include "data/records/Levels.pb.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Stages.pb.h"
#include "data/records/Weapons.pb.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/platform/preferences.h"
#include "framework/sound/sound_data.h"
#include "framework/util/utils.h"
#include "support/game/game_test.h"
#include "support/game/practice_profile.h"
#include "support/log_capture.h"

namespace {

namespace data = kestrix::data;
using kestrix::DataService;
using testing::ElementsAreArray;
using Json = nlohmann::json;

constexpr const char* kSaveFile = "NudraData.bin";

/// The game's own tables, installed.
class Profile : public support::GameTest {
protected:
    // The references declared below are bound before this body runs, while the tables only arrive
    // here, so a test should touch table rows from its own body. `EXPECT` is used because
    // googletest's fatal assertions cannot appear in a constructor.
    Profile() { EXPECT_TRUE(UnZipClass::UnZip(engine::Paths::Package() + "/ReadWritePath.zip", dataFolder.Path())); }

    /// Forgets all that is in memory, and goes through a start up to the login.
    void Launch() {
        // Rebuilding the manager in its own storage keeps the `save` reference valid and drops
        // what the last run held. The player object isn't rebuilt here; `PracticeWeapons::Restart`
        // does that as well.
        std::destroy_at(&save);
        std::construct_at(&save);
        save.Init();
        kestrix::VersionUpgradeAdapter::CheckWeapons();
        player.InItData();
    }

    void LaunchWith(const std::string& playerRecord) {
        // The argument is the inside of the object, without its braces: `"updateOrderId": 3`
        // becomes `{"SaveVO": {"updateOrderId": 3}}`.
        dataFolder.Write(kSaveFile, R"({"SaveVO": {)" + playerRecord + "}}");
        Launch();
    }

    void Finish(int stage, WinOrLose outcome, GameType type = GameType::ActualCombat) {
        // The result takes effect in `changeParam`, so the outcome has to be set before it. The
        // phase going from `Gold` to `None` confirms that the result was consumed before a test
        // looks at the highest stage.
        proxy.create(1, 100, 100, 100, stage, Hand::RightHand, GameMode::Play, type);
        proxy.SetShootParam({.winLose = outcome, .phase = ShootPhase::Gold});
        proxy.changeParam();
        EXPECT_EQ(proxy.shootParam().phase, ShootPhase::None);
    }

    /// The game's own number of stages, and at least three.
    int Stages() {
        // New rows take the id `size() + 1`, which relies on ids running from 1 without gaps. A
        // table with one stage gains rows 2 and 3.
        auto& stages = tables.stageDatas();
        while (stages.size() < 3) stages.Set(stages.size() + 1, std::make_shared<data::StageData>());
        return stages.size();
    }

    // The property ids a weapon starts from, returned as a reference into the table itself.
    const auto& BaseSteps(int weapon) { return tables.weapons().At(weapon).properties(); }

    SaveManager& save = SaveManager::Instance();
    Player& player = Player::instance();
    PlayerProxy& proxy = PlayerProxy::Instance();
    DataService& tables = DataService::Instance();
};

TEST_F(Profile, ANewPlayerOwnsTheFirstGunAtItsBaseSteps) {
    Launch();
    EXPECT_EQ(player.GetWeaponInUseCS(), 40);
    EXPECT_EQ(player.GetWeaponState(), WeaponStateCS::Own);
    EXPECT_THAT(player.GetMaxPropertyIDs(40), ElementsAreArray(BaseSteps(40)));
    EXPECT_TRUE(save.globalConfig.isLogined);
}

TEST_F(Profile, CoinsStageUpgradesAndSwitchesSurviveARestart) {
    // Comes before `Launch` so that the start up already sees the padded stage table.
    Stages();
    Launch();
    // Index 2 of the base steps is the slot that `data::Third` names, so this is the step that
    // follows the gun's first one in that slot.
    const int upgraded = tables.weaponPropertiesDatas().At(BaseSteps(40)[2]).nextproid();
    player.SetWeaponProperty(data::Third, upgraded);
    player.SetCoins(120, "reward");
    player.SetCoins(-45, "upgrade");
    QV::Sound::SoundData::OfGame().SetSoundOn(false);
    save.SaveAttributionData("PLAYING_DURATION", 12.3f);
    Finish(2, WinOrLose::Win);
    // This 3 is not expected to last. After the restart the mark is back at 2, the stage won just
    // above, while the coins come to 120 - 45 = 75.
    proxy.SetMaxLevelPractice(3);

    Launch();
    EXPECT_EQ(player.coins(), 75);
    EXPECT_EQ(proxy.maxLevelPractice(), 2);
    EXPECT_EQ(player.GetMaxPropertyIDs(40)[2], upgraded);
    EXPECT_EQ(proxy.MuteType(), QV::Sound::MuteType::ALL);
    EXPECT_EQ(save.LoadAttributionData("PLAYING_DURATION", -1), 12.3f);
}

// After the win on 3, each later game fails one condition alone: 2 is lower, 4 is lost and 9 is
// target practice. Letting one of them through would leave 2, 4 or 9 instead of 3.
TEST_F(Profile, OnlyACombatWinBeyondTheHighestStageRaisesIt) {
    Launch();
    Finish(3, WinOrLose::Win);
    Finish(2, WinOrLose::Win);
    Finish(4, WinOrLose::Lose);
    Finish(9, WinOrLose::Win, GameType::TargetPractice);
    EXPECT_EQ(proxy.maxLevelPractice(), 3);
}

TEST_F(Profile, CoinsMayGoNegativeButNeverWrap) {
    Launch();
    std::vector<int> reported;
    Player::coinsChanged.Add([&](int, const std::string&, int balance) { reported.push_back(balance); });
    // The sum stops at the limits of `int`. From -20, adding `INT_MIN` stays at `INT_MIN`; adding
    // `INT_MAX` then gives -1, adding it again gives `INT_MAX - 1`, and the final 2 would pass the
    // limit by one, so it stops there.
    for (const int amount : {30, -50, INT_MIN, INT_MAX, INT_MAX, 2}) player.SetCoins(amount, "test");
    EXPECT_THAT(reported, ElementsAreArray({30, -20, INT_MIN, -1, INT_MAX - 1, INT_MAX}));

    // Brings the balance from `INT_MAX` to exactly 0, so the next call leaves -20 and the restart
    // has to restore a negative number.
    player.SetCoins(-INT_MAX, "spent");
    player.SetCoins(-20, "spent");
    Launch();
    EXPECT_EQ(player.coins(), -20);
}

TEST_F(Profile, TheUpgradeClimbsTheLadderAndStepsOffItsEnd) {
    Launch();
    player.SetCurUpgradeWeapon(1);
    EXPECT_EQ(player.GetWeaponState(), WeaponStateCS::Own);

    player.SetCurUpgradeWeapon(2);
    // Moving to place 2 makes gun 41 the one being upgraded, not yet owned and at its base steps.
    // Gun 40, now passed, must have each slot on its last step, the one whose next id is -1.
    EXPECT_EQ(player.GetWeaponState(), WeaponStateCS::Inactive);
    EXPECT_THAT(player.GetMaxPropertyIDs(41), ElementsAreArray(BaseSteps(41)));
    for (const int step : player.GetMaxPropertyIDs(40))
        EXPECT_EQ(tables.weaponPropertiesDatas().At(step).nextproid(), -1);

    // One place beyond the last gun means that the ladder is finished. The place is kept over a
    // restart, and there is then no gun to upgrade, which is reported as -1.
    const int pastTheEnd = static_cast<int>(player.GetWeaponList().size()) + 1;
    player.SetCurUpgradeWeapon(pastTheEnd);
    Launch();
    EXPECT_EQ(player.GetMaxOrderId(), pastTheEnd);
    EXPECT_EQ(player.UpgradeingWeapon(), -1);
}

TEST_F(Profile, AChainEndsAtACycleAndAtAMissingStep) {
    const support::LogCapture log;
    // The first two steps point at each other, so the walk from 900001 has to stop at 900002
    // instead of circling. The third names a step that is not in the table, so it is itself the
    // end. Together the two walks log one error.
    for (const auto& [id, next] : {std::pair{900001, 900002}, {900002, 900001}, {900003, 900004}}) {
        const auto step = std::make_shared<data::WeaponProperties>();
        step->set_nextproid(next);
        tables.weaponPropertiesDatas().Set(id, step);
    }
    EXPECT_EQ(player.FindMaxGrade(900001), 900002);
    EXPECT_EQ(player.FindMaxGrade(900003), 900003);
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(Profile, OnlyTheLatestDayKeepsItsOffer) {
    // Setting "B" discards the offer of "A", and setting "B" again replaces 6 with 7.
    player.SetDayAdWeapon("A", 5);
    player.SetDayAdWeapon("B", 6);
    player.SetDayAdWeapon("B", 7);
    EXPECT_FALSE(player.IsRandomComplete("A"));
    EXPECT_EQ(player.GetDayAdsWeapon("B"), 7);
}

TEST_F(Profile, TheProfileFileStartsAtWeaponFortyAndReadsBack) {
    // The save puts the ladder at place 3, so the 40 seen after `LoadInfo` is that call's doing
    // and not the outcome of the start up.
    LaunchWith(R"("updateOrderId": 3)");
    player.LoadInfo();
    EXPECT_EQ(player.UpgradeingWeapon(), 40);
    EXPECT_EQ(player.info().weapons_size(), tables.weapons().size());

    // The shipped profile does not write this file by itself, hence the explicit `Save`. Clearing
    // the memory before the second load means the 9 can only come from the file.
    player.SetDollars(9);
    ASSERT_TRUE(kestrix::PlayerInfoExtension::Save(player.info(), dataFolder / "player.bin"));
    player.ClearInfo();
    player.LoadInfo();
    EXPECT_EQ(player.dollars(), 9);
}

TEST_F(Profile, AbsurdValuesGiveAPlayableProfile) {
    const int stages = Stages();
    const int pastTheEnd = static_cast<int>(player.GetWeaponList().size()) + 1;
    // Each row gives the stored record, then the expected gun in use, place on the ladder and
    // highest stage. In the last row both stored numbers are `INT_MAX`: the place comes down to
    // one past the last gun, and the stage to the size of the table. The two rows at place 2
    // differ because the one with state 0 falls back to gun 40, from the place before.
    const struct {
        const char* record;
        int weapon, place, stage;
    } cases[] = {
        {R"("weaponInUse": 5)", 40, 1, 0},
        {R"("weaponInUse": 31, "updateOrderId": 3)", 43, 3, 0},
        {R"("weaponInUse": 1000)", 40, 1, 0},
        {R"("weaponInUse": -1, "updateOrderId": 2)", 41, 2, 0},
        {R"("weaponInUse": 777, "updateOrderId": 2, "weaponState": 0, "firstProperty": 123456)", 40, 2, 0},
        {R"("weaponInUse": 40, "updateOrderId": -4, "maxLevel": -9, "weaponState": 8)", 40, 1, 0},
        {R"("updateOrderId": 2147483647, "maxLevel": 2147483647)", 51, pastTheEnd, stages},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.record);
        LaunchWith(each.record);
        EXPECT_EQ(player.GetWeaponInUseCS(), each.weapon);
        EXPECT_EQ(player.GetMaxOrderId(), each.place);
        EXPECT_EQ(proxy.maxLevelPractice(), each.stage);
        EXPECT_EQ(player.coins(), 0);
        // A stored state of 8 lies beyond the last real one and must not come through.
        EXPECT_LE(player.GetWeaponState(), WeaponStateCS::Own);
        // -1 stands for a finished ladder, for which there are no base steps to look up. Otherwise
        // a stored step such as 123456 has to have been replaced by the table's own.
        if (const int upgrading = player.UpgradeingWeapon(); upgrading != -1) {
            EXPECT_THAT(player.GetMaxPropertyIDs(upgrading), ElementsAreArray(BaseSteps(upgrading)));
        }
    }
}

TEST_F(Profile, ADamagedSaveIsSetAsideAndWhatCanBeReadIsKept) {
    // Well formed JSON, but nested 200,000 levels deep, which could exhaust the stack of a reader
    // that recurses once per level.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // The number is the count of coins that can still be read. It is 0 when the text is cut,
    // `SaveVO` is not an object or the coins themselves overflow, as 99999999999 does an `int`. It
    // is 7 when only something beside the coins is bad, such as a text for `maxLevel` or 1e300 for
    // a float.
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {std::string("\xff\0\xfe", 3), 0},
        {R"({"SaveVO": {"coins": 7)", 0},
        {R"({"SaveVO": [7]})", 0},
        {R"({"SaveVO": {"coins": 99999999999}})", 0},
        {R"({"SaveVO": {"coins": 7, "maxLevel": "x"}, "GlobalConfig": {"isSoundOn": 3}})", 7},
        {R"({"SaveVO": {"coins": 7}, "PLAYING_DURATION": 1e300})", 7},
        {R"({"SaveVO": {"coins": 7}, "deep": )" + deep + "}", 7},
    };
    for (const auto& [bytes, coins] : cases) {
        SCOPED_TRACE(bytes.substr(0, 80));
        // Nor is there a whole save before it.
        dataFolder.Write("NudraData.bin.previous", bytes);
        dataFolder.Write(kSaveFile, bytes);
        Launch();
        EXPECT_EQ(player.coins(), coins);
        EXPECT_EQ(player.GetWeaponInUseCS(), 40);
        // Comparing inside `EXPECT_TRUE` keeps a mismatch from printing some 400,000 brackets.
        EXPECT_TRUE(dataFolder.Read("NudraData.bin.damaged") == bytes);
        // The loss is reported even where the 7 coins were rescued. Taking it also clears it, so
        // the second call below gives `None`, while the path of the kept file can still be asked
        // for in between.
        EXPECT_EQ(save.TakeTrouble(), SaveTrouble::Lost);
        EXPECT_EQ(save.LostSaveKeptAs(), dataFolder / "NudraData.bin.damaged");
        EXPECT_EQ(save.TakeTrouble(), SaveTrouble::None);
        // Without this, the next case could pass on the copy left by this one.
        engine::Files::Remove(dataFolder / "NudraData.bin.damaged");
    }
}

TEST_F(Profile, AnUnreadableSaveGivesWayToTheOneBeforeIt) {
    Launch();
    player.SetCoins(10, "reward");
    player.SetCoins(20, "reward");
    ASSERT_EQ(player.coins(), 30);
    // The kept file is one write behind: the second `SetCoins` moved the state with 10 coins aside
    // and wrote 30 in its place.
    EXPECT_EQ(Json::parse(dataFolder.Read("NudraData.bin.previous"))["SaveVO"]["coins"], 10);

    // The second text still has 30 readable coins, yet the whole save before it is preferred to a
    // partly readable one, so 10 is expected. As a whole save was found, no trouble is reported
    // either.
    for (const char* damaged : {R"({"SaveVO": {"coins": 1e309}})", R"({"SaveVO": {"coins": 30, "maxLevel": "x"}})"}) {
        SCOPED_TRACE(damaged);
        dataFolder.Write(kSaveFile, damaged);
        Launch();
        EXPECT_EQ(player.coins(), 10);
        EXPECT_EQ(save.TakeTrouble(), SaveTrouble::None);
        EXPECT_EQ(dataFolder.Read("NudraData.bin.damaged"), damaged);
        engine::Files::Remove(dataFolder / "NudraData.bin.damaged");
    }
    // A write cut short between setting the old file aside and putting the new one in its place.
    engine::Files::Remove(dataFolder / kSaveFile);
    Launch();
    EXPECT_EQ(player.coins(), 10);
}

TEST_F(Profile, AFailedSaveIsToldOnceAndMadeUpForByTheNext) {
    const support::LogCapture log;
    Launch();
    EXPECT_EQ(save.TakeTrouble(), SaveTrouble::None);
    engine::Files::Remove(dataFolder / kSaveFile);
    // Writing a file below this path turns `NudraData.bin` into a folder that is not empty, so a
    // save file can't be put in its place.
    dataFolder.Write("NudraData.bin/in the way", "");
    player.SetCoins(10, "reward");
    player.SetCoins(1, "reward");
    // Both writes fail and each is logged, but the two failures make up a single trouble for the
    // player to be told of.
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_EQ(save.TakeTrouble(), SaveTrouble::CannotWrite);
    EXPECT_EQ(save.TakeTrouble(), SaveTrouble::None);

    engine::Files::Remove(dataFolder / kSaveFile);
    // A save writes the whole state from memory, so this one also carries the coins of both failed
    // writes: 10 + 1 = 11.
    save.SaveGloableCfg();
    EXPECT_EQ(save.TakeTrouble(), SaveTrouble::None);
    Launch();
    EXPECT_EQ(player.coins(), 11);

    engine::Files::Remove(dataFolder / kSaveFile);
    dataFolder.Write("NudraData.bin/in the way", "");
    player.SetCoins(1, "reward");
    EXPECT_EQ(save.TakeTrouble(), SaveTrouble::CannotWrite) << "again, after a save that succeeded";
}

/// The profile of the practice menus, which keeps the target-practice weapons.
class PracticeWeapons : public Profile {
protected:
    // The switch is static and outlives the fixture, so the destructor has to turn it off, or
    // later tests of the shipped profile would run with practice weapons kept.
    PracticeWeapons() { Player::keepsPracticeWeapons = true; }
    ~PracticeWeapons() override { Player::keepsPracticeWeapons = false; }

    /// As `Launch`, with nothing of the last run's profile left in memory either.
    void Restart() {
        // `Launch` leaves the player object alone, so it is rebuilt here first, in the same
        // storage, which keeps the `player` reference valid. A value found afterwards was
        // therefore read from disk.
        std::destroy_at(&player);
        std::construct_at(&player, dataFolder / "player.bin");
        Launch();
    }
};

TEST_F(Profile, TheShippedProfileKeepsNoPracticeWeapon) {
    Launch();
    // With practice weapons not kept, these three calls leave no trace: the weapon stays
    // `Inactive`, none of its type is in use, which reads as -1, and no `player.bin` appears.
    player.SetWeaponInStock(14);
    player.SetWeaponOwn(14);
    player.SetWeaponInUse(14);
    EXPECT_EQ(player.weapons(14), data::Inactive);
    EXPECT_EQ(player.GetWeaponInUse(data::Riflt), -1);
    EXPECT_TRUE(player.IsWeaponOwn(14)) << "as the combat gun is";
    EXPECT_FALSE(player.IsWeaponInactive(14));
    EXPECT_EQ(player.GetWeaponInUseCS(), 40) << "a practice weapon never becomes the combat gun";
    EXPECT_FALSE(engine::Files::Exists(dataFolder / "player.bin"));
}

TEST_F(PracticeWeapons, ANewPlayerHasTheFirstWeaponOfEachTypeAndNoOther) {
    Launch();
    EXPECT_EQ(player.GetWeaponInUse(data::Riflt), 1);
    EXPECT_EQ(player.GetWeaponInUse(data::Shotgun), 23);
    EXPECT_EQ(player.weapons(1), data::Own);
    EXPECT_EQ(player.weapons(14), data::Inactive);
    EXPECT_TRUE(player.IsWeaponInUse(23));
    EXPECT_FALSE(player.IsWeaponOwn(14));
    EXPECT_TRUE(player.IsWeaponOwn(40)) << "the combat gun as before";
}

TEST_F(PracticeWeapons, WeaponsAndCurrenciesSurviveARestartAndLeaveTheCombatGunAlone) {
    Launch();
    // Place 2 belongs to the combat save. It is set so that the restart can show that `player.bin`
    // and the ladder don't overwrite each other.
    player.SetCurUpgradeWeapon(2);
    player.SetDollars(1200);
    player.SetDiamonds(30);
    player.SetFragmentCounts(27, 12);
    player.SetWeaponInStock(14);
    player.SetWeaponInStock(7);
    player.SetWeaponOwn(7);
    player.SetWeaponInUse(7);
    // Stocks a weapon that is already owned, which must not lower its state.
    player.SetWeaponInStock(7);

    Restart();
    EXPECT_EQ(player.weapons(14), data::InStock);
    EXPECT_EQ(player.weapons(7), data::Own) << "stocking never takes an owned weapon back";
    EXPECT_TRUE(player.IsWeaponInUse(7));
    // Weapon 7 has taken the place of weapon 1, since a type has one weapon in use at a time.
    EXPECT_FALSE(player.IsWeaponInUse(1));
    EXPECT_EQ(player.dollars(), 1200);
    EXPECT_EQ(player.diamonds(), 30);
    EXPECT_EQ(player.GetFragmentCounts(27), 12);
    EXPECT_EQ(player.GetMaxOrderId(), 2) << "a profile file made afresh leaves the ladder as it was";
    EXPECT_EQ(player.GetWeaponInUseCS(), 40);
}

TEST_F(PracticeWeapons, APracticeWinBeyondTheHighestLevelCountsByItsPlaceAndOutlastsARestart) {
    Launch();
    EXPECT_EQ(proxy.maxlevel(), 0) << "a new player has passed none";
    // The rows build on one another, so their order matters. Level 103 counts as 3, its place on
    // the map, and that mark has to stand through the three games after it.
    const struct {
        int field;
        WinOrLose outcome;
        GameType type;
        int highest;
        const char* why;
    } results[] = {
        {103, WinOrLose::Win, GameType::TargetPractice, 3, "the third level on the map"},
        {102, WinOrLose::Win, GameType::TargetPractice, 3, "a level below the highest changes nothing"},
        {104, WinOrLose::Lose, GameType::TargetPractice, 3, "nor does a lost one"},
        {5, WinOrLose::Win, GameType::ActualCombat, 3, "nor a combat stage"},
    };
    for (const auto& result : results) {
        Finish(result.field, result.outcome, result.type);
        EXPECT_EQ(proxy.maxlevel(), result.highest) << result.why;
    }
    // The names mislead: `maxLevelPractice` is the mark of the combat stages, here raised to 5 by
    // the last row, and `maxlevel` is that of the practice levels.
    EXPECT_EQ(proxy.maxLevelPractice(), 5);

    Restart();
    EXPECT_EQ(proxy.maxlevel(), 3);
}

TEST_F(Profile, TheShippedProfileHasPassedTheFirstPracticeLevelWhateverIsWon) {
    Launch();
    Finish(105, WinOrLose::Win, GameType::TargetPractice);
    EXPECT_EQ(proxy.maxlevel(), 1);
}

TEST_F(PracticeWeapons, WhatIsSavedTogetherLandsTogether) {
    Launch();
    player.SetDollars(500);
    const std::string before = dataFolder.Read("player.bin");
    {
        // While this object lives, changes stay in memory and the file keeps its old bytes; both
        // changes are written when it goes out of scope. The block has to end before `Restart`,
        // which destroys the player it refers to.
        const Player::SaveTogether together(player);
        player.SetDollars(100);
        player.SetWeaponOwn(14);
        EXPECT_EQ(dataFolder.Read("player.bin"), before) << "a kill here loses neither half alone";
    }
    Restart();
    EXPECT_EQ(player.dollars(), 100);
    EXPECT_EQ(player.weapons(14), data::Own);
}

/// The forms in which a profile file turns up damaged, from what the game wrote.
std::vector<std::pair<std::string, std::string>> DamagedForms(const std::string& sound) {
    // The longest start of the message that still reads as one: a cut between two of its fields.
    constexpr std::size_t kSeal = 10;
    // Starts one byte short of the whole and moves back until the part after the first `kSeal`
    // bytes parses. Protobuf sees no damage in such a cut, so the message alone can't reveal that
    // fields are lost.
    std::size_t boundary = sound.size() - 1;
    for (data::PlayerInfo part; !part.ParseFromString(sound.substr(kSeal, boundary - kSeal));) --boundary;
    std::string altered = sound;
    // Flips a single bit and leaves the length as it was, so a check of the size alone would not
    // notice.
    altered[sound.size() / 2] ^= 0x10;
    return {
        {"empty", ""},
        {"cut in half", sound.substr(0, sound.size() / 2)},
        {"cut between fields", sound.substr(0, boundary)},
        {"a bit changed", altered},
        {"the combat save", R"({"SaveVO": {"coins": 7}})"},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"oversized", sound + std::string(std::size_t{5} << 20, '\0')},
    };
}

TEST_F(PracticeWeapons, ADamagedProfileGivesWayToTheOneBeforeItOrIsKeptAsideAndTold) {
    Launch();
    player.SetDollars(5000);
    player.SetKeys(3);
    player.SetWeaponOwn(14);
    player.SetPracticeMaxLevel(6);
    // This last write is what separates the two files: `player.bin` holds 4000 dollars and the one
    // before it 5000, with keys, weapon and level alike. The dollars thus tell which file was
    // read.
    player.SetDollars(4000);
    const std::string sound = dataFolder.Read("player.bin");
    const std::string previous = dataFolder.Read("player.bin.previous");
    const std::string profile = dataFolder / "player.bin";

    auto forms = DamagedForms(sound);
    // These two are not made of bytes, so the loop recognises them by name and builds them itself.
    forms.emplace_back("a folder", "");
    forms.emplace_back("a pipe", "");
    for (const auto& [form, bytes] : forms) {
        for (const bool previousWhole : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, the one before it {}", form, previousWhole ? "whole" : "cut"));
            dataFolder.Write("player.bin.previous", previousWhole ? previous : previous.substr(0, 20));
            // Clears what the last round left, since `mkfifo` fails on a path that exists.
            engine::Files::Remove(profile);
            if (form == "a folder") {
                dataFolder.Write("player.bin/in it", "");
            } else if (form == "a pipe") {
                // Opening a pipe to read waits until something opens it to write, so a start up
                // that opened it like a plain file would hang here.
                ASSERT_EQ(mkfifo(profile.c_str(), 0600), 0);
            } else {
                dataFolder.Write("player.bin", bytes);
            }
            Restart();

            const std::string damaged = profile + ".damaged";
            // A folder is checked by what lies in it. The pipe is left out, because reading it
            // back would wait for a writer.
            if (form == "a folder") {
                EXPECT_TRUE(engine::Files::Exists(damaged + "/in it"));
            } else if (form != "a pipe") {
                EXPECT_TRUE(dataFolder.Read("player.bin.damaged") == bytes);
            }
            // 5000 comes from the whole file before it. With that one cut to 20 bytes as well, the
            // player starts anew, with no dollars, keys or levels but with weapon 1 owned.
            EXPECT_EQ(player.dollars(), previousWhole ? 5000 : 0);
            EXPECT_EQ(player.Keys(), previousWhole ? 3 : 0);
            EXPECT_EQ(player.practiceMaxLevel(), previousWhole ? 6 : 0);
            EXPECT_EQ(player.weapons(14), previousWhole ? data::Own : data::Inactive);
            EXPECT_EQ(player.weapons(1), data::Own);
            EXPECT_EQ(save.TakeTrouble(), previousWhole ? SaveTrouble::None : SaveTrouble::Lost);
            if (!previousWhole) {
                EXPECT_EQ(save.LostSaveKeptAs(), damaged);
            }
            EXPECT_EQ(save.TakeTrouble(), SaveTrouble::None) << "told once";
            EXPECT_EQ(support::KeptProfile(dataFolder).dollars(), player.dollars()) << "what was read is written back";
            engine::Files::Remove(damaged);
        }
    }

    // The one before it alone, and damaged, is not left for the next write but one to replace.
    engine::Files::Remove(profile);
    dataFolder.Write("player.bin.previous", previous.substr(0, 20));
    Restart();
    EXPECT_EQ(player.dollars(), 0);
    EXPECT_EQ(save.TakeTrouble(), SaveTrouble::Lost);
    // The kept name is built from the file that was damaged, here the earlier one, and not from
    // `player.bin`.
    EXPECT_EQ(save.LostSaveKeptAs(), profile + ".previous.damaged");
    EXPECT_EQ(dataFolder.Read("player.bin.previous.damaged"), previous.substr(0, 20));
}

TEST_F(PracticeWeapons, ABareProfileCutBetweenFieldsGivesWayToASealedOneBeforeItThatHoldsMore) {
    Launch();
    player.SetDollars(5000);
    player.SetKeys(3);
    player.SetPracticeMaxLevel(6);
    // Taken before the two calls below, so it has 5000 dollars and 3 keys, against 4000 and 2 in
    // the bare message. Both have level 6.
    const std::string previous = dataFolder.Read("player.bin");
    player.SetDollars(4000);
    player.SetKeys(2);
    // As an earlier game wrote it, after the sealed one.
    const std::string bare = player.info().SerializeAsString();

    int cuts = 0;
    for (std::size_t length = 1; length <= bare.size(); ++length) {
        // Any other cut does not read as a profile at all.
        if (data::PlayerInfo part; !part.ParseFromString(bare.substr(0, length))) continue;
        SCOPED_TRACE(fmt::format("cut after {} of {} bytes", length, bare.size()));
        // Adds one for a real cut and nothing for the whole message, which the loop reaches last.
        cuts += length < bare.size();
        engine::Files::Remove(dataFolder / "player.bin.damaged");
        dataFolder.Write("player.bin.previous", previous);
        dataFolder.Write("player.bin", bare.substr(0, length));
        Restart();
        // A cut may be read from either file, but not as a mixture: 5000 goes with 3 keys and 4000
        // with 2. Level 6 is in both, so a cut that lost it has to give way to the earlier file.
        const bool before = player.dollars() == 5000;
        EXPECT_EQ(player.dollars(), before ? 5000 : 4000);
        EXPECT_EQ(player.Keys(), before ? 3 : 2);
        EXPECT_EQ(player.practiceMaxLevel(), 6);
        EXPECT_EQ(save.TakeTrouble(), SaveTrouble::None);
        if (length == bare.size()) {
            EXPECT_FALSE(before) << "the whole file is read";
        } else if (before) {
            EXPECT_EQ(dataFolder.Read("player.bin.damaged"), bare.substr(0, length));
        }
    }
    // Guards against passing without having tried a single cut.
    EXPECT_GT(cuts, 0);
}

TEST_F(PracticeWeapons, AbsurdStoredValuesReadAsPlayableOnes) {
    data::PlayerInfo stored = support::PracticeProfile(1, 23, -5);
    stored.set_keys(INT_MIN);
    stored.set_diamonds(-1);
    stored.set_hp(-3);
    stored.set_rewardadviews(-2);
    stored.set_watchedadcount(-9);
    stored.set_maxlevel(999);
    stored.set_shotgunrangeratio(std::numeric_limits<float>::quiet_NaN());
    auto& fragments = *stored.add_weaponfragments();
    fragments.set_key(27);
    fragments.set_value(-4);
    auto& state = *stored.add_weapons();
    state.set_key(14);
    state.set_value(static_cast<data::WeaponState>(7));
    auto& machinegun = *stored.add_weaponsinuse();
    machinegun.set_key(data::Machinegun);
    machinegun.set_value(23);  // a shotgun
    stored.mutable_weaponsinuse(0)->set_value(9999);
    // Written as a bare message, a form the start up also accepts, so the values themselves are
    // what gets corrected.
    dataFolder.Write("player.bin", stored.SerializeAsString());

    Restart();
    EXPECT_EQ(player.dollars(), 0);
    EXPECT_EQ(player.Keys(), 0);
    EXPECT_EQ(player.diamonds(), 0);
    EXPECT_EQ(player.hp(), 0);
    EXPECT_EQ(player.rewardAdViews(), 0);
    EXPECT_EQ(player.WatchedAdCount(), 0);
    EXPECT_EQ(player.GetFragmentCounts(27), 0);
    EXPECT_EQ(player.weapons(14), data::Inactive);
    // NaN fails every ordered comparison, so limits tested with `<` and `>` alone would let it
    // through; it has to read as 1.
    EXPECT_EQ(player.shotgunRangeRatio(), 1);
    EXPECT_EQ(player.GetWeaponInUse(data::Riflt), -1) << "no such weapon";
    EXPECT_EQ(player.GetWeaponInUse(data::Machinegun), -1) << "a weapon of another type";
    EXPECT_EQ(player.GetWeaponInUse(data::Shotgun), 23);
    int lastPlace = 0;
    // The limit for the stored 999 is the highest place on the map, `realid`, which is not the
    // same number as the level's id.
    for (const auto& [id, level] : tables.levels()) lastPlace = std::max(lastPlace, level->realid());
    EXPECT_EQ(player.practiceMaxLevel(), lastPlace);
    EXPECT_EQ(support::KeptProfile(dataFolder).dollars(), 0) << "and is saved so";

    // The limits themselves are the game's own: sums stop at them.
    stored = support::PracticeProfile(1, 23, INT_MAX);
    stored.set_keys(INT_MAX);
    dataFolder.Write("player.bin", stored.SerializeAsString());
    Restart();
    EXPECT_EQ(player.dollars(), INT_MAX);
    EXPECT_EQ(player.Keys(), INT_MAX);
}

// Checks the stamina countdown through the text it would show. `Launch` replaces the component, so
// each run works out its points from the stored stamp, and `display` holds the latest text, with
// the time only while one is shown.
class Stamina : public support::GameTest {
protected:
    /// A new run, so many seconds after the stored time stamp.
    void Launch(int hp, std::int64_t elapsed) {
        engine::DestroyNow(host);
        Player::instance().SetHp(hp);
        // The subtraction is done in 64 bits, so an elapsed time of `Now() - INT_MIN` yields
        // exactly `INT_MIN`, which still fits the stored `int`.
        engine::Preferences::SetInt("CURR_TIMESTAMP", static_cast<int>(Now() - elapsed));
        host = engine::Object::Create("Global");
        host->AddComponent<PhysicalContrl>()->OnChange.Add([this](int value, const std::string& text, bool shown) {
            display = shown ? fmt::format("{} {}", value, text) : std::to_string(value);
        });
        Step(2);
    }

    static int Now() { return QV::Util::Utils::GetCurrentTimeUnix(); }

    engine::Ref<engine::Object> host;
    std::string display;
};

TEST_F(Stamina, StartsFromTheWholeIntervalsSinceTheStamp) {
    // An interval is 30 minutes, or 1800 seconds. 4000 seconds hold two of them and 400 more,
    // leaving 1400, shown as 23:20. 9000 hold five, which is full, so no time is shown. A stamp
    // 7200 seconds ahead takes nothing away and starts a whole interval.
    const std::tuple<int, std::int64_t, const char*> cases[] = {
        {0, 0, "0 30:00"},  {0, 4000, "2 23:20"},  {0, 9000, "5"},
        {-1, 0, "0 30:00"}, {1, -7200, "1 30:00"}, {0, std::int64_t{Now()} - INT_MIN, "5"},
    };
    for (const auto& [hp, elapsed, expected] : cases) {
        Launch(hp, elapsed);
        EXPECT_EQ(display, expected) << elapsed;
    }
}

TEST_F(Stamina, APointComesBackAndTheNextIntervalBegins) {
    // Two seconds short of an interval. After 1.5 seconds 00:01 is shown; one more second
    // completes it, which adds the point and sets the stamp to the present.
    Launch(3, 1798);
    StepSeconds(1.5f);
    EXPECT_EQ(display, "3 00:01");
    StepSeconds(1);
    EXPECT_EQ(display, "4 30:00");
    EXPECT_EQ(Player::instance().hp(), 4);
    EXPECT_EQ(engine::Preferences::GetInt("CURR_TIMESTAMP"), Now());
}

TEST_F(Stamina, ALossBeginsTheIntervalOnlyWhenFullAndNeverGoesBelowZero) {
    Launch(2, 600);
    PhysicalContrl::Refill();
    StepSeconds(5);
    EXPECT_EQ(display, "5");

    // Spending from full starts a new interval, and 2.5 seconds later it shows 29:58. The six
    // losses that follow leave that countdown running and stop at 0, not at 4 - 6 = -2.
    PhysicalContrl::SpendPoint();
    StepSeconds(2.5f);
    EXPECT_EQ(display, "4 29:58");
    for (int loss = 0; loss < 6; ++loss) PhysicalContrl::SpendPoint();
    Step();
    EXPECT_EQ(display, "0 29:58");
}

}  // namespace
