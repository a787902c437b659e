#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/game/driver.h"

namespace {

/// The bot on the shipped shooting grounds, which the driver's other tests and the practice run lean on to play as a
/// person does.
class PracticeBot : public testing::Test {
protected:
    static support::Driver Launch(int level) {
        return support::Driver({.moreArguments = {"--practice-level", std::to_string(level)}});
    }

    static std::string Verdict(support::Driver& game) {
        const std::string screen = game.Do("ui").dump();
        return screen.find("WinOrFai_lPanel/Won/") != std::string::npos    ? "won"
               : screen.find("WinOrFai_lPanel/Lost/") != std::string::npos ? "lost"
                                                                           : "none";
    }

    static bool OnTheShootingGround(support::Driver& game) {
        return game.Do("ui").dump().find("ShootRootPanel/Pause") != std::string::npos;
    }

    static bool OffersMoreShots(support::Driver& game) {
        return game.Do("ui").dump().find("Resurrection/Panel/Content/More") != std::string::npos;
    }

    /// Draws, swings the view as far to the right as it turns, away from every target, and lets go.
    static void ShootWide(support::Driver& game) {
        game.Do("touch down 480 700");
        game.Step(60);
        for (int x = 480; x < 1080; x += 20) {
            game.Do(fmt::format("touch move {} 700", x));
            game.Step(1);
        }
        game.Step(60);
        game.Do("touch up 1080 700");
        game.Step(240);
    }
};

// Dummies and plates at fifty metres look a few dozen pixels wide through the scope, whose aim glides on after the
// thumb: the bot has to ease off and hold the crosshair on them rather than swing past and give up beside them.
TEST_F(PracticeBot, SettlesTheGlidingAimOnDummiesAndSmallFarPlatesAndWinsTheirLevels) {
    for (const int level : {133, 112}) {
        SCOPED_TRACE(level);
        support::Driver game = Launch(level);
        game.Step(60);
        const support::Json played = game.Do("bot 250");
        EXPECT_GT(played["score"].get<int>(), 0);
        EXPECT_EQ(played["errors"], 0);
        game.Step(200);
        EXPECT_EQ(Verdict(game), "won");
    }
}

// Where the group plays without the glide, a shotgun's view follows the thumb at once, which a gliding aim's easing
// would set swinging from side to side; against the clock of a timed level that costs most of its shots.
TEST_F(PracticeBot, GoesStraightForTargetsWithAShotgunWhoseViewFollowsTheThumb) {
    support::Driver game = Launch(106);
    game.Step(60);
    const support::Json played = game.Do("bot 250");
    EXPECT_EQ(played["errors"], 0);
    // A thumb that goes straight for each bottle or fruit takes about a second and a half a shot.
    EXPECT_GE(played["shots"].get<int>(), 12);
    game.Step(200);
    EXPECT_EQ(Verdict(game), "won");
}

// The hive stands beside the bottles on its level, with a person behind; a player shoots it and sends its bees at her.
TEST_F(PracticeBot, BurstsAHiveThatTheFieldsCueShowsMayBeShot) {
    support::Driver game = Launch(122);
    game.Step(400);
    ASSERT_FALSE(game.Find("TargetHoneyFlyingEffect").empty()) << "the level has its hive";
    for (int spell = 0; spell < 30 && OnTheShootingGround(game); ++spell) {
        game.Do("bot 2");
        if (game.Find("TargetHoneyFlyingEffect").empty()) break;
    }
    EXPECT_TRUE(game.Find("TargetHoneyFlyingEffect").empty());
    EXPECT_TRUE(OnTheShootingGround(game)) << "it burst the hive during the level, not with the level's end";
}

// The level offers more shots for a video after each failure; a player takes them once, and having failed again
// gives up. The bot's memory of it holds through the battle, however many spells the battle is played in.
TEST_F(PracticeBot, WatchesTheVideoForMoreShotsOnceABattle) {
    support::Driver game = Launch(101);
    game.Step(400);
    for (int shot = 0; shot < 12 && !OffersMoreShots(game); ++shot) ShootWide(game);
    ASSERT_TRUE(OffersMoreShots(game));
    EXPECT_EQ(game.Do("bot 1 ads")["revived"], 1);
    for (int second = 0; second < 60 && OffersMoreShots(game); ++second) game.Step(60);
    ASSERT_FALSE(OffersMoreShots(game)) << "the video gave the shots";

    for (int shot = 0; shot < 6 && !OffersMoreShots(game); ++shot) ShootWide(game);
    ASSERT_TRUE(OffersMoreShots(game)) << "the second failure offers the video again";
    EXPECT_EQ(game.Do("bot 10 ads")["revived"], 0);
    game.Step(200);
    EXPECT_EQ(Verdict(game), "lost");
}

// Level 5 ends with a runner, and once it has gone a plate to the left, off the first view, with no shot to spare: a
// first attempt finds the plate too late to shoot it in time. A player who has seen it looks there while the runner
// goes by, and so does the bot on a retry.
TEST_F(PracticeBot, WinsARetryByLookingWhereTheLastAttemptsTargetsShowed) {
    support::Driver game = Launch(105);
    game.Step(60);
    EXPECT_EQ(game.Do("bot 250")["errors"], 0);
    game.Step(200);
    for (int screen = 0; screen < 20 && game.Do("ui").dump().find("Lost/Buttons/Retry") == std::string::npos;
         ++screen) {
        if (game.Do("ui").dump().find("AdCard/Close") != std::string::npos) game.Do("tap AdCard/Close");
        game.Step(90);
    }
    ASSERT_EQ(Verdict(game), "lost");

    game.Do("tap Lost/Buttons/Retry");
    for (int second = 0; second < 20 && !OnTheShootingGround(game); ++second) game.Step(60);
    ASSERT_TRUE(OnTheShootingGround(game));
    EXPECT_EQ(game.Do("bot 250")["errors"], 0);
    game.Step(200);
    EXPECT_EQ(Verdict(game), "won");
}

}  // namespace
