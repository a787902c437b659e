#include "services/test_server.h"
#include "support/game/driver.h"

#include <gtest/gtest.h>

namespace {

using support::Driver;
using support::Json;

TEST(WholeGameOnline, SignsUpAtTheFirstStartOnlyAndReportsEachLogin) {
    TestServer server;
    server.On("/signup.php", {"OK|organic"});
    server.On("/event/", {"1"});
    const support::TempFolder data;
    data.Write("settings.json", Json{{"hosts", {{"signup", server.Url()}, {"loginEvent", server.Url()}}}}.dump());

    for (const std::size_t starts : {1, 2}) {
        Driver game({.dataFolder = data.Path()});
        game.Step(200);
        game.Do("tap Login");
        ASSERT_TRUE(AwaitNetwork([] {}, [&] { return server.Requests("/event/").size() == starts; }));
        ASSERT_TRUE(AwaitNetwork([] {}, [&] { return !server.Requests("/signup.php").empty(); }));
        EXPECT_EQ(server.Requests("/signup.php").size(), 1u);
    }
    EXPECT_EQ(Json::parse(server.Requests("/event/")[0].body)["event"]["uid"],
              Json::parse(server.Requests("/event/")[1].body)["event"]["uid"]);
}

}  // namespace
