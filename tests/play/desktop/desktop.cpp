/*
 * Runs a private X server and window manager, and lets tests find a window, click in it and read
 * its pixels. Commands go through a shell with the desktop's environment, while pixels come
 * straight from the file that the server keeps its screen in. Find has to succeed before places of
 * the virtual screen can be turned into desktop points, and again after the window has moved or
 * changed size.
 */
#include "play/desktop/desktop.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 120s;
constexpr int kPixelBytes = 4;
constexpr engine::Vec2 kScreen{1080, 1920};

}  // namespace

// The condition is asked at least once, and the deadline is looked at only between two askings, so
// a slow condition can overrun it.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// The server picks a free display number and writes it to its output, so desktops can run side by
// side. Reading that line also waits for the server; the window manager comes after it because its
// environment needs the number.
Desktop::Desktop()
    : server({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-nolisten", "tcp", "-fbdir", folder.Path(),
              "-screen", "0", fmt::format("{}x{}x24", kWidth, kHeight)},
             {{}, folder / "server.log"}),
      display(server.ReadLine().value_or("")) {
    if (display.empty()) throw std::runtime_error("Xvfb does not start: " + folder.Read("server.log"));

    // Without a frame, a window's place is that of its picture.
    folder.Write("rc.xml", R"(<openbox_config xmlns="http://openbox.org/3.4/rc">
        <theme><keepBorder>no</keepBorder><animateIconify>no</animateIconify></theme>
        <applications><application class="*"><decor>no</decor></application></applications></openbox_config>)");
    windowManager.emplace(std::vector<std::string>{"openbox", "--sm-disable", "--config-file", folder / "rc.xml",
                                                   "--startup", "touch " + folder / "ready"},
                          Process::Options{Environment(), folder / "manager.log"});
    // The window manager runs the touch command once it is up, so the file stands for its being
    // ready.
    if (!Eventually([&] { return std::ifstream(folder / "ready").is_open(); })) {
        throw std::runtime_error("openbox does not start: " + folder.Read("manager.log"));
    }
}

Desktop::~Desktop() {
    windowManager.reset();
    // Killed, it would leave its socket behind.
    server.Signal(SIGTERM);
    // The folder is removed only after this body, so waiting here keeps the screen file in place
    // until the server has ended.
    server.Wait();
}

std::vector<std::string> Desktop::Environment() const {
    return {"DISPLAY=:" + display, "HOME=" + folder.Path(), "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"};
}

Finished Desktop::Run(const std::string& command) const {
    return support::Run({"sh", "-c", command}, Environment());
}

Desktop::Pixel Desktop::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return {};
    // The rows end the file.
    std::ifstream screen(folder / "Xvfb_screen0", std::ios::binary);
    // Counting back from the end spares reading the header. The top left pixel is 800 * 1000 * 4 =
    // 3200000 bytes before the end, the bottom right one 4.
    screen.seekg(((y - kHeight) * kWidth + x) * kPixelBytes, std::ios::end);
    // The bytes of a pixel lie in the order blue, green, red, so the order of these reads matters.
    const int blue = screen.get(), green = screen.get(), red = screen.get();
    return {red, green, blue};
}

bool GameWindow::Find() {
    const auto found = desktop.Run(
        "eval $(xdotool search --onlyvisible --name Marrowvane getwindowgeometry --shell) "
        "&& echo $WINDOW $X $Y $WIDTH $HEIGHT");
    std::istringstream words(found.output);
    // With no visible window there are no words to read, so the extraction fails and the result is
    // false.
    return static_cast<bool>(words >> id >> frame.x >> frame.y >> frame.width >> frame.height);
}

engine::Vec2 GameWindow::OnDesktop(engine::Vec2 place) const {
    // The smaller ratio keeps the whole picture inside: a window of 900x480 gives min(0.83, 0.25)
    // = 0.25, a picture 270 wide with bars at its sides. Below, y is turned round, as it grows
    // upwards on the virtual screen and downwards on the desktop.
    const float scale = std::min(frame.width / kScreen.x, frame.height / kScreen.y);
    return frame.Center() + engine::Vec2{place.x - kScreen.x / 2, kScreen.y / 2 - place.y} * scale;
}

Desktop::Pixel GameWindow::At(engine::Vec2 place) const {
    const engine::Vec2 point = OnDesktop(place);
    return desktop.At(static_cast<int>(point.x), static_cast<int>(point.y));
}

void GameWindow::Mouse(engine::Vec2 place, const std::string& then) const {
    const engine::Vec2 point = OnDesktop(place);
    desktop.Run(fmt::format("xdotool mousemove {:.0f} {:.0f} {}", point.x, point.y, then));
}

}  // namespace support
