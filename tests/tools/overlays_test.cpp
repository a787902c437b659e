/*
 * Tests the log console inside the test's own process and the developer overlays in a game started
 * apart. The fixture spawns a console; its tests log lines, step the game so that the console
 * takes them in, and then compare its lists, the visible texts and outLog.txt. The other tests
 * drive a whole game, once with --overlays into a fight and once without, to show that the
 * overlays exist only when asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/scene/object.h"
#include "engine/ui/interface.h"
#include "support/game/driver.h"
#include "support/game/game_test.h"
#include "support/log_capture.h"
#include "tools/debug_overlays.h"

namespace {

using support::Json;

class LogConsole : public support::GameTest {
protected:
    LogConsole() {
        console = SpawnYaml("components: {ShowLog: {}}")->GetComponent<kestrix::ShowLog>();
        Step();
    }

    // Compares whole texts, so a line that merely contains the wanted words does not count.
    static bool ShowsText(std::string_view text) {
        for (const auto& shown : engine::Interface::VisibleTexts()) {
            if (shown.text == text) return true;
        }
        return false;
    }

    // A file that is absent or cannot be read gives an empty string, the same as an empty file.
    std::string File() const { return engine::Files::Read(dataFolder / "outLog.txt").value_or(""); }

    engine::Ref<kestrix::ShowLog> console;
};

TEST_F(LogConsole, ListsEachLevelAndWritesErrorsToItsFile) {
    const support::LogCapture capture;
    // The plain list is checked only for not being empty, since the game may log lines of its own,
    // while errors and warnings are counted exactly.
    engine::Log::Info("a plain line");
    engine::Log::Warning("a warning");
    engine::Log::Error("an error");
    Step();
    ASSERT_EQ(console->errorDatas.size(), 1U);
    EXPECT_EQ(console->errorDatas[0].output, "an error");
    EXPECT_EQ(console->warningDatas.size(), 1U);
    EXPECT_FALSE(console->logDatas.empty());
    EXPECT_EQ(File(), "an error\n\n");  // the message, then its stack
    EXPECT_TRUE(ShowsText("an error"));
    EXPECT_FALSE(ShowsText("a warning"));  // warnings are not shown until asked for
}

TEST_F(LogConsole, ClearsItsListsAndReportsAFileThatCannotBeWrittenOnce) {
    const support::LogCapture capture;
    // A directory under the file's name makes every attempt to open it for writing fail.
    std::filesystem::create_directory(dataFolder / "outLog.txt");
    engine::Log::Error("first");
    // Three steps give the console several chances to write, so a report repeated at each step
    // would raise the count above two.
    Step(3);
    EXPECT_EQ(capture.Errors(), 2);  // "first", and once that the file cannot be written
    Press("清理");
    EXPECT_TRUE(console->errorDatas.empty());

    std::filesystem::remove(dataFolder / "outLog.txt");
    engine::Log::Error("second");
    Step();
    // Clearing empties the lists but not the text still waiting for the file: once the directory
    // is gone, "first" and the report are written ahead of "second". In the expression, / binds
    // tighter than +, so the path is built before the texts are joined.
    EXPECT_EQ(File(), "first\n\nThe log file " + dataFolder / "outLog.txt" + " cannot be written\n\nsecond\n\n");
}

TEST(Overlays, ShowOverAFightWithTheFrameRateAndTheConsole) {
    support::Driver game({.render = true, .moreArguments = {"--overlays"}});
    game.Step(200);
    game.Do("tap Login");
    game.Step(400);
    game.Do("bot 6");
    const Json state = game.Do("shot " + support::Built("overlays.png"));
    EXPECT_EQ(state["errors"], 0);
    std::string texts;
    const Json ui = game.Do("ui");
    // The bar after each text keeps a search from matching across the end of one and the start of
    // the next.
    for (const Json& text : ui["texts"]) texts += text["text"].get<std::string>() + "|";
    EXPECT_NE(texts.find("fps:60 t:"), std::string::npos) << texts;
    EXPECT_NE(texts.find(">>Debug设置"), std::string::npos);
    EXPECT_NE(texts.find("清理"), std::string::npos);
    EXPECT_FALSE(game.Find("PracticeShootView").empty());
}

TEST(Overlays, AreNeverInANormalGame) {
    support::Driver game;
    // As many steps as the overlay test takes before its login, so the overlays would have had the
    // same time to appear.
    game.Step(200);
    EXPECT_TRUE(game.Find("ShowLog").empty());
    EXPECT_TRUE(game.Find("FPSCtrl").empty());
}

}  // namespace
