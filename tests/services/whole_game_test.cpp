/*
 * Plays the whole game through the driver and checks what leaves it, once at a test server and
 * once in the local journal. The online test ties several starts together by one data folder.
 */
#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "services/test_server.h"
#include "support/game/driver.h"

namespace {

using support::Driver;
using support::Json;

TEST(WholeGameOnline, SignsUpAtTheFirstStartOnlyAndReportsEachLogin) {
    TestServer server;
    server.On("/signup.php", {"OK|organic"});
    server.On("/event/", {"1"});
    const support::TempFolder data;
    data.Write("settings.json", Json{{"hosts", {{"signup", server.Url()}, {"loginEvent", server.Url()}}}}.dump());

    // The value is also the number of login events due by then. A new Driver on the same folder
    // acts as a later start by the same player.
    for (const std::size_t starts : {1, 2}) {
        Driver game({.dataFolder = data.Path()});
        game.Step(200);
        game.Do("tap Login");
        // Requests arrive on the server's threads, so the test waits for them without stepping the
        // game.
        ASSERT_TRUE(AwaitNetwork([] {}, [&] { return server.Requests("/event/").size() == starts; }));
        ASSERT_TRUE(AwaitNetwork([] {}, [&] { return !server.Requests("/signup.php").empty(); }));
        EXPECT_EQ(server.Requests("/signup.php").size(), 1u);
    }
    // The player's id must outlast a restart.
    EXPECT_EQ(Json::parse(server.Requests("/event/")[0].body)["event"]["uid"],
              Json::parse(server.Requests("/event/")[1].body)["event"]["uid"]);
}

TEST(WholeGameOffline, AWonStageIsReportedAsAWinTwice) {
    Driver game;
    game.Step(200);
    for (const char* command : {"tap Login", "bot 300", "step 600"}) game.Do(command);
    ASSERT_EQ(game.Find("PraBattleResultPanel").size(), 1u);

    // Once as the end of a level, when the game scene comes back, and once from the result screen.
    const std::string journal = engine::Files::Read(game.DataFolder() + "/events.jsonl").value_or("");
    int wins = 0;
    for (const std::string& line : engine::Split(journal, '\n')) {
        if (line.empty()) continue;
        const Json report = Json::parse(line);
        // Entries may lack a name, so it is read with a default.
        wins += report["service"] == "analytics" && report.value("name", "") == "EVT_CS_LEVEL_WIN_1";
    }
    EXPECT_EQ(wins, 2);
}

}  // namespace
