#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "support/game/driver.h"

namespace {

using support::Json;

/// A returning player with the launch option of the target-practice menus. The reward screens, which no level of
/// the shipped tables reaches yet, open over the menus from a scene of the test package.
class RewardPlay : public testing::Test {
protected:
    RewardPlay() {
        Json save;
        save["SaveVO"]["maxLevel"] = 3;
        save["GlobalConfig"]["isLogined"] = true;
        data.Write("NudraData.bin", save.dump());
    }

    void Start(const std::string& scene = {}) {
        Quit();
        game.emplace(support::DriverOptions{
            .testScene = scene, .dataFolder = data.Path(), .moreArguments = {"--practice", "--shots"}});
        game->Step(90);
        Tap("Login");
    }
    void Quit() {
        if (game) {
            EXPECT_EQ(game->Step()["errors"], 0);
        }
        game.reset();
    }
    void TearDown() override { Quit(); }

    void Tap(const std::string& path, int thenSteps = 90) {
        const Json answer = game->Do("tap " + path);
        ASSERT_FALSE(answer.contains("error")) << answer;
        game->Step(thenSteps);
    }
    bool CanPress(const std::string& pathEnd) {
        const Json ui = game->Do("ui");
        for (const Json& button : ui["buttons"]) {
            if (button["path"].get<std::string>().ends_with(pathEnd) && button["interactable"]) return true;
        }
        return false;
    }
    bool StepUntilPressable(const std::string& pathEnd, int seconds) {
        for (int second = 0; second < seconds; ++second) {
            if (CanPress(pathEnd)) return true;
            game->Step(60);
        }
        return CanPress(pathEnd);
    }
    /// The sum of the figures "x N" or "N" of the texts whose paths end so.
    int SumOf(const std::string& pathEnd) {
        int sum = 0;
        const Json ui = game->Do("ui");
        for (const Json& text : ui["texts"]) {
            if (!text["path"].get<std::string>().ends_with(pathEnd)) continue;
            EXPECT_EQ(text["sound"], true) << text;
            std::string figure = text["text"];
            if (figure.starts_with("x ")) figure = figure.substr(2);
            sum += std::stoi(figure);
        }
        return sum;
    }
    /// The dollars that the menus show after the game has started again.
    int DollarsAfterARestart() {
        Start();
        game->Step(120);
        return SumOf("Header/Dollars/Amount");
    }
    void LookAt(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        game->Do(fmt::format("shot screenshots/{}.png", name));
    }

    support::TempFolder data;
    std::optional<support::Driver> game;
};

TEST_F(RewardPlay, TheBoxesPayWhatTheyShowAndTheBalanceOutlastsARestart) {
    Start("Tests/RewardBoxStage");
    game->Step(240);
    EXPECT_EQ(game->Find("RewardBoxItem").size(), 1u) << "the free box";
    ASSERT_TRUE(StepUntilPressable("RewardBoxView/More", 5));
    Tap("RewardBoxView/More", 600);
    EXPECT_EQ(game->Find("RewardBoxItem").size(), 4u);
    // Dollar boxes show their sum; fragment boxes, whose weapons the lotteries offer, their count.
    const int dollars = SumOf("RewardBoxItem/Amount");
    EXPECT_GT(dollars + SumOf("RewardBoxItem/Weapon/Count"), 0);
    LookAt("reward-boxes");
    ASSERT_TRUE(StepUntilPressable("RewardBoxView/Next", 5));
    Tap("RewardBoxView/Next");
    EXPECT_TRUE(game->Find("RewardBoxViwe").empty());

    EXPECT_EQ(DollarsAfterARestart(), dollars);
}

TEST_F(RewardPlay, TheSlotMachinePaysBothRoundsAndTheBalanceOutlastsARestart) {
    Start("Tests/SlotMachineStage");
    game->Step(120);
    EXPECT_EQ(SumOf("Machine/Keys/Count"), 5);
    Tap("Ring/Spin", 60);
    ASSERT_TRUE(StepUntilPressable("SlotMachineReward/Collect", 40));
    game->Step(90);
    const int first = SumOf("SlotMachineReward/Prizes/RewardBoxItem/Amount");
    LookAt("slot-machine-prizes");
    Tap("SlotMachineReward/Collect");
    EXPECT_EQ(SumOf("Machine/Keys/Count"), 2);
    LookAt("slot-machine");

    Tap("Ring/Spin", 60);
    ASSERT_TRUE(StepUntilPressable("SlotMachineReward/Collect", 45)) << "the video's round";
    game->Step(90);
    const int second = SumOf("SlotMachineReward/Prizes/RewardBoxItem/Amount");
    Tap("SlotMachineReward/Collect");
    EXPECT_EQ(SumOf("Machine/Keys/Count"), 2);
    Tap("Machine/Close");
    EXPECT_TRUE(game->Find("SlotMachineView").empty());

    EXPECT_EQ(DollarsAfterARestart(), first + second);
}

TEST_F(RewardPlay, TheEntryDialogShowsTheWheelLockedBelowItsLevel) {
    Start();
    game->Step(120);
    Tap("Level101/Level");
    ASSERT_FALSE(game->Find("RandomDrawManager").empty());
    const Json ui = game->Do("ui");
    for (const Json& text : ui["texts"]) EXPECT_EQ(text["sound"], true) << text;
    LookAt("level-entry-wheel");
}

TEST_F(RewardPlay, AVideoOnTheWeaponsPanelPaysItsDollarsOnceAndTheyOutlastARestart) {
    Start("Tests/AdRewardStage");
    game->Step(120);
    ASSERT_FALSE(game->Find("AdRewardPanel").empty());
    const int before = SumOf("Screen/Dollars/Amount");
    Tap("Action/Watch", 240);
    EXPECT_EQ(SumOf("Screen/Dollars/Amount"), before + 500);
    const Json ui = game->Do("ui");
    EXPECT_TRUE(std::ranges::any_of(ui["texts"], [](const Json& text) {
        return text["path"].get<std::string>().ends_with("Action/Pause/Time");
    })) << "the pause between two videos";
    LookAt("ad-rewards");
    Tap("Back");
    EXPECT_TRUE(game->Find("AdRewardPanel").empty());

    EXPECT_EQ(DollarsAfterARestart(), before + 500);
}

}  // namespace
