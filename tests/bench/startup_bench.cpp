/*
 * Times the game's start-up until its first LoadingView, on an empty data folder and on one that
 * an earlier run has used, without and with rendering. Each iteration gets a new folder and a new
 * driver.
 */
#include <benchmark/benchmark.h>

#include "support/game/driver.h"

namespace {

/// From the start of the process to "cred", which is when the loading screen that lasts the run is made.
void StartToTablesRead(benchmark::State& state, bool installed, bool render) {
    std::optional<support::TempFolder> data;
    std::optional<support::Driver> game;
    for (auto _ : state) {
        state.PauseTiming();
        // The old game has to end before `emplace` destroys the folder it worked in.
        game.reset();
        data.emplace();
        // This driver is a temporary, so it has run its 30 steps and is gone before the clock
        // resumes.
        if (installed) support::Driver({.dataFolder = data->Path()}).Step(30);
        state.ResumeTiming();

        game.emplace(support::DriverOptions{.dataFolder = data->Path(), .render = render});
        while (game->Find("LoadingView").empty()) {
            if (game->Step()["frame"] > 600) return state.SkipWithError("start-up did not finish");
        }
    }
    state.SetLabel(installed ? "aim: 300 ms" : "aim: 1000 ms");
}

void Configure(benchmark::internal::Benchmark* run) {
    run->UseRealTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(StartToTablesRead, first_start, false, false)->Apply(Configure);
BENCHMARK_CAPTURE(StartToTablesRead, installed, true, false)->Apply(Configure);
BENCHMARK_CAPTURE(StartToTablesRead, first_start_drawn, false, true)->Apply(Configure);
BENCHMARK_CAPTURE(StartToTablesRead, installed_drawn, true, true)->Apply(Configure);

}  // namespace
