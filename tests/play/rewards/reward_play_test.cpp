#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "data/records/PlayerInfo.pb.h"
#include "support/game/driven_test.h"
#include "support/game/practice_profile.h"

namespace {

using support::Json;
using support::WeaponStateIn;
namespace data = kestrix::data;

/// The shipped features but for the one that keeps the older result panel; the newer one opens the reward screens.
const std::vector<std::string> kNewerResult{"--features", "5,10,13,15,22"};
constexpr int kFieldfare = 11, kNightjar = 16, kJackdaw = 28;

/// A returning player with the launch option of the target-practice menus. The shipped levels open the reward box
/// and the slot machine in one way each; their other ways open over the menus from scenes of the test package.
class RewardPlay : public support::DrivenTest {
protected:
    RewardPlay() {
        SaveReturningPlayer(3);
        Passed(3, 0);
    }

    void Start(const std::string& scene = {}, const std::vector<std::string>& more = {}) {
        Quit();
        support::DriverOptions options{
            .testScene = scene, .dataFolder = data.Path(), .moreArguments = {"--practice", "--shots"}};
        options.moreArguments.insert(options.moreArguments.end(), more.begin(), more.end());
        game.emplace(options);
        game->Step(90);
        Tap("Login");
    }
    /// The practice profile of a player who has passed that many levels, with the first rifle and shotgun.
    void Passed(int levels, int keys, int dollars = 0) {
        data::PlayerInfo profile = support::PracticeProfile(1, 23, dollars);
        profile.set_maxlevel(levels);
        profile.set_keys(keys);
        data.Write("player.bin", profile.SerializeAsString());
        // A profile laid down anew has no past: the sealed copy of an earlier pass would take it for one cut short.
        std::filesystem::remove(data / "player.bin.previous");
    }
    data::PlayerInfo Kept() const { return support::KeptProfile(data); }
    /// The saved dollars and the winnings of settlements that are yet to be added to them.
    int DollarsWithWinnings() const {
        const data::PlayerInfo kept = Kept();
        return kept.dollars() + support::KeptValueIn(kept, "TEMP_COINS");
    }
    static int FragmentsIn(const data::PlayerInfo& profile, int weaponId = 0) {
        int sum = 0;
        for (const auto& entry : profile.weaponfragments()) {
            if (weaponId == 0 || entry.key() == weaponId) sum += entry.value();
        }
        return sum;
    }
    /// From the map through the entry dialog, played to its end by the bot.
    void Play(int levelId, const std::string& bot = "bot 150") {
        Tap(fmt::format("Level{}/Level", levelId));
        Tap("LeveLEnterInfo/Panel/Play", 600);
        const Json played = game->Do(bot);
        ASSERT_EQ(played["scene"], "Game") << played;
    }
    /// Looks six times a second.
    bool StepUntilShown(const std::string& className, int seconds) {
        for (int look = 0; look < seconds * 6 && game->Find(className).empty(); ++look) game->Step(10);
        return !game->Find(className).empty();
    }
    void Tap(const std::string& path, int thenSteps = 90) { TapThen(path, thenSteps); }
    bool StepUntilPressable(const std::string& pathEnd, int seconds) {
        for (int second = 0; second < seconds; ++second) {
            if (game->CanPress(pathEnd)) return true;
            game->Step(60);
        }
        return game->CanPress(pathEnd);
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
    bool Reads(const std::string& pathEnd) {
        const Json ui = game->Do("ui");
        return std::ranges::any_of(
            ui["texts"], [&](const Json& text) { return text["path"].get<std::string>().ends_with(pathEnd); });
    }
    /// The sprite of the image shown at the node whose path ends so.
    std::string SpriteAt(const std::string& pathEnd) {
        for (const Json& image : game->Find("Image")) {
            if (image["path"].get<std::string>().ends_with(pathEnd)) return image["fields"]["sprite"];
        }
        return "(none)";
    }
    /// The dollars that the menus show after the game has started again.
    int DollarsAfterARestart() {
        Start();
        game->Step(120);
        return SumOf("Header/Dollars/Amount");
    }
    void LookAt(const std::string& name) { game->Screenshot(name); }
};

TEST_F(RewardPlay, TheSixthLevelWonIsFollowedByTheGiftWhoseCollectLeadsIntoTheSeventhPlayedToItsEnd) {
    Passed(5, 0);
    Start();
    Play(106);
    // A timed level's win pays no reward of its own, and its result goes on to the next level by its challenge.
    ASSERT_TRUE(StepUntilPressable("Won/Buttons/Challenge", 10)) << "the bot wins the level";
    Tap("Won/Buttons/Challenge");
    ASSERT_TRUE(StepUntilPressable("GiveGiftsPanel/Panel/Take", 4)) << "the gift of the seventh level";
    const int dollars = SumOf("Header/Dollars/Amount");
    Tap("GiveGiftsPanel/Panel/Take");
    ASSERT_TRUE(StepUntilPressable("Payout/Panel/Collect", 4));
    game->Step(90);
    LookAt("gift-payout");
    Tap("Payout/Panel/Collect", 180);
    EXPECT_GT(SumOf("Header/Dollars/Amount"), dollars);
    // The level of the gift is also the one that asks for a rating.
    ASSERT_TRUE(StepUntilPressable("EvaluationOfPromptNew/Panel/Later", 3));
    Tap("EvaluationOfPromptNew/Panel/Later");

    ASSERT_TRUE(StepUntilPressable("LeveLEnterInfo/Panel/Play", 3)) << "the seventh level's entry follows";
    EXPECT_EQ(SumOf("LeveLEnterInfo/Panel/Level/Number"), 7);
    Tap("LeveLEnterInfo/Panel/Play", 600);
    const Json played = game->Do("bot 150");
    EXPECT_EQ(played["scene"], "Game") << played;
}

TEST_F(RewardPlay, TheTenthLevelWonOpensItsBoxWhoseFragmentsCompleteAWeaponKeptAfterARestart) {
    Passed(9, 0);
    Start({}, kNewerResult);
    Play(110);
    ASSERT_TRUE(StepUntilShown("BattleResultPanel", 10)) << "the level is won";
    ASSERT_TRUE(StepUntilShown("RewardBoxViwe", 8)) << "the marker reaches the box of the tenth level";
    EXPECT_EQ(Kept().maxlevel(), 10);

    // The special box of the tenth level: the one box holds a whole weapon's fragments, and no video buys more.
    ASSERT_TRUE(StepUntilShown("PurchaseSuccess", 8)) << "the completed weapon is offered";
    EXPECT_EQ(game->Find("RewardBoxItem").size(), 1u);
    EXPECT_EQ(SumOf("RewardBoxItem/Weapon/Count"), 10);
    EXPECT_FALSE(game->CanPress("RewardBoxView/More"));
    EXPECT_EQ(FragmentsIn(Kept(), kFieldfare), 10);
    EXPECT_EQ(WeaponStateIn(Kept(), kFieldfare), data::InStock);
    LookAt("reward-box");
    Tap("Gain_weaponNew/Screen/Content/Buy");
    EXPECT_EQ(WeaponStateIn(Kept(), kFieldfare), data::Own) << "the gift of the tenth level costs nothing";
    ASSERT_TRUE(StepUntilPressable("Gain_weaponNew/Screen/Content/Equip", 8)) << "the bought weapon is shown";
    Tap("Gain_weaponNew/Screen/Content/Equip");
    EXPECT_TRUE(game->Find("PurchaseSuccess").empty());
    ASSERT_TRUE(StepUntilPressable("RewardBoxView/Next", 5));
    Tap("RewardBoxView/Next", 240);
    EXPECT_TRUE(game->Find("RewardBoxViwe").empty());

    Start({}, kNewerResult);
    const data::PlayerInfo kept = Kept();
    EXPECT_EQ(kept.maxlevel(), 10);
    EXPECT_EQ(FragmentsIn(kept, kFieldfare), 10);
    EXPECT_EQ(WeaponStateIn(kept, kFieldfare), data::Own);
}

TEST_F(RewardPlay, TheWeaponsThatALevelUnlocksComeOnACarouselWhereOneBoughtIsKeptAfterARestart) {
    Passed(9, 0, 7000);
    Start();
    Play(110);
    ASSERT_TRUE(StepUntilShown("WeaponUnlockInfo3D", 8)) << "the shipped result shows what the level unlocked";
    game->Step(180);
    EXPECT_EQ(WeaponStateIn(Kept(), kJackdaw), data::InStock);
    EXPECT_EQ(WeaponStateIn(Kept(), kNightjar), data::InStock);
    // The settlement's winnings count too.
    const int dollars = DollarsWithWinnings();
    EXPECT_GT(dollars, 7000);
    ASSERT_LT(dollars, 7200);
    EXPECT_TRUE(Reads("Card/Buy/Face/Later/Word")) << "Jackdaw costs 7200, more than there are";
    LookAt("unlock-carousel");

    Tap("Info/Right", 60);
    EXPECT_EQ(SumOf("Card/Buy/Face/Price/Amount"), 6400);
    Tap("Info/Card/Buy");
    ASSERT_TRUE(StepUntilShown("PurchaseSuccess", 4));
    EXPECT_EQ(DollarsWithWinnings(), dollars - 6400);
    EXPECT_EQ(WeaponStateIn(Kept(), kNightjar), data::Own);
    ASSERT_TRUE(StepUntilPressable("Gain_weaponNew/Screen/Content/Equip", 6));
    Tap("Gain_weaponNew/Screen/Content/Equip");
    EXPECT_TRUE(game->Find("WeaponUnlockInfo3D").empty()) << "equipping closes the display";
    ASSERT_TRUE(StepUntilPressable("Won/Buttons/Home", 4));
    Tap("Won/Buttons/Home");

    Start();
    const data::PlayerInfo kept = Kept();
    EXPECT_EQ(DollarsWithWinnings(), dollars - 6400);
    EXPECT_EQ(WeaponStateIn(kept, kNightjar), data::Own);
    EXPECT_EQ(WeaponStateIn(kept, kJackdaw), data::InStock);
    EXPECT_EQ(SumOf("Header/Dollars/Amount"), Kept().dollars()) << "the menus show the balance kept";
}

TEST_F(RewardPlay, TheKeyOfTheEleventhLevelOpensTheSlotMachineWhichPaysWhatItShowsAndOutlastsARestart) {
    Passed(10, 2);
    Start({}, kNewerResult);
    Play(111, "bot 150 keys");
    ASSERT_TRUE(StepUntilShown("SlotMachineView", 10)) << "the third key opens the machine";
    game->Step(120);
    EXPECT_EQ(SumOf("Machine/Keys/Count"), 3);
    LookAt("slot-machine");

    int dollars = 0, fragments = 0;
    for (const std::string round : {"keys", "video"}) {
        SCOPED_TRACE("the round of the " + round);
        Tap("Ring/Spin", 60);
        ASSERT_TRUE(StepUntilShown("SlotMachineReward", 45));
        // All three prizes are in, and a weapon that they complete is not offered yet.
        game->Step(75);
        dollars += SumOf("SlotMachineReward/Prizes/RewardBoxItem/Amount");
        fragments += SumOf("SlotMachineReward/Prizes/RewardBoxItem/Weapon/Count");
        if (round == "keys") LookAt("slot-machine-prizes");
        // A weapon that the prizes complete is offered at once; the player declines it.
        if (StepUntilPressable("Gain_weaponNew/Screen/Close", 4)) Tap("Gain_weaponNew/Screen/Close");
        ASSERT_TRUE(StepUntilPressable("SlotMachineReward/Collect", 5));
        Tap("SlotMachineReward/Collect");
    }
    EXPECT_GT(dollars + fragments, 0);
    EXPECT_EQ(Kept().dollars(), dollars);
    EXPECT_EQ(FragmentsIn(Kept()), fragments);
    EXPECT_EQ(Kept().keys(), 0) << "three keys a round, the second round's from the video";
    Tap("Machine/Close");
    EXPECT_TRUE(game->Find("SlotMachineView").empty());

    EXPECT_EQ(DollarsAfterARestart(), dollars);
    EXPECT_EQ(FragmentsIn(Kept()), fragments);
}

TEST_F(RewardPlay, TheThirteenthLevelsWheelTurnsForFreeAndTheLevelIsPlayedWithItsPrizePaidAsShown) {
    Passed(12, 0);
    Start();
    game->Step(120);
    Tap("Level113/Level");
    ASSERT_FALSE(game->Find("RandomDrawManager").empty());
    EXPECT_FALSE(game->CanPress("LeveLEnterInfo/Panel/Play")) << "the thirteenth level is entered through its wheel";
    ASSERT_TRUE(StepUntilPressable("LeveLEnterInfo/Panel/Spin", 5)) << "the wheel is free here";
    const Json dialog = game->Do("ui");
    EXPECT_TRUE(std::ranges::any_of(dialog["texts"], [](const Json& text) {
        return text["path"].get<std::string>().ends_with("Panel/Spin/Face/Label") && text["text"] == "Spin";
    })) << "the free turn asks for no video";
    EXPECT_EQ(SpriteAt("Panel/Spin/Face/Icon"), "(none)");
    LookAt("level-entry-free-wheel");
    Tap("LeveLEnterInfo/Panel/Spin", 60);
    ASSERT_TRUE(StepUntilPressable("Prize/Enter", 20)) << "the wheel stops on its prize";
    // The prize is kept with the profile, so that the bonus that spends it is paid in the same write.
    const int prize = support::KeptValueIn(Kept(), "113REWARD");
    ASSERT_GT(prize, 0) << "the prize is kept with the profile";
    EXPECT_EQ(Json::parse(data.Read("preferences.json"))["LotteryNumber"], 2) << "the next draw is the second";
    LookAt("level-entry-prize");

    Tap("Prize/Enter", 15);
    const bool weapon = prize < 100;
    const std::string shows = weapon ? "Rewards/Lottery/Weapon" : "Rewards/Lottery/Buff";
    const std::string picture =
        weapon ? fmt::format("Weapon/WeaponDiagram/{}", prize) : (prize == 100 ? "Practice/Times2" : "Practice/Times3");
    bool shown = false;
    for (int quarter = 0; quarter < 80 && !shown; ++quarter) {
        // The cue of the level's person holds the round until it is closed.
        if (game->CanPress("ObstacleCue/Panel/Content/GotIt")) Tap("ObstacleCue/Panel/Content/GotIt", 1);
        game->Step(15);
        shown = SpriteAt(shows) == picture;
    }
    ASSERT_TRUE(shown) << "the prize " << prize << " shows as the level starts";
    game->Step(240);

    const Json played = game->Do("bot 150");
    ASSERT_EQ(played["scene"], "Game") << played;
    ASSERT_TRUE(StepUntilPressable("Unlock/Settle/Panel/Collect", 10)) << "the bot wins the level";
    const int winnings = DollarsWithWinnings();
    EXPECT_GT(winnings, 0);
    // A multiplier pays the settlement's dollars that many times over.
    if (!weapon) {
        EXPECT_EQ(winnings % (prize == 100 ? 2 : 3), 0) << winnings;
    }
    Tap("Unlock/Settle/Panel/Collect", 180);
    const int reward = SumOf("WinOrFai_lPanel/Wallet/Dollars/Amount");
    EXPECT_EQ(reward, 20) << "the level's own reward";
    ASSERT_TRUE(StepUntilPressable("Won/Buttons/Home", 4));
    Tap("Won/Buttons/Home", 240);
    EXPECT_EQ(SumOf("Header/Dollars/Amount"), winnings + reward) << "the menus show what the level paid";
    EXPECT_EQ(support::KeptValueIn(Kept(), "113REWARD"), 0) << "the prize is spent";
    EXPECT_FALSE(Json::parse(data.Read("preferences.json")).contains("113REWARD"));
}

TEST_F(RewardPlay, TheThirteenthLevelWonDealsFourBoxesWhoseDollarsOutlastARestart) {
    Passed(12, 0);
    // The prize that the wheel stored for the level lets it be entered at once.
    data.Write("preferences.json", R"({"113REWARD": "100"})");
    Start({}, kNewerResult);
    Play(113);
    ASSERT_TRUE(StepUntilShown("BattleResultPanel", 10)) << "the level is won";
    const int winnings = DollarsWithWinnings();
    EXPECT_GT(winnings, 0);
    EXPECT_EQ(Kept().maxlevel(), 13);
    ASSERT_TRUE(StepUntilShown("RewardBoxViwe", 8)) << "the marker reaches the box of the thirteenth level";
    game->Step(240);
    EXPECT_EQ(game->Find("RewardBoxItem").size(), 1u) << "the free box";
    ASSERT_TRUE(StepUntilPressable("RewardBoxView/More", 5)) << "a video deals the other boxes";
    Tap("RewardBoxView/More", 600);
    EXPECT_EQ(game->Find("RewardBoxItem").size(), 4u);
    const int dollars = SumOf("RewardBoxItem/Amount");
    EXPECT_GT(dollars + SumOf("RewardBoxItem/Weapon/Count"), 0);
    LookAt("reward-boxes-of-level-13");
    // A weapon that the fragments complete is offered; the player declines it.
    if (StepUntilPressable("Gain_weaponNew/Screen/Close", 3)) Tap("Gain_weaponNew/Screen/Close");
    ASSERT_TRUE(StepUntilPressable("RewardBoxView/Next", 5));
    EXPECT_EQ(DollarsWithWinnings(), winnings + dollars);
    Tap("RewardBoxView/Next", 240);
    EXPECT_TRUE(game->Find("RewardBoxViwe").empty());

    Start({}, kNewerResult);
    EXPECT_EQ(DollarsWithWinnings(), winnings + dollars);
    EXPECT_EQ(Kept().maxlevel(), 13);
}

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

/// What a won level pays in each result layout: the settlement's coins at every win, into the winnings that are added
/// to the dollars as the next level starts, and with the older result panel also the level's own reward, once.
TEST_F(RewardPlay, AWonLevelPaysItsSettlementEachTimeAndItsOwnRewardOnlyTheFirstTime) {
    // The coins of one, two and three stars of level 101.
    const std::set<int> settlements{20, 30, 50};
    for (const bool newer : {false, true}) {
        SCOPED_TRACE(newer ? "the newer result panel" : "the shipped one");
        // The game of the last round is left first: it saves as it quits.
        Quit();
        Passed(0, 0);
        data.Write("preferences.json", "{}");
        Start({}, newer ? kNewerResult : std::vector<std::string>{});
        int paid = 0;
        for (const bool first : {true, false}) {
            SCOPED_TRACE(first ? "the first win" : "the second");
            Play(101);
            ASSERT_TRUE(StepUntilShown(newer ? "BattleResultPanel" : "WinOrLosePanel", 10)) << "the level is won";
            EXPECT_THAT(settlements, testing::Contains(DollarsWithWinnings() - paid));
            const bool ownReward = !newer && first;
            EXPECT_EQ(StepUntilPressable("Unlock/Settle/Panel/Collect", 4), ownReward);
            if (ownReward) Tap("Unlock/Settle/Panel/Collect", 180);
            const int settled = DollarsWithWinnings() - paid;
            EXPECT_THAT(settlements, testing::Contains(settled - (ownReward ? 20 : 0)));
            paid += settled;
            ASSERT_TRUE(StepUntilPressable("Won/Buttons/Home", 6));
            Tap("Won/Buttons/Home", 240);
        }
        const data::PlayerInfo kept = Kept();
        EXPECT_EQ(kept.maxlevel(), 1);
        EXPECT_EQ(kept.levelrewards_size(), newer ? 0 : 1) << "the level's own reward is taken once, where it is given";
        // The next level's start adds the winnings to the dollars.
        Tap("Level102/Level");
        Tap("LeveLEnterInfo/Panel/Play", 600);
        EXPECT_EQ(Kept().dollars(), paid);
        EXPECT_EQ(DollarsWithWinnings(), paid);
    }
}

}  // namespace
