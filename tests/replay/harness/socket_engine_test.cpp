#include "replay/harness/socket_engine.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "support/game/game_test.h"
#include "support/loopback_server.h"

namespace QV::Record {
namespace {

using testing::ElementsAre;

/// The client's thread runs on the wall clock, which the game's steps do not move.
bool WaitFor(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

struct Harness : support::GameTest {
    Harness() {
        client.Socket_OnReceive = [this](const std::string& line) { lines.push_back(line); };
        client.OnLogin({server.Port()});
        EXPECT_TRUE(server.Accept());
        EXPECT_TRUE(WaitFor([&] { return client.Connected(); }));
    }

    /// Sends the bytes as one arrival and gives the client time to hand on what it makes of them.
    void Arrive(std::string_view bytes) {
        const int before = client.Arrivals();
        server.Send(bytes);
        EXPECT_TRUE(WaitFor([&] { return client.Arrivals() > before; }));
        Step();
    }

    support::LoopbackServer server;
    SocketEngine client;
    std::vector<std::string> lines;
};

TEST_F(Harness, EachArrivalHandsOnTheOldestWholeLine) {
    Arrive("/data/Rec/a.json\r\n/data/Rec/b.json\r\n");
    EXPECT_THAT(lines, ElementsAre("/data/Rec/a.json"));
    Arrive("\r\n/data/Rec/c");
    EXPECT_THAT(lines, ElementsAre("/data/Rec/a.json", "/data/Rec/b.json"));
    Arrive(".json");
    EXPECT_EQ(lines.size(), 2u);
    Arrive("\r\n");
    EXPECT_THAT(lines, ElementsAre("/data/Rec/a.json", "/data/Rec/b.json", "/data/Rec/c.json"));
}

TEST_F(Harness, TheAnswerGoesOutAsItsBytesAlone) {
    client.OnSend("Game Video Finished");
    EXPECT_EQ(server.Receive(64, 300), "Game Video Finished");
}

TEST(HarnessClient, WithNobodyListeningNothingArrivesAndNothingIsSent) {
    std::uint16_t port = 0;
    {
        const support::LoopbackServer closed;
        port = closed.Port();
    }
    SocketEngine client;
    client.OnLogin({port});
    client.OnSend("Game Video Finished");
    EXPECT_FALSE(client.Connected());
}

}  // namespace
}  // namespace QV::Record
