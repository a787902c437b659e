#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "bench/benchmarks.h"
#include "bench/figures.h"
#include "engine/core/log.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace {

using Words = std::vector<std::string>;

/// The target-practice level that `practice` plays unless told: several rounds, rings, plates and a dummy.
constexpr int kPracticeLevel = 112;

/// Starts a line that is meant for the first process, not for the reader.
constexpr std::string_view kAnswer = "= ";
/// A moment of that level, ten seconds in, with the bot aiming at its targets.
constexpr bench::Place kPracticeField{kPracticeLevel, 600};

constexpr std::string_view kUsage =
    "Without arguments it runs them all but floor, pictures and practice. The benchmarks are: scene, size, crowds, "
    "battles, "
    "start MS FOLDER drawing|blind (one start, MS being the wall clock in ms when it was spawned), floor [WxH], "
    "smoothing [STAGE STEP [WxH [busiest]]], pictures STAGE STEP PREFIX [WxH], practice [LEVEL [WxH]]";

/// The costs of smoothing at the typical and the busiest fight that `battles` names, and at a shooting ground, at
/// both sizes, each in a process of its own.
void MeasureSmoothingEverywhere();

/// Runs one benchmark in this process.
void Measure(const Words& words) {
    const std::string& name = words.at(0);
    const auto place = [&] { return bench::Place{std::stoi(words.at(1)), std::stoi(words.at(2))}; };
    const auto size = [&](std::size_t at) {
        if (words.size() <= at) return bench::Size{};
        const std::size_t by = words[at].find('x');
        if (by == std::string::npos) throw std::runtime_error("a size is written WIDTHxHEIGHT");
        return bench::Size{std::stoi(words[at].substr(0, by)), std::stoi(words[at].substr(by + 1))};
    };
    if (name == "scene") {
        bench::MeasureScene();
    } else if (name == "size") {
        bench::MeasureInstalledSize();
    } else if (name == "start") {
        fmt::print("{}{}\n", kAnswer,
                   bench::StartUntilConfigRead(std::stod(words.at(1)), words.at(2), words.at(3) == "drawing"));
    } else if (name == "crowds") {
        bench::MeasureCrowds();
    } else if (name == "battles") {
        const auto [busiest, typical] = bench::MeasureBattles();
        fmt::print("{}{} {} {} {}\n", kAnswer, typical.stage, typical.step, busiest.stage, busiest.step);
    } else if (name == "floor") {
        fmt::print("floor {:.2f} ms\n", bench::MeasureFloor(size(1)));
    } else if (name == "smoothing" && words.size() == 1) {
        MeasureSmoothingEverywhere();
    } else if (name == "smoothing") {
        bench::MeasureSmoothing(place(), size(3), words.size() > 4 && words[4] == "busiest");
    } else if (name == "pictures") {
        bench::TakePictures(place(), size(4), words.at(3));
    } else if (name == "practice") {
        bench::MeasurePractice(words.size() > 1 ? std::stoi(words[1]) : kPracticeLevel, size(2));
    } else if (name == "--help") {
        fmt::print("{}\n", kUsage);
    } else {
        throw std::runtime_error(fmt::format("{} is no benchmark. {}", name, kUsage));
    }
    if (engine::Log::ErrorCount() > 0) throw std::runtime_error("the game logged an error");
}

/// Runs one in a new process, prints its figures and gives its answer.
Words Spawn(Words words) {
    words.insert(words.begin(), "/proc/self/exe");
    const support::Finished run = support::Run(words);
    if (run.exitCode != 0) throw std::runtime_error(fmt::format("{} failed:\n{}{}", words[1], run.output, run.errors));

    const std::size_t answer = std::min(run.output.find(kAnswer), run.output.size());
    fmt::print("{}", run.output.substr(0, answer));
    std::fflush(stdout);
    Words found;
    std::istringstream rest(run.output.substr(std::min(answer + kAnswer.size(), run.output.size())));
    for (std::string word; rest >> word;) found.push_back(word);
    return found;
}

void MeasureStart() {
    constexpr int kStarts = 5;
    std::vector<double> first, drawing, blind;
    while (first.size() < kStarts) {
        const support::TempFolder dataFolder;
        const auto start = [&](const char* mode) {
            return std::stod(Spawn({"start", std::to_string(bench::Clocks().wall), dataFolder.Path(), mode}).at(0));
        };
        first.push_back(start("drawing"));
        drawing.push_back(start("drawing"));
        blind.push_back(start("blind"));
    }
    const auto print = [](std::string_view what, std::vector<double> times, double target) {
        std::ranges::sort(times);
        bench::AtMost(what, times[kStarts / 2], target, "ms",
                      fmt::format("median of {}; slowest {:.0f}", times.size(), times.back()));
    };
    print("Start until \"cred\", without drawing", blind, 300);
    // A software driver compiles each of the game's shaders on the CPU as it is first drawn with.
    print("The same, drawing", drawing, 400);
    print("The same at the first start", first, 1000);
}

void MeasureAll() {
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("The machine's load is {:.1f}.\n", load);
    for (const char* name : {"size", "scene", "crowds"}) Spawn({name});
    MeasureStart();
    MeasureSmoothingEverywhere();
}

void MeasureSmoothingEverywhere() {
    const Words fights = Spawn({"battles"});
    for (const auto& [name, at] : {std::pair{"typical", 0}, std::pair{"busiest", 2}}) {
        for (const char* size : {"540x960", "1080x1920"}) {
            fmt::print("The {} fight at {}:\n", name, size);
            Spawn({"smoothing", fights.at(at), fights.at(at + 1), size, name});
        }
    }
    for (const char* size : {"540x960", "1080x1920"}) {
        fmt::print("A shooting ground, level {}, at {}:\n", kPracticeField.stage, size);
        Spawn({"smoothing", std::to_string(kPracticeField.stage), std::to_string(kPracticeField.step), size});
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        argc > 1 ? Measure({argv + 1, argv + argc}) : MeasureAll();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "marrowvane-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
