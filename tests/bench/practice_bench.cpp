/*
 * Plays one target-practice level from its loading screen to its end and judges how smoothly it
 * runs. Each turn of the loop lets the bot act, times a step and a draw, and files the frame under
 * what the player sees at that moment. The slowest steps are kept apart by what was starting then:
 * the field, a round or a flight. A bare floor frame is timed after each counted one, so that the
 * report can also give the medians as multiples of what the machine needs at least. The printing
 * comes after the loop, once all samples are in.
 */
#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "app/startup/launch_options.h"
#include "bench/benchmarks.h"
#include "bench/game.h"
#include "drive/bot.h"
#include "engine/render/frame_builder.h"
#include "gameplay/battle/base_shoot_view.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/shooting/shooter.h"

namespace bench {
namespace {

constexpr double kFramesASecond = 60;
constexpr double kStepMilliseconds = 16;
constexpr int kStepsPerSecond = 60;
constexpr int kLongestLevel = 300 * kStepsPerSecond;
/// How long after a field, a round or a flight begins its steps count as its start.
constexpr int kStartSteps = kStepsPerSecond / 2;

/// What the player sees at a moment of the level.
enum class View { Ground, Scope, Flight };
// Indexed by the value of View, so both must keep the same order; its size also sets how many
// lists of frames there are.
constexpr std::array kViewNames{"on the ground", "through the scope", "following the shot"};

/// Where a step's cost counts as that of something that starts.
enum class Start { Field, Round, Flight };
// Indexed by the value of Start in the same way, and sizes the counters of starts.
constexpr std::array kStartNames{"a field", "a round", "the projectile camera"};

View ViewOf(const Shooter& shooter) {
    // The flight is asked first, so a shot under way counts as flight even if the shooter is still
    // aiming.
    if (shooter.bulletFlying) return View::Flight;
    // While the scope is still being raised the view counts as the ground; only a finished aim is
    // the scope.
    const bool scoped = shooter.Status() == Shoot_Status::Aiming && shooter.aimStatus() == Aiming_Status::Aim_End;
    return scoped ? View::Scope : View::Ground;
}

std::string DriverName() {
    // Keeps the first word of the renderer's name, or all of it if it has no space. It needs a
    // current GL context.
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(name.substr(0, name.find(' ')));
}

}  // namespace

void MeasurePractice(int level, Size size) {
    constexpr int kStepsBetweenCounts = 6;
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("The machine's load is {:.1f}.\n", load);
    // The way the launch option takes: the start goes past the login to the level's own scene.
    LaunchOptions::practiceLevel = level;
    Game game(/*draws=*/true, size);
    // Draws in the game's context, and being declared after the game it is destroyed before it.
    const Floor least(size);
    std::vector<Cost> floors;
    std::vector<engine::WorldLook> looks;
    drive::Bot bot(1, false);

    std::array<std::vector<Cost>, kViewNames.size()> frames;
    std::array<Cost, kStartNames.size()> slowestStart{};
    std::array<int, kStartNames.size()> starts{};
    // A round of -1 means that none has been seen yet, so the first round counts as part of the
    // field's start and not as a start of its own.
    int drawCalls = 0, triangles = 0, round = -1, startLeft = 0;
    Start starting = Start::Field;
    bool wasFlying = false, sawBattle = false;
    // Opens a new span of 30 steps. It replaces one still running, whose remaining steps then
    // count for the new start.
    const auto begin = [&](Start what) {
        starting = what;
        startLeft = kStartSteps;
        ++starts[static_cast<int>(what)];
    };
    begin(Start::Field);

    for (int step = 0;; ++step) {
        if (step == kLongestLevel) throw std::runtime_error("the level does not end");
        const ShootMediator* battle = ShootMediator::Current();
        // No battle means loading before the first one was seen, and the end of the level
        // afterwards.
        if (sawBattle && !battle) break;
        // Every step of the loading screen belongs to the field's start, and so do the first of the battle.
        if (!battle) startLeft = kStartSteps;
        sawBattle = sawBattle || battle;
        // A battle can be there before its view or its shooter is; the pointer stays null until
        // all three are.
        const Shooter* shooter =
            battle && battle->baseView && battle->baseView->shooter ? &*battle->baseView->shooter : nullptr;
        if (shooter && !battle->MatchEnded()) {
            if (battle->CurPlayer->curRound != round) {
                if (round >= 0) begin(Start::Round);
                round = battle->CurPlayer->curRound;
            }
            // Only the step at which the flight begins opens a span, so a shot that flies for many
            // steps counts once. If a round begins in the same step, the flight takes the span
            // over.
            if (shooter->bulletFlying && !wasFlying) begin(Start::Flight);
            wasFlying = shooter->bulletFlying;
        }

        if (battle) bot.Think();
        const Cost stepCost = game.Step();
        if (startLeft > 0) {
            --startLeft;
            Cost& slowest = slowestStart[static_cast<int>(starting)];
            // Compares wall times but keeps the whole cost, so the CPU time reported belongs to
            // the same step.
            if (stepCost.wall > slowest.wall) slowest = stepCost;
        }
        const Cost frame = stepCost + game.Draw();
        // The governor learns from every frame, as in the game.
        game.FrameTook(frame.wall);
        // The frames of the level itself: the loading screen before it and its result after it are not counted.
        if (shooter && !battle->MatchEnded()) {
            frames[static_cast<int>(ViewOf(*shooter))].push_back(frame);
            looks.push_back(game.LastLook());
            // Timed straight after the game's frame, so both medians come from the same stretch of
            // time and the same load on the machine.
            floors.push_back(least.Draw());
            if (step % kStepsBetweenCounts == 0) {
                // Counted after the frame's cost has been taken, so the counting does not slow the
                // figures. Every sixth step is looked at, and the greatest values are kept.
                const engine::FrameStats counted = engine::MeasureFrame();
                drawCalls = std::max(drawCalls, counted.drawCalls);
                triangles = std::max(triangles, counted.triangles);
            }
        }
    }

    // Percentile needs at least one cost, so a level without counted frames ends here with a
    // message of its own.
    if (floors.empty()) throw std::runtime_error("no frame of the level itself");
    const double floor = Percentile(floors, 50).wall;
    const std::string where = fmt::format("level {}, {}x{}, {}", level, size.width, size.height, DriverName());
    std::vector<Cost> all;
    for (std::size_t view = 0; view < frames.size(); ++view) {
        all.insert(all.end(), frames[view].begin(), frames[view].end());
        // Each of the three views must have been seen, or the run fails instead of leaving one out
        // of the report.
        if (frames[view].empty()) throw std::runtime_error(fmt::format("no frame {}", kViewNames[view]));
        const Cost median = Percentile(frames[view], 50);
        // A median of 12.5 ms is 1000 / 12.5 = 80 frames a second and meets the target; 20 ms is
        // 50 and misses it. With a floor of 2.5 ms, the 12.5 ms are 5.0 floors.
        AtLeast(fmt::format("Frames a second {}", kViewNames[view]), 1000 / median.wall, kFramesASecond, "",
                fmt::format("median {:.1f} ms, {:.1f} floors, CPU {:.1f}, all threads {:.1f}; {} frames", median.wall,
                            median.wall / floor, median.cpu, median.allThreads, frames[view].size()));
    }
    // Taken over all frames together, so a view counts by how many frames it had.
    const Cost median = Percentile(all, 50);
    AtLeast("Frames a second over the level", 1000 / median.wall, kFramesASecond, "",
            fmt::format("median {:.1f} floors, 99th percentile {:.1f} ms; the floor {:.2f} ms; {}", median.wall / floor,
                        Percentile(all, 99).wall, floor, where));
    fmt::print("The world drawn {}\n", Looks(looks));
    for (std::size_t what = 0; what < kStartNames.size(); ++what) {
        // A kind of start that never came keeps a cost of 0, which the note shows as "0 starts".
        AtMost(fmt::format("Slowest step as {} starts", kStartNames[what]), slowestStart[what], kStepMilliseconds,
               fmt::format("{} starts", starts[what]));
    }
    AtMost("Draw calls of a frame", drawCalls, 100, "");
    AtMost("Triangles of a frame", triangles, 30'000, "");
    const bool usualSize = size.width == Size{}.width && size.height == Size{}.height;
    // VmHWM is the highest resident memory since the process began, so loading is included. The
    // default size has the tighter limit.
    AtMost("Memory while drawing it, at its highest", Megabytes("VmHWM"), usualSize ? 200 : 300, "MB");
}

}  // namespace bench
