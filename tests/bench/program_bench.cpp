/*
 * Measures two things about the program as a whole: how long it takes from being spawned until its
 * tables are read, and how much room it takes once installed. The first runs the game in this
 * process, with a mediator that notes the time and quits. The second installs the build into a
 * temporary folder, adds up the files there and names the largest parts.
 */
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ranges>

#include "app/start.h"
#include "app/startup/splash_mediator.h"
#include "bench/benchmarks.h"
#include "bench/figures.h"
#include "engine/core/background_work.h"
#include "engine/platform/application.h"
#include "engine/runtime/runtime.h"
#include "framework/facade/app_facade.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

/// Notes when the tables are read, and ends the game.
class Stopwatch : public Mediator {
public:
    Stopwatch() : Mediator("Stopwatch", nullptr) {}

    std::vector<std::string_view> ListNotificationInterests() const override { return {EventsEnum::kConfigRead}; }
    void HandleNotification(const Notification&) override {
        // Read before quitting, so that the shutdown is not part of the time.
        stopped = Clocks().wall;
        engine::Application::Quit();
    }

    // Wall time in milliseconds, and 0 until the notification arrives.
    double stopped = 0;
};

}  // namespace

double StartUntilConfigRead(double spawned, const std::string& dataFolder, bool draws) {
    engine::Runtime::Options options;
    options.platform.dataFolder = dataFolder;
    options.audible = true;
    if (draws) options.window = {.offscreen = true};
    engine::Runtime runtime(options);

    const auto stopwatch = std::make_shared<Stopwatch>();
    // Registered before the game starts, so that the notification cannot come before anyone
    // listens.
    AppFacade::Instance().RegisterMediator(stopwatch);
    StartGame();
    if (draws) runtime.Play();
    // Does all the stepping when nothing is drawn. After Play it runs only if the game has not
    // quit by then.
    while (!runtime.HasQuit()) {
        engine::BackgroundWork::AwaitAll();
        runtime.Step();
    }
    // `spawned` comes from the process that started this one, on the same monotonic clock. From
    // 5000 to 5240 gives 240 ms, which includes loading the program itself.
    return stopwatch->stopped - spawned;
}

void MeasureInstalledSize() {
    const support::TempFolder prefix;
    // The link leads to the running program, so the folder it lies in must be the build folder
    // that cmake can install from.
    const std::string build = fs::read_symlink("/proc/self/exe").parent_path();
    // Stripped, as the package installs it.
    const support::Finished installed =
        support::Run({"cmake", "--install", build, "--strip", "--prefix", prefix.Path()});
    if (installed.exitCode != 0) throw std::runtime_error(installed.errors);

    // What takes the room: the program, and each folder of the resources.
    const fs::path resources = fs::path(prefix.Path()) / "share/marrowvane/resources";
    std::map<std::string, std::uintmax_t> parts;
    std::uintmax_t bytes = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix.Path())) {
        if (!entry.is_regular_file()) continue;
        bytes += entry.file_size();
        // A file in resources/sounds gives a path that begins with "sounds"; one outside the
        // resources gives a path that begins with "..".
        const fs::path inside = entry.path().lexically_relative(resources);
        const bool resource = !inside.empty() && *inside.begin() != "..";
        // Resources add up under their first folder, or under their own name if they lie in none.
        // Other files go by file name, so equal names share an entry.
        parts[resource ? inside.begin()->string() : entry.path().filename().string()] += entry.file_size();
    }
    // The size comes first in the pair, so the sort goes by size and turns to the name only
    // between equals.
    std::vector<std::pair<std::uintmax_t, std::string>> largest;
    for (const auto& [name, size] : parts) largest.emplace_back(size, name);
    std::ranges::sort(largest, std::greater{});
    std::string note;
    // Takes fewer if there are not four parts.
    for (const auto& [size, name] : largest | std::views::take(4)) {
        note += fmt::format("{}{} {:.1f}", note.empty() ? "" : ", ", name, static_cast<double>(size) / 1e6);
    }
    AtMost("Installed size", static_cast<double>(bytes) / 1e6, 50, "MB", note);
}

}  // namespace bench
