/*
 * Drives whole games through text commands and checks the JSON answers. Each test starts its own
 * Driver on a small test scene, sends input, steps the game and reads back the fields of the
 * scene's Probe, whose notes record what reached it. Do and Step serve for commands that should
 * succeed, and Ask where an error is the expected answer.
 */
#include "support/game/driver.h"

#include <gmock/gmock.h>

namespace {

using support::Driver;
using support::Json;

TEST(Driver, QueuedInputReachesTheGameWithTheNextStep) {
    Driver game({.testScene = "Tests/Probe"});
    // Queuing a touch runs no frame, so the counter is still 0.
    EXPECT_EQ(game.Do("touch down 100 200.5")["frame"], 0);
    for (const char* command : {"touch up 110 200", "step 2", "focus off", "step 1", "focus on"}) game.Do(command);
    // With the 2 and 1 steps above, these 57 make frame 60, which is one second of game time.
    const Json state = game.Step(57);
    EXPECT_EQ(state["frame"], 60);
    EXPECT_NEAR(state["time"].get<double>(), 1, 1e-6);
    EXPECT_EQ(state["scene"], "Probe");
    EXPECT_EQ(state["errors"], 0);

    const Json found = game.Find("Probe");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["path"], "Stage/Wanderer");
    EXPECT_EQ(found[0]["fields"]["partner"], "Stage/Post");
    // The notes keep the order of the commands, although some were queued together before a single
    // step.
    EXPECT_EQ(found[0]["fields"]["notes"], Json({"down 100 200.5", "up 110 200", "blur", "focus"}));

    game.Do("back");
    const Json last = game.Step(10);
    EXPECT_EQ(last["quit"], true);
    // Ten steps were asked for, but the game quits in the first of them, so the count ends at 61.
    EXPECT_EQ(last["frame"], 61);
}

TEST(Driver, OneSeedAndTheSameInputsGiveTheSameGame) {
    const auto play = [](std::uint64_t seed) {
        Driver game({.testScene = "Tests/Probe", .seed = seed});
        for (const char* command : {"step 30", "touch down 5 5", "step 90"}) game.Do(command);
        return game.Find("Probe");
    };
    EXPECT_EQ(play(7), play(7));
    // Without this, a driver that ignored the seed would pass the line above.
    EXPECT_NE(play(7), play(8));
}

TEST(Driver, ListsWhatAPlayerSeesAndTapsOnlyWhatIsUnambiguous) {
    Driver game({.testScene = "Tests/Buttons"});
    game.Step();
    EXPECT_EQ(game.Do("ui"), Json::parse(R"({
        "texts": [{"path": "Screen/Dialog/Title", "text": "Leave?", "sound": true}],
        "buttons": [
            {"path": "Screen/Close", "x": 540, "y": 300, "interactable": false, "covered": true},
            {"path": "Screen/Dialog/Close", "x": 540, "y": 960, "interactable": true, "covered": false},
            {"path": "Screen/Dialog/Left/Pick", "x": 240, "y": 660, "interactable": true, "covered": false},
            {"path": "Screen/Dialog/Right/Pick", "x": 840, "y": 660, "interactable": false, "covered": false}]})"));

    // Two buttons end in Pick, "lose" is a mere part of a name, and the last two are not among the
    // buttons listed above.
    for (const char* path : {"Pick", "lose", "Faded", "Inactive"}) {
        EXPECT_TRUE(game.Ask(std::string("tap ") + path).contains("error")) << path;
    }
    // Close is accepted although two paths end in it, since one of them is covered. The last two
    // taps leave no note: one button is not interactable, the other lies under the dialog.
    for (const char* command : {"tap Close", "tap Left/Pick", "tap Right/Pick", "tap Screen/Close"}) game.Do(command);
    std::vector<std::string> notes = game.Find("Probe")[0]["fields"]["notes"];
    // A tap is also noted as a touch, and those notes would hide the buttons' own.
    std::erase_if(notes, [](const std::string& note) { return note.starts_with("down") || note.starts_with("up"); });
    EXPECT_THAT(notes, testing::ElementsAre("dialog", "left"));
}

TEST(Driver, DrawsOffScreenAndTellsWhereThingsAreAndWhatTheyCost) {
    Driver game({.testScene = "Tests/Buttons", .render = true, .moreArguments = {"--window", "200x160"}});
    game.Step(2);
    const Json marker = game.Find("Probe")[1];
    EXPECT_EQ(marker["world"], Json({0, 5, 10}));
    // These lie far outside the 200 x 160 window: places are given in the game's own screen units,
    // not in window pixels.
    EXPECT_NEAR(marker["x"].get<float>(), 540, 0.1f);
    EXPECT_NEAR(marker["y"].get<float>(), 1440, 0.1f);

    EXPECT_GT(game.Do("stats")["triangles"], 0);
    // Reading the figures resets them, so a second reading without a step between gives 0.
    EXPECT_EQ(game.Do("stats")["triangles"], 0) << "nothing was drawn since";

    const support::TempFolder folder;
    EXPECT_EQ(game.Do("shot " + folder / "a shot.png")["errors"], 0);
    using namespace std::string_literals;
    // In a PNG the header chunk's name stands at byte 12, followed by width and height as four
    // big-endian bytes each: 0x5a is 90 and 0xa0 is 160. The s suffix keeps the zero bytes in the
    // string.
    EXPECT_EQ(folder.Read("a shot.png").substr(12, 12), "IHDR\0\0\0\x5a\0\0\0\xa0"s) << "90 x 160, without the bars";
    // The parent of this path is the picture just written, a file, so nothing can be created below
    // it.
    EXPECT_TRUE(game.Ask("shot " + folder / "a shot.png/b.png").contains("error"));
}

TEST(Driver, ABadCommandIsAnsweredWithAnErrorAndChangesNothing) {
    Driver game({.testScene = "Tests/Probe"});
    for (const char* command : {"", "jump", "step", "step -1", "step 1 2", "touch down 1", "touch poke 1 2",
                                "touch down nan 2", "focus maybe", "find", "tap Nothing", "shot a.png", "\xff"}) {
        EXPECT_TRUE(game.Ask(command).contains("error")) << command;
    }
    // Frame 1 shows that none of the faulty step commands ran, and the empty notes below that no
    // touch was queued.
    EXPECT_EQ(game.Step()["frame"], 1);
    EXPECT_EQ(game.Find("Probe")[0]["fields"]["notes"], Json::array());
}

}  // namespace
