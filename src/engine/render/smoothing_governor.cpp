#include "engine/render/smoothing_governor.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr auto& kLooks = SmoothingGovernor::kLooks;
constexpr int kCheapest = static_cast<int>(kLooks.size()) - 1;

/// A better look comes back only if it leaves this share of a frame's time free, so that it does not go again at once.
constexpr float kRoomToSpare = 0.2f;
/// A look that saves less than this share of what the next sharper one costs is not worth its softness.
constexpr float kLeastSaving = 0.1f;
constexpr std::size_t kFramesJudged = 45;
/// Frames drawn with a look whose cost is not known, before a step down.
constexpr std::size_t kFramesMeasured = 7;
/// What a look cost counts for so many frames.
constexpr int kFreshFrames = 60 * 10;
/// While below the best look, one frame in so many is drawn with the next better look.
constexpr int kTrialEvery = 30;
constexpr std::size_t kTrialsJudged = 9;
/// A step down within so many frames of a step up doubles the wait, up to so many times, unless the frames that
/// made it cost more than this many times a frame's time: those were the machine's moment (a level loading, another
/// program), not what the look costs.
constexpr int kSettledFrames = 60 * 30;
constexpr float kMomentFrames = 1.5f;
constexpr int kMostTrialRounds = 8;

float Median(std::vector<float>& frames) {
    const auto middle = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2);
    std::ranges::nth_element(frames, middle);
    const float median = *middle;
    frames.clear();
    return median;
}

bool SavesEnough(float cheaper, float dearer) {
    return cheaper <= dearer * (1 - kLeastSaving);
}

std::string Describe(WorldLook look) {
    const std::string size = look.scale == 1 ? "at full size" : fmt::format("at {:.0f} %", look.scale * 100);
    return fmt::format("{} with {}", size, look.smooth ? "smoothed edges" : "its edges unsmoothed");
}

/// Two figures in milliseconds, with as few decimals as tell them apart, so that "more than" never joins equals.
std::pair<std::string, std::string> Apart(float a, float b) {
    int decimals = 1;
    while (decimals < 3 && fmt::format("{:.{}f}", a, decimals) == fmt::format("{:.{}f}", b, decimals)) ++decimals;
    return {fmt::format("{:.{}f}", a, decimals), fmt::format("{:.{}f}", b, decimals)};
}

}  // namespace

WorldLook SmoothingGovernor::Next() const {
    if (measuring >= 0) return kLooks[measuring];
    const bool trial = level > 0 && frame % kTrialEvery == 0;
    return kLooks[trial ? Better() : level];
}

void SmoothingGovernor::Record(float milliseconds, WorldLook look, float budgetMilliseconds) {
    ++frame;
    if (measuring >= 0) {
        if (look != kLooks[measuring]) return;
        measured.push_back(milliseconds);
        if (measured.size() < kFramesMeasured) return;
        Note(std::exchange(measuring, -1), measured);
        StepDown(budgetMilliseconds);
    } else if (look == kLooks[level]) {
        current.push_back(milliseconds);
        if (current.size() >= kFramesJudged) JudgeCurrent(budgetMilliseconds);
    } else if (level > 0 && look == kLooks[Better()]) {
        trials.push_back(milliseconds);
        if (trials.size() >= kTrialsJudged * rounds) JudgeTrials(budgetMilliseconds);
    }
}

int SmoothingGovernor::Better() const {
    // The look that was drawn before the last step down is tried first, so that after a moment of slow frames the
    // world comes straight back to it.
    if (before >= 0 && before < level) return before;
    // The looks above that are kept, each saving enough over the one before it that is kept; unknown ones count.
    int kept = 0;
    for (int look = 1; look < level; ++look) {
        if (known[look].frame < 0 || known[kept].frame < 0 ||
            SavesEnough(known[look].milliseconds, known[kept].milliseconds)) {
            kept = look;
        }
    }
    return kept;
}

bool SmoothingGovernor::Fresh(int look) const {
    // What a look cost before the last change is not trusted: the change came of costs that changed.
    return known[look].frame >= changed && frame - known[look].frame <= kFreshFrames;
}

void SmoothingGovernor::Note(int look, std::vector<float>& frames) {
    known[look] = {Median(frames), frame};
}

void SmoothingGovernor::JudgeCurrent(float budgetMilliseconds) {
    Note(level, current);
    if (known[level].milliseconds > budgetMilliseconds) StepDown(budgetMilliseconds);
}

void SmoothingGovernor::StepDown(float budgetMilliseconds) {
    int kept = level;
    for (int look = level + 1; look <= kCheapest; ++look) {
        if (!Fresh(look)) {
            measuring = look;
            return;
        }
        if (!SavesEnough(known[look].milliseconds, known[kept].milliseconds)) continue;
        kept = look;
        if (known[look].milliseconds <= budgetMilliseconds) break;
    }
    if (kept != level) Change(kept, budgetMilliseconds);
}

void SmoothingGovernor::JudgeTrials(float budgetMilliseconds) {
    const int better = Better();
    Note(better, trials);
    const float cost = known[better].milliseconds;
    // The look drawn before the last step down comes back once it fits again; one that was not needs room to spare.
    if (better == before) {
        before = -1;
        if (cost <= budgetMilliseconds) {
            lastRise = frame;
            Change(better, budgetMilliseconds);
        }
        return;
    }
    // The look in use stays below only while it saves enough to be worth its softness.
    const bool worthIt = !Fresh(level) || SavesEnough(known[level].milliseconds, cost);
    if (worthIt && cost > budgetMilliseconds * (1 - kRoomToSpare)) return;
    lastRise = frame;
    Change(better, budgetMilliseconds);
}

void SmoothingGovernor::Change(int to, float budgetMilliseconds) {
    const int from = std::exchange(level, to);
    changed = frame;
    current.clear();
    trials.clear();
    const float cost = known[to].milliseconds;
    if (to > from) {
        const bool settled = frame - lastRise >= kSettledFrames;
        const bool moment = known[from].milliseconds > budgetMilliseconds * kMomentFrames;
        rounds = settled || moment ? 1 : std::min(rounds * 2, kMostTrialRounds);
        if (before < 0) before = from;
        const auto [took, budget] = Apart(known[from].milliseconds, budgetMilliseconds);
        Log::Info("The world is now drawn {}, where a frame takes {:.1f} ms: drawn {}, it took {}, more than {}",
                  Describe(kLooks[to]), cost, Describe(kLooks[from]), took, budget);
        return;
    }
    if (to <= before) before = -1;
    if (cost <= budgetMilliseconds * (1 - kRoomToSpare) || SavesEnough(known[from].milliseconds, cost)) {
        const float within = cost <= budgetMilliseconds * (1 - kRoomToSpare) ? budgetMilliseconds * (1 - kRoomToSpare)
                                                                             : budgetMilliseconds;
        const auto [takes, limit] = Apart(cost, within);
        Log::Info("The world is drawn {} again: such a frame takes {} ms now, within {}", Describe(kLooks[to]), takes,
                  limit);
    } else {
        Log::Info(
            "The world is drawn {} again: such a frame takes {:.1f} ms now, and one drawn {} saves less than a "
            "tenth of that",
            Describe(kLooks[to]), cost, Describe(kLooks[from]));
    }
}

}  // namespace engine
