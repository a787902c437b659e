#include "support/game/driver.h"

#include <gmock/gmock.h>

namespace {

using support::Driver;
using support::Json;

TEST(Driver, QueuedInputReachesTheGameWithTheNextStep) {
    Driver game({.testScene = "Tests/Probe"});
    EXPECT_EQ(game.Do("touch down 100 200.5")["frame"], 0);
    for (const char* command : {"touch up 110 200", "step 2", "focus off", "step 1", "focus on"}) game.Do(command);
    const Json state = game.Step(57);
    EXPECT_EQ(state["frame"], 60);
    EXPECT_NEAR(state["time"].get<double>(), 1, 1e-6);
    EXPECT_EQ(state["scene"], "Probe");
    EXPECT_EQ(state["errors"], 0);

    const Json found = game.Find("Probe");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["path"], "Stage/Wanderer");
    EXPECT_EQ(found[0]["fields"]["partner"], "Stage/Post");
    EXPECT_EQ(found[0]["fields"]["notes"], Json({"down 100 200.5", "up 110 200", "blur", "focus"}));

    game.Do("back");
    const Json last = game.Step(10);
    EXPECT_EQ(last["quit"], true);
    EXPECT_EQ(last["frame"], 61);
}

TEST(Driver, OneSeedAndTheSameInputsGiveTheSameGame) {
    const auto play = [](std::uint64_t seed) {
        Driver game({.testScene = "Tests/Probe", .seed = seed});
        for (const char* command : {"step 30", "touch down 5 5", "step 90"}) game.Do(command);
        return game.Find("Probe");
    };
    EXPECT_EQ(play(7), play(7));
    EXPECT_NE(play(7), play(8));
}

TEST(Driver, ABadCommandIsAnsweredWithAnErrorAndChangesNothing) {
    Driver game({.testScene = "Tests/Probe"});
    for (const char* command : {"", "jump", "step", "step -1", "step 1 2", "touch down 1", "touch poke 1 2",
                                "touch down nan 2", "focus maybe", "find", "tap Nothing", "shot a.png", "\xff"}) {
        EXPECT_TRUE(game.Ask(command).contains("error")) << command;
    }
    EXPECT_EQ(game.Step()["frame"], 1);
    EXPECT_EQ(game.Find("Probe")[0]["fields"]["notes"], Json::array());
}

}  // namespace
