/*
 * Connects the client to a server on the loopback address and checks how it splits the incoming
 * bytes into lines, sends answers and reports a missing server. Bytes arrive on a thread of the
 * client, so tests wait on the wall clock for them and step the game to have the lines handed on.
 * The callback collects these lines in the order they come.
 */
#include "replay/harness/socket_engine.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "support/game/game_test.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"

namespace QV::Record {
namespace {

using testing::ElementsAre;

/// The client's thread runs on the wall clock, which the game's steps do not move.
bool WaitFor(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the time, so one that already holds returns at once. After
    // ten seconds the result is false instead of a test that hangs.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

struct Harness : support::GameTest {
    Harness() {
        // Set before the login, so that no line can come in without a receiver.
        client.Socket_OnReceive = [this](const std::string& line) { lines.push_back(line); };
        client.OnLogin({server.Port()});
        EXPECT_TRUE(server.Accept());
        EXPECT_TRUE(WaitFor([&] { return client.Connected(); }));
    }

    /// Sends the bytes as one arrival and gives the client time to hand on what it makes of them.
    void Arrive(std::string_view bytes) {
        // Read before sending; otherwise a quick arrival could already be counted and the wait
        // would run out.
        const int before = client.Arrivals();
        server.Send(bytes);
        EXPECT_TRUE(WaitFor([&] { return client.Arrivals() > before; }));
        Step();
    }

    support::LoopbackServer server;
    SocketEngine client;
    std::vector<std::string> lines;
};

TEST_F(Harness, EachArrivalHandsOnEveryLineThatItCompletes) {
    const struct {
        std::string_view arrival;
        std::vector<std::string> linesSoFar;
    } arrivals[] = {
        {"/data/Rec/a.json\r\n/data/Rec/b.json\r\n", {"/data/Rec/a.json", "/data/Rec/b.json"}},
        {"\r\n/data/Rec/c", {"/data/Rec/a.json", "/data/Rec/b.json"}},
        {".json\r", {"/data/Rec/a.json", "/data/Rec/b.json"}},
        {"\n/data/Rec/d.json\r\n", {"/data/Rec/a.json", "/data/Rec/b.json", "/data/Rec/c.json", "/data/Rec/d.json"}},
    };
    // The expected lists grow from row to row, as lines is never cleared. The lone line end that
    // opens the second arrival adds nothing, and c.json counts only once its line end, split over
    // two arrivals, is complete.
    for (const auto& each : arrivals) {
        Arrive(each.arrival);
        EXPECT_EQ(lines, each.linesSoFar) << each.arrival;
    }
}

TEST_F(Harness, HandsOnAThousandLinesThatArriveTogether) {
    std::string burst;
    for (int i = 0; i < 1000; ++i) burst += "/data/Rec/" + std::to_string(i) + ".json\r\n";
    server.Send(burst);
    // A burst this long may come in several arrivals, so the wait goes by the number of lines and
    // steps the game each time.
    EXPECT_TRUE(WaitFor([&] {
        Step();
        return lines.size() >= 1000;
    }));
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_EQ(lines.back(), "/data/Rec/999.json");
}

TEST_F(Harness, DropsALineLongerThanAnyPathWithAWarningAndReadsOnAfterIt) {
    const support::LogCapture log;
    // One character over the limit, the shortest line that has to be dropped.
    const std::string tooLong(SocketEngine::kLongestLine + 1, 'x');
    Arrive(tooLong + "\r\n/data/Rec/a.json\r\n");
    // A line without end is not kept whole while it grows: 8 MB in pieces.
    const std::string piece(1 << 20, 'y');
    for (int i = 0; i < 8; ++i) server.Send(piece);
    // The leading line end finishes the endless line, so the path after it must be read as a line
    // of its own.
    Arrive("\r\n/data/Rec/b.json\r\n");
    EXPECT_TRUE(WaitFor([&] {
        Step();
        return lines.size() >= 2;
    }));
    EXPECT_THAT(lines, ElementsAre("/data/Rec/a.json", "/data/Rec/b.json"));
    // One warning a line.
    const std::string logged = log.Text();
    std::size_t warnings = 0;
    for (std::size_t at = logged.find("which is no path"); at != std::string::npos;
         at = logged.find("which is no path", at + 1)) {
        ++warnings;
    }
    // One for the line just over the limit and one for the 8 MB, however many pieces it came in.
    EXPECT_EQ(warnings, 2u) << logged;
}

TEST_F(Harness, TheAnswerGoesOutAsItsBytesAlone) {
    client.OnSend("Game Video Finished");
    // Asks for up to 64 bytes where 19 are expected, so an added line end would show.
    EXPECT_EQ(server.Receive(64, 300), "Game Video Finished");
}

TEST(HarnessClient, WithNobodyListeningNothingArrivesAndNothingIsSent) {
    std::uint16_t port = 0;
    {
        // Lives only long enough to get a port number; after the block nobody listens there.
        const support::LoopbackServer closed;
        port = closed.Port();
    }
    const support::LogCapture log;
    {
        SocketEngine client;
        client.OnLogin({port});
        client.OnSend("Game Video Finished");
        EXPECT_FALSE(client.Connected());
        // Waits while the client still exists, as the failure is reported from its own thread.
        EXPECT_TRUE(WaitFor([&] { return log.Contains("cannot be reached"); })) << log.Text();
    }
    EXPECT_THAT(log.Text(),
                testing::HasSubstr(fmt::format("The harness at port {} of 127.0.0.1 cannot be reached", port)));
}

}  // namespace
}  // namespace QV::Record
