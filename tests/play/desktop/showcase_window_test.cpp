#include <gmock/gmock.h>

#include "play/desktop/desktop.h"

namespace {

using engine::Vec2;
using support::Desktop;
using support::Eventually;

// Places on the virtual screen: a bare stretch of floor, the orange face of the button beside its label, and where
// the status line grows once it names what a shot hit.
constexpr Vec2 kFloor{540, 700};
constexpr Vec2 kButtonFace{620, 220};
constexpr engine::Rect kStatusEnd{800, 465, 90, 30};

bool ShowsOrange(const Desktop::Pixel& pixel) {
    return pixel.r > 220 && pixel.g > 80 && pixel.g < 170 && pixel.b < 70;
}

/// The status line's cream letters, over sand that has less blue.
bool NamesAHit(const support::GameWindow& window) {
    int letters = 0;
    for (float y = kStatusEnd.y; y < kStatusEnd.Max().y; y += 4) {
        for (float x = kStatusEnd.x; x < kStatusEnd.Max().x; x += 4) {
            const auto [r, g, b] = window.At({x, y});
            letters += r > 220 && g > 210 && b > 190;
        }
    }
    return letters > 10;
}

/// The engine's test scene, played with the mouse in a real window.
TEST(ShowcaseWindow, AClickShootsTheFloorAndAHeldButtonLooksPressed) {
    const support::TempFolder folder;
    const Desktop desktop;
    support::GameWindow window(desktop);
    std::vector<std::string> environment = desktop.Environment();
    environment.emplace_back("ALSOFT_DRIVERS=none");
    support::Process viewer({support::Built("test-bin/marrowvane-scene"), "Tests/Showcase"},
                            {environment, folder / "log"});
    ASSERT_TRUE(Eventually([&] { return window.Find(); })) << folder.Read("log");
    ASSERT_TRUE(Eventually([&] { return ShowsOrange(window.At(kButtonFace)); }));

    EXPECT_FALSE(NamesAHit(window));
    window.Mouse(kFloor, "click 1");
    EXPECT_TRUE(Eventually([&] { return NamesAHit(window); }));

    window.Mouse(kButtonFace, "mousedown 1");
    EXPECT_TRUE(Eventually([&] { return !ShowsOrange(window.At(kButtonFace)); }));
    window.Mouse(kButtonFace, "mouseup 1");
    EXPECT_TRUE(Eventually([&] { return ShowsOrange(window.At(kButtonFace)); }));

    desktop.Run("wmctrl -i -c " + window.Id());
    EXPECT_EQ(viewer.Wait(), 0);
    EXPECT_THAT(folder.Read("log"), testing::Not(testing::HasSubstr("error")));
}

}  // namespace
