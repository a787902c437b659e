#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <regex>
#include <thread>

#include "engine/core/math.h"
#include "play/desktop/desktop.h"

namespace {

using engine::Rect;
using engine::Vec2;
using support::Desktop;
using support::Eventually;
using namespace std::chrono_literals;

// Places on the virtual screen of a target-practice level and of the record screen.
constexpr Rect kClipCount{180, 290, 90, 80};
constexpr Vec2 kThumb{540, 760};
constexpr Vec2 kOfferClose{912, 1437};
constexpr Vec2 kOfferRing[] = {{363, 1074}, {717, 1074}};
constexpr Vec2 kFirstCard{540, 1374};
/// On the orange disc of the first card.
constexpr Vec2 kFirstCardsDisc{495, 1434};
constexpr int kLevel = 102;
constexpr int kShotsOfTheLevel = 5;

/// "after 5 shots, with 0 hits and a score of 0", from the line that the game logs at the end of a recorded or a
/// watched match; empty while there is none.
std::string MatchSummary(const std::string& log, std::string_view kind) {
    const std::regex line(fmt::format("The {} match on level {} ended (.*)", kind, kLevel));
    std::smatch found;
    return std::regex_search(log, found, line) ? found[1].str() : "";
}

/// The game in a window of its own, on its data folder.
class WindowedGame {
public:
    WindowedGame(const Desktop& desktop, const support::TempFolder& data, std::vector<std::string> arguments)
        : data(data), window(desktop) {
        arguments.insert(arguments.begin(),
                         {support::Built("marrowvane"), "--data-dir", data.Path(), "--window", "360x640"});
        std::vector<std::string> environment = desktop.Environment();
        environment.insert(environment.end(), {"ALSOFT_DRIVERS=null", "LANG=C.UTF-8", "LANGUAGE"});
        game.emplace(arguments, support::Process::Options{environment, data / "log"});
        EXPECT_TRUE(Eventually([&] { return window.Find(); }));
    }
    ~WindowedGame() { game->Signal(SIGTERM); }

    std::string Log() const { return data.Read("log"); }

    /// The white digits of the clip's count, as a row of marks.
    std::string ClipCount() const {
        std::string marks;
        for (float y = kClipCount.y; y < kClipCount.Max().y; y += 4) {
            for (float x = kClipCount.x; x < kClipCount.Max().x; x += 4) marks += window.At({x, y}).b > 170 ? '#' : ' ';
        }
        return marks;
    }

    /// The orange ring of the offer of more shots, on both sides.
    bool OffersMoreShots() const {
        return std::ranges::all_of(kOfferRing, [&](Vec2 place) {
            const auto [r, g, b] = window.At(place);
            return r > 230 && g > 100 && g < 160 && b < 70;
        });
    }

    /// Presses, drags up into the sky and lets go, as a player does with the mouse.
    void Miss() const {
        window.Mouse(kThumb, "mousedown 1");
        for (int i = 1; i <= 15; ++i) {
            window.Mouse(kThumb + Vec2{0, 20.0f * static_cast<float>(i)});
            std::this_thread::sleep_for(30ms);
        }
        std::this_thread::sleep_for(300ms);
        window.Mouse(kThumb + Vec2{0, 300}, "mouseup 1");
    }

    const support::TempFolder& data;
    support::GameWindow window;
    std::optional<support::Process> game;
};

TEST(RecordedMatch, PlayedWithTheMouseInTheWindowPlaysBackWithItsShotsToItsEnd) {
    const Desktop desktop;
    const support::TempFolder recording;
    recording.Write("settings.json", R"({"record": {"enabled": true}})");
    std::string recorded;
    {
        const WindowedGame game(desktop, recording, {"--practice-level", std::to_string(kLevel)});
        ASSERT_TRUE(Eventually([&] { return game.ClipCount().find('#') != std::string::npos; })) << game.Log();
        // A drag made while the rifle is still being readied fires nothing, and a player drags again.
        bool offered = false;
        for (int drag = 0; drag < 3 * kShotsOfTheLevel && !offered; ++drag) {
            game.Miss();
            for (int wait = 0; wait < 30 && !offered; ++wait) {
                std::this_thread::sleep_for(100ms);
                offered = game.OffersMoreShots();
            }
        }
        ASSERT_TRUE(offered);
        // Out of shots, the player declines the offer of more.
        ASSERT_TRUE(Eventually([&] {
            game.window.Mouse(kOfferClose, "click 1");
            std::this_thread::sleep_for(1s);
            recorded = MatchSummary(game.Log(), "recorded");
            return !recorded.empty();
        })) << game.Log();
        ASSERT_TRUE(Eventually([&] { return game.Log().find("The match is recorded in") != std::string::npos; }));
    }
    EXPECT_EQ(recorded, fmt::format("after {} shots, with 0 hits and a score of 0", kShotsOfTheLevel));

    const WindowedGame game(desktop, recording, {"--records"});
    ASSERT_TRUE(Eventually([&] {
        const auto [r, g, b] = game.window.At(kFirstCardsDisc);
        return r > 200 && g > 120 && g < 200 && b < 60;
    })) << game.Log();
    game.window.Mouse(kFirstCard, "click 1");
    std::string watched;
    EXPECT_TRUE(Eventually([&] {
        watched = MatchSummary(game.Log(), "watched");
        return !watched.empty();
    })) << game.Log();
    EXPECT_EQ(watched, recorded);
    EXPECT_THAT(game.Log(), testing::Not(testing::HasSubstr("error:")));
}

}  // namespace
