/*
 * Starts the game as a process of its own on an empty data folder and checks what it installs,
 * when it offers the login and how it ends if the package is damaged. Progress is measured in
 * steps, and the results are read from the running game and from the files it leaves.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/text.h"
#include "support/game/driver.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;
using support::Driver;
using support::Json;
using support::TempFolder;

// Unlike a mere look at the path, this also asks that the button can be pressed.
bool Offers(Driver& game, std::string_view button) {
    return std::ranges::any_of(game.Do("ui")["buttons"], [&](const Json& found) {
        return found["path"].get<std::string>().ends_with(button) && found["interactable"] == true;
    });
}

TEST(StartUp, AFirstStartInstallsAndOffersTheLoginASecondAfterTheMusicAndTheNextCopiesNothing) {
    const TempFolder data;
    const std::string table = data / "ReadWritePath/Config/GamePredata.bin";
    {
        // The block ends the first game before its files are read and the second game starts on
        // the same folder.
        Driver game({.dataFolder = data.Path()});
        // At 30 steps the music is there but not yet the login; at 80 in all the login is too.
        game.Step(30);
        EXPECT_THAT(engine::ToLower(game.Find("AudioSource").dump()), testing::HasSubstr("bgm_lobby"));
        EXPECT_FALSE(Offers(game, "Login"));
        game.Step(50);
        EXPECT_TRUE(Offers(game, "Login"));
        EXPECT_EQ(game.Find("MediatorPlug").size(), 3u)
            << "the login, the quit dialog and the loading screen, once each";
    }
    EXPECT_THAT(data.Read("tag.bin"), testing::MatchesRegex("[0-9]+;[0-9]+"));
    EXPECT_EQ(Json::parse(data.Read("preferences.json"))["PHYSICALVAULE"], 5);

    // Sets the table back by a day. A second start that copied it again would give it a new time,
    // so an unchanged one proves that it was left alone.
    const auto longAgo = fs::last_write_time(table) - std::chrono::hours(24);
    fs::last_write_time(table, longAgo);
    Driver game({.dataFolder = data.Path()});
    game.Step(80);
    EXPECT_TRUE(Offers(game, "Login"));
    EXPECT_EQ(fs::last_write_time(table), longAgo);
}

TEST(StartUp, ADamagedPackageEndsAtTheErrorPanelAndLeavesNoTag) {
    // The engine configuration is cut within its JSON object, which the digests of the installed files follow.
    for (const char* damaged : {"ReadWritePath.zip", "ReadWritePath/Config/Engine.cfg"}) {
        SCOPED_TRACE(damaged);
        const TempFolder data, package;
        // Damages a copy, so the built package stays whole for other tests.
        fs::copy(support::Built("package"), package.Path(), fs::copy_options::recursive);
        // Half of what comes before the first closing brace is kept: with the brace at 100, the
        // first 50 bytes. A file without one is cut to half its size.
        const std::string bytes = package.Read(damaged);
        package.Write(damaged, bytes.substr(0, std::min(bytes.size(), bytes.find('}')) / 2));

        Driver game({.dataFolder = data.Path(), .moreArguments = {"--package", package.Path()}});
        // The errors are expected here, so the step goes through Ask and their number is read from
        // its answer.
        EXPECT_GT(game.Ask("step 120")["errors"], 0);
        EXPECT_FALSE(Offers(game, "Login"));
        EXPECT_THAT(game.Find("ClipPlayer").dump(), testing::Not(testing::HasSubstr("CsLoginPanel/Loading")))
            << "nothing is loading any more";
        const std::string channels = game.Find("AudioSource").dump();
        EXPECT_THAT(channels, testing::HasSubstr("Sound/BGM_LOBBY"));
        EXPECT_THAT(channels, testing::HasSubstr("Sound/UI_POPUP"));
        // Without a tag the failed installation does not pass for a finished one.
        EXPECT_FALSE(fs::exists(data / "tag.bin"));
        EXPECT_EQ(game.Ask("tap RoomIsFullRoot/Panel/Content/Quit")["quit"], true);
    }
}

}  // namespace
