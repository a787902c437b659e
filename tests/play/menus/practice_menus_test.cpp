#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "support/game/driver.h"

namespace {

using support::Json;

/// The game with the launch option of the target-practice menus, played by touches.
class PracticeMenus : public testing::Test {
protected:
    void Start(const std::string& locale = "en_US.UTF-8") {
        Quit();
        game.emplace(support::DriverOptions{
            .dataFolder = data.Path(), .locale = locale, .moreArguments = {"--practice", "--shots"}});
        game->Step(90);
        Tap("Login");
    }
    /// A returning player, who has passed that many combat stages.
    void Return(int stagesPassed, const std::string& locale = "en_US.UTF-8") {
        Quit();
        const bool saved = std::filesystem::exists(std::filesystem::path(data.Path()) / "NudraData.bin");
        Json save = Json::parse(saved ? data.Read("NudraData.bin") : "{}");
        save["SaveVO"]["maxLevel"] = stagesPassed;
        save["GlobalConfig"]["isLogined"] = true;
        data.Write("NudraData.bin", save.dump());
        Start(locale);
    }
    void Quit() {
        if (game) {
            EXPECT_EQ(game->Step()["errors"], 0);
        }
        game.reset();
    }
    void TearDown() override { Quit(); }

    void Tap(const std::string& path) {
        const Json answer = game->Do("tap " + path);
        ASSERT_FALSE(answer.contains("error")) << answer;
        game->Step(90);
    }
    bool Shows(const std::string& className) { return !game->Find(className).empty(); }
    std::string SpriteOf(const std::string& pathEnd) {
        for (const Json& image : game->Find("Image")) {
            if (image["path"].get<std::string>().ends_with(pathEnd)) return image["fields"]["sprite"];
        }
        return "(none)";
    }

    void LookAt(const std::string& name) {
        for (const Json& text : game->Do("ui")["texts"]) EXPECT_EQ(text["sound"], true) << text;
        std::filesystem::create_directories("screenshots");
        game->Do(fmt::format("shot screenshots/{}.png", name));
    }

    support::TempFolder data;
    std::optional<support::Driver> game;
};

TEST_F(PracticeMenus, AFirstStartStillFightsTheFirstStageAndThenComesToThePracticeMap) {
    Start();
    EXPECT_NE(game->Step()["scene"], "Game") << "a new player goes straight into combat";
    game->Do("bot 400");
    game->Step(600);
    ASSERT_TRUE(Shows("WinOrLoseOfPractice")) << "the combat result of the practice menus";
    Tap("Won/Buttons/Home");
    ASSERT_TRUE(Shows("GameView"));
    EXPECT_TRUE(Shows("ChallengeItem"));
    EXPECT_FALSE(Shows("MainMapPanel"));
}

TEST_F(PracticeMenus, TheSettingsHoldTheirSwitchesAfterARestart) {
    Return(3);
    ASSERT_TRUE(Shows("GameView"));
    Tap("Dock/Gear");
    Tap("Settings/Panel/Music");
    EXPECT_EQ(SpriteOf("Music/Face/Icon"), "Icons/MusicOff");
    Tap("Settings/Panel/Close");

    Return(3);
    Tap("Dock/Gear");
    EXPECT_EQ(SpriteOf("Music/Face/Icon"), "Icons/MusicOff");
    EXPECT_EQ(SpriteOf("Sound/Face/Icon"), "Icons/SoundOn");
}

class PracticeMenusIn : public PracticeMenus, public testing::WithParamInterface<const char*> {};

TEST_P(PracticeMenusIn, ShowTheMapTheEntryAndTheSettingsLegibly) {
    Return(3, GetParam());
    LookAt(fmt::format("practice-{}-map", GetParam()));
    Tap("Level102/Level");
    ASSERT_TRUE(Shows("EnterViewPanel"));
    LookAt(fmt::format("practice-{}-entry", GetParam()));
    Tap("LeveLEnterInfo/Panel/Close");
    EXPECT_FALSE(Shows("EnterViewPanel"));
    Tap("Dock/Gear");
    LookAt(fmt::format("practice-{}-settings", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Language, PracticeMenusIn, testing::Values("en_US", "ar_EG", "th_TH", "ja_JP"));

}  // namespace
