/*
 * Measures what battles cost without drawing them. MeasureBattles fights each stage once, collects
 * its figures in a StageFigures, and goes on to a hundred battles to see whether memory grows;
 * PrintWorst then holds the worst stage against each target. MeasureCrowds rewrites the first
 * stage into a single room and compares a small crowd with a large one. That change stays in the
 * shared game data, so the two belong in separate processes.
 */
#include <fmt/core.h>

#include <algorithm>

#include "bench/benchmarks.h"
#include "bench/game.h"
#include "combat/battle/practice_shoot_view.h"
#include "data/data_service.h"
#include "data/records/Stages.pb.h"
#include "engine/render/frame_builder.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/targets/target_manager.h"

namespace bench {
namespace {

/// The greatest of some figure, and where it was met.
struct Peak {
    void Note(double candidate, Place here) {
        // On a tie the earlier place stays. A figure that never rises above 0 leaves the default
        // place, stage 0.
        if (candidate > figure) *this = {candidate, here};
    }
    // The game runs 60 steps a second, so step 90 reads as 1.5 s.
    std::string Where() const { return fmt::format("stage {} at {:.1f} s", place.stage, place.step / 60.0); }

    double figure = 0;
    Place place;
};

// The median and 99th percentile cover the steps spent fighting, so that quiet moments do not
// flatter them. The other figures take in the whole battle.
struct StageFigures {
    Cost median, p99, slowest;
    Peak slowestCpu, drawCalls, triangles;
};

StageFigures PlayStage(Game& game, int stage) {
    /// Counting a frame costs more than a step.
    constexpr int kStepsBetweenCounts = 6;
    StageFigures figures;
    std::vector<Cost> all, fighting;
    game.Enter(stage);
    game.Fight([&](const Game::Moment& moment) {
        all.push_back(moment.cost);
        if (moment.fighting) fighting.push_back(moment.cost);
        figures.slowestCpu.Note(moment.cost.cpu, {stage, moment.step});
        if (moment.step % kStepsBetweenCounts == 0) {
            // The cost of this step was taken before the callback ran, so counting does not weigh
            // on it.
            const engine::FrameStats frame = engine::MeasureFrame();
            figures.drawCalls.Note(frame.drawCalls, {stage, moment.step});
            figures.triangles.Note(frame.triangles, {stage, moment.step});
        }
        // True lets the fight go on to its end.
        return true;
    });
    figures.median = Percentile(fighting, 50);
    figures.p99 = Percentile(fighting, 99);
    // The 100th percentile is the greatest cost.
    figures.slowest = Percentile(all, 100);
    return figures;
}

// Needs at least one stage, and needs them in playing order, since a stage's number is worked out
// from its position.
void PrintWorst(const std::vector<StageFigures>& stages) {
    const auto cost = [&](std::string_view what, Cost StageFigures::*figure, double target) {
        // The worst stage is chosen by wall clock time, whichever figure is compared.
        const auto worst =
            std::ranges::max_element(stages, {}, [&](const auto& stage) { return (stage.*figure).wall; });
        AtMost(what, (*worst).*figure, target, fmt::format("stage {}", worst - stages.begin() + 1));
    };
    const auto peak = [&](std::string_view what, Peak StageFigures::*figure, double target, std::string_view unit) {
        const Peak worst =
            std::ranges::max(stages, {}, [&](const auto& stage) { return (stage.*figure).figure; }).*figure;
        AtMost(what, worst.figure, target, unit, worst.Where());
    };
    cost("Step of the dearest stage, median", &StageFigures::median, 0.3);
    cost("Step of the dearest stage, 99th percentile", &StageFigures::p99, 2);
    cost("Slowest step of any battle", &StageFigures::slowest, 16);
    peak("Slowest step of any battle, by CPU time", &StageFigures::slowestCpu, 16, "ms");
    peak("Draw calls of a frame", &StageFigures::drawCalls, 100, "");
    peak("Triangles of a frame", &StageFigures::triangles, 30'000, "");
}

/// The mean step of a room that holds so many walking and striking monsters.
Cost CostOfCrowd(Game& game, int monsters) {
    constexpr int kSteps = 900;
    std::string wave = "1011";
    // One entry for each monster: three of them give 1011;1011;1011.
    for (int i = 1; i < monsters; ++i) wave += ";1011";
    kestrix::data::StageData& stage = kestrix::DataService::Instance().stageDatas().At(1);
    // With one common room and no others, the whole wave meets the player at once.
    stage.set_commonroomcount(1);
    stage.set_awardroomcount(0);
    stage.set_bossroomcount(0);
    stage.set_assignenemys(wave);
    stage.clear_buildidcomplex();

    game.Enter(1);
    Cost total;
    for (int step = 0; step < kSteps; ++step) {
        // Healing before each step keeps the monsters' blows from ending the battle before all 900
        // steps are measured.
        Game::Heal();
        total = total + game.Step();
    }
    const ShootMediator& battle = *ShootMediator::Current();
    // Had some monsters fallen or never appeared, the mean would belong to a smaller crowd, so the
    // figure is refused.
    if (battle.practiceView->targetMgr->GetRemainEnemys(battle.CurPlayer->curRound) != monsters) {
        throw std::runtime_error("the crowd is not complete");
    }
    game.Rush();
    return {total.wall / kSteps, total.cpu / kSteps};
}

}  // namespace

Fights MeasureBattles() {
    constexpr int kEarlyBattle = 10, kLastBattle = 100;
    Game game;
    const int stageCount = kestrix::DataService::Instance().stageDatas().size();
    std::vector<StageFigures> stages;
    double early = 0, allSeen = 0;
    for (int battle = 1; battle <= kLastBattle; ++battle) {
        if (battle <= stageCount) {
            stages.push_back(PlayStage(game, battle));
        } else {
            // Starts over after the last stage: with 30 stages, battle 31 is stage 1 and battle 60
            // is stage 30.
            game.Enter((battle - 1) % stageCount + 1);
            game.Rush();
        }
        if (battle == kEarlyBattle) early = Megabytes("VmRSS");
        // Taken once, right after the last new stage. The growth below divides by it, so the
        // number of stages must lie between 1 and 100.
        if (battle == stageCount) allSeen = Megabytes("VmRSS");
    }
    const double late = Megabytes("VmRSS");

    // Has to come before the sort below, which would break the link between position and stage
    // number.
    PrintWorst(stages);
    // VmHWM is the highest resident memory of the process so far, where VmRSS is the present one.
    AtMost("Memory without drawing, at its highest", Megabytes("VmHWM"), 100, "MB");
    // The first battle of each stage loads what it shows, and that stays for the next: what grows after every stage has
    // been played is what a battle leaves behind.
    AtMost("Growth once every stage is played, to the 100th", (late / allSeen - 1) * 100, 3, "%",
           fmt::format("{:.1f} to {:.1f} MB; {:.1f} at the 10th battle", allSeen, late, early));

    std::ranges::sort(stages, {}, [](const StageFigures& stage) { return stage.triangles.figure; });
    // Sorted upwards, the last stage has the busiest frame, and the one at half the count ranks in
    // the middle: index 15 of 30.
    return {stages.back().triangles.place, stages[stages.size() / 2].triangles.place};
}

void MeasureCrowds() {
    Game game;
    const Cost few = CostOfCrowd(game, 5), many = CostOfCrowd(game, 100);
    // The crowd is 20 times as large, so a limit of 20 demands that the cost grow no faster than
    // the number of monsters.
    AtMost("Step with 100 monsters against one with 5", many.cpu / few.cpu, 20, "x",
           fmt::format("CPU {:.3f} and {:.3f} ms", many.cpu, few.cpu));
}

}  // namespace bench
