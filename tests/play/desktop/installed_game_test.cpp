#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/math.h"
#include "play/desktop/desktop.h"
#include "support/recording.h"

namespace {

namespace fs = std::filesystem;
using engine::Rect;
using engine::Vec2;
using support::Desktop;
using support::Eventually;
using Texts = std::vector<std::string>;

// Places on the virtual screen. Those on the orange buttons are beside their labels. The heart before the life bar
// stays red however little life is left, unlike the bar.
constexpr Vec2 kPlayButton{310, 300};
constexpr Vec2 kResumeButton{320, 1050};
constexpr Vec2 kPauseButton{980, 1806};
constexpr Vec2 kTakeButton{345, 718};
constexpr Vec2 kGiftRibbon{237, 1470};
constexpr Vec2 kHeart{90, 216};
constexpr Vec2 kThumb{540, 700};
constexpr Rect kClipCount{160, 315, 95, 60};

/// A new player who has installed the game and started it from some folder, without any special rights.
class InstalledGame : public testing::Test {
protected:
    void SetUp() override {
        const auto installed = support::Run({"cmake", "--install", support::Built("."), "--prefix", prefix.Path()});
        ASSERT_EQ(installed.exitCode, 0) << installed.errors;
        fs::permissions(prefix.Path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        fs::permissions(home.Path(), fs::perms::all);

        Texts command = {"env", "--chdir=/", prefix / "bin/marrowvane", "--window", "360x640"};
        if (geteuid() == 0)
            command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
        Texts environment = desktop.Environment();
        environment.insert(environment.end(),
                           {"HOME=" + home.Path(), "XDG_DATA_HOME", "XDG_CACHE_HOME", "LANG=C.UTF-8", "LANGUAGE",
                            "ALSOFT_DRIVERS=wave", "ALSOFT_CONF=" + recording.Settings()});
        game.emplace(command, support::Process::Options{environment, home / "log"});
        ASSERT_TRUE(Eventually([&] { return window.Find(); })) << home.Read("log");
    }

    Desktop::Pixel At(Vec2 place) const { return window.At(place); }

    bool ShowsButton(Vec2 place) const {
        const auto [r, g, b] = At(place);
        return r > 220 && g > 80 && g < 170 && b < 70;
    }

    bool ShowsBattle() const {
        const auto [r, g, b] = At(kHeart);
        return r > 170 && g < 90 && b < 100 && ClipCount().find('#') != std::string::npos;
    }

    /// A shot may down a figure that carries a gift; the card that offers it comes a little later and waits.
    bool ShowsGift() const {
        return ShowsButton(kTakeButton) && ShowsButton(kGiftRibbon) && !ShowsButton(kResumeButton);
    }

    /// The white digits, as a row of marks.
    std::string ClipCount() const {
        std::string marks;
        for (float y = kClipCount.y; y < kClipCount.Max().y; y += 4) {
            for (float x = kClipCount.x; x < kClipCount.Max().x; x += 4) marks += At({x, y}).b > 170 ? '#' : ' ';
        }
        return marks;
    }

    void Mouse(Vec2 place, const std::string& then = "") const { window.Mouse(place, then); }

    /// A button that is still sliding in may miss a click, so a player clicks again; offered a gift, they take it.
    [[nodiscard]] bool ClickUntil(Vec2 place, const std::function<bool()>& answered) {
        return Eventually([&] {
            if (answered()) return true;
            Mouse(ShowsGift() ? kTakeButton : place, "click 1");
            return false;
        });
    }

    void EnterTheBattle() {
        ASSERT_TRUE(Eventually([&] { return ShowsButton(kPlayButton); }));
        ASSERT_TRUE(ClickUntil(kPlayButton, [&] { return !ShowsButton(kPlayButton); }));
        ASSERT_TRUE(Eventually([&] { return ShowsBattle(); }));
    }

    /// Where the finger goes from where it pressed; the view turns as far as the finger moves. The path crosses the
    /// whole breadth of the view and the floor before it, where the figures walk, by steps smaller than a figure.
    static Vec2 Sweep(float phase) {
        constexpr Vec2 kReach{420, 150};
        constexpr float kDown = 100, kPitchPace = 0.37f;
        return {std::sin(phase) * kReach.x, std::sin(phase * kPitchPace) * kReach.y - kDown};
    }

    /// Looks about the room with the trigger held, and stays where shots go out, until the count of the clip has
    /// changed so often.
    [[nodiscard]] bool Fire(int shots) {
        constexpr int kMarksOfADigit = 12;
        constexpr float kPace = 0.1f;
        constexpr int kLooksAtAHit = 6;
        std::string count = ClipCount();
        float phase = 0;
        int staying = 0;
        Mouse(kThumb, "mousedown 1");
        const bool fired = Eventually([&] {
            if (ShowsGift()) {
                desktop.Run("xdotool mouseup 1");
                Mouse(kTakeButton, "click 1");
                Mouse(kThumb, "mousedown 1");
                return false;
            }
            if (staying > 0) {
                --staying;
            } else {
                phase += kPace;
            }
            Mouse(kThumb + Sweep(phase));
            const std::string now = ClipCount();
            int changed = 0;
            for (std::size_t i = 0; i < now.size(); ++i) changed += now[i] != count[i];
            if (changed < kMarksOfADigit || !ShowsBattle()) return false;
            count = now;
            staying = kLooksAtAHit;
            return --shots == 0;
        });
        desktop.Run("xdotool mouseup 1");
        return fired;
    }

    void ExpectACleanExitOnClosing() {
        desktop.Run("wmctrl -i -c " + window.Id());
        EXPECT_EQ(game->Wait(), 0);
        EXPECT_THAT(home.Read("log"), testing::Not(testing::HasSubstr("error")));
    }

    support::TempFolder prefix, home;
    support::Recording recording;
    Desktop desktop;
    support::GameWindow window{desktop};
    std::optional<support::Process> game;
};

TEST_F(InstalledGame, LogsInFiresIsHeardWithoutClippingAndExitsCleanly) {
    ASSERT_NO_FATAL_FAILURE(EnterTheBattle());
    const std::size_t beforeTheFight = recording.Samples().size();
    ASSERT_TRUE(Fire(4));
    ExpectACleanExitOnClosing();
    EXPECT_TRUE(fs::exists(home / ".local/share/marrowvane/preferences.json"));

    const std::vector<std::int16_t> samples = recording.Samples();
    constexpr int kFullScale = 32767;
    int peak = 0, flatTops = 0;
    for (std::size_t i = beforeTheFight; i + 2 < samples.size(); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
        flatTops += std::abs(samples[i]) >= kFullScale && samples[i + 2] == samples[i];
    }
    EXPECT_GT(peak, kFullScale / 5);
    EXPECT_EQ(flatTops, 0);
}

TEST_F(InstalledGame, KeepsPictureAndAimWhateverIsDoneToItsWindow) {
    ASSERT_NO_FATAL_FAILURE(EnterTheBattle());
    ASSERT_TRUE(ClickUntil(kPauseButton, [&] { return ShowsButton(kResumeButton); }));

    // A shot in a window of another shape shows that a drag still aims; more would end the room.
    const struct {
        std::string command;
        Vec2 size;
        bool fire = false;
    } changes[] = {
        {"xdotool windowmove $W 20 30 windowsize $W 900 480", {900, 480}, true},
        {"xdotool windowsize $W 250 700", {250, 700}},
        {"wmctrl -i -r $W -b add,fullscreen", {Desktop::kWidth, Desktop::kHeight}},
        {"wmctrl -i -r $W -b remove,fullscreen", {250, 700}},
        {"xdotool windowminimize --sync $W windowactivate --sync $W", {250, 700}},
    };
    for (const auto& [command, size, fire] : changes) {
        SCOPED_TRACE(command);
        desktop.Run(fmt::format("W={}; {}", window.Id(), command));
        ASSERT_TRUE(Eventually([&] {
            const Desktop::Pixel bar = At(size.x > size.y ? Vec2{-30, 960} : Vec2{540, -30});
            return window.Find() && window.Frame().Size() == size && ShowsButton(kResumeButton) &&
                   bar.r + bar.g + bar.b == 0;
        })) << fmt::format("a frame of {}x{}, {} the resume button", window.Frame().width, window.Frame().height,
                           ShowsButton(kResumeButton) ? "with" : "without");
        ASSERT_TRUE(ClickUntil(kResumeButton, [&] { return ShowsBattle(); }));
        if (fire) {
            ASSERT_TRUE(Fire(1));
        }
        ASSERT_TRUE(ClickUntil(kPauseButton, [&] { return ShowsButton(kResumeButton); }));
    }
    ExpectACleanExitOnClosing();
}

}  // namespace
