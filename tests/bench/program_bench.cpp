#include <filesystem>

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
        stopped = Clocks().wall;
        engine::Application::Quit();
    }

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
    AppFacade::Instance().RegisterMediator(stopwatch);
    StartGame();
    if (draws) runtime.Play();
    while (!runtime.HasQuit()) {
        engine::BackgroundWork::AwaitAll();
        runtime.Step();
    }
    return stopwatch->stopped - spawned;
}

void MeasureInstalledSize() {
    const support::TempFolder prefix;
    const std::string build = fs::read_symlink("/proc/self/exe").parent_path();
    const support::Finished installed = support::Run({"cmake", "--install", build, "--prefix", prefix.Path()});
    if (installed.exitCode != 0) throw std::runtime_error(installed.errors);

    std::uintmax_t bytes = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix.Path())) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    AtMost("Installed size", static_cast<double>(bytes) / 1e6, 50, "MB");
}

}  // namespace bench
