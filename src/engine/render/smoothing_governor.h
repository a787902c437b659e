#pragma once

#include <array>
#include <vector>

#include "engine/render/smoothing.h"

namespace engine {

/// Decides how a software driver draws the world, by what whole frames cost now: its steps, its drawing and its
/// presenting, measured look by look as the game runs. It gives the sharpest look whose frames fit their time: the
/// world at full size, smoothed and then unsmoothed, before any smaller world, since a stretched world softens every
/// texture where unsmoothed edges only show their steps. A look that saves less than a tenth of what the next sharper
/// one still in use costs is skipped: it would soften the picture for almost nothing. It judges the median of many
/// frames, so a single slow one changes nothing. When frames no longer fit, it steps down at once to the sharpest
/// look that fits, by what each look has cost since the last change, first drawing a few frames of each look below
/// whose cost it has not measured since. While it is below the best look, one frame in many is drawn with the next
/// better look, to learn what that costs now, and it steps back up once such frames fit with room to spare, or at once
/// where the look in use saves less than a tenth of them. The first such trials after a step down are of the look
/// drawn before it, which comes back as soon as its frames fit: so a moment of slow frames, as when a level is loaded
/// again, does not leave the world softer than fits. Each time it steps down soon after it stepped up, it waits twice
/// as long before it tries again, unless the frames that made it step down were far slower than a frame's time. Each
/// change is logged with its reason.
class SmoothingGovernor {
public:
    /// The looks that it chooses among, sharpest first; a frame takes the first while nothing has been measured.
    static constexpr std::array kLooks{WorldLook{true, 1}, WorldLook{false, 1}, WorldLook{true, 0.75f},
                                       WorldLook{true, 0.5f}, WorldLook{false, 0.5f}};
    static constexpr WorldLook kBest = kLooks.front();

    /// How to draw the world in the next frame.
    WorldLook Next() const;
    /// What a whole frame took that was drawn with `look`, and the time that a frame has.
    void Record(float milliseconds, WorldLook look, float budgetMilliseconds);

private:
    /// What frames of one look took lately.
    struct Known {
        float milliseconds = 0;
        /// When that was measured; none yet while negative.
        int frame = -1;
    };

    /// The nearest look above the one in use that is not skipped, by what each has cost.
    int Better() const;
    bool Fresh(int look) const;
    /// Judges frames of the look in use.
    void JudgeCurrent(float budgetMilliseconds);
    /// Judges frames of the better look.
    void JudgeTrials(float budgetMilliseconds);
    /// Finds the sharpest look below the one in use that fits, measuring first each one whose cost is not fresh.
    void StepDown(float budgetMilliseconds);
    void Note(int look, std::vector<float>& frames);
    void Change(int to, float budgetMilliseconds);

    std::array<Known, kLooks.size()> known{};
    std::vector<float> current;
    std::vector<float> trials;
    std::vector<float> measured;
    /// Into the list of looks, sharpest first.
    int level = 0;
    /// The look drawn to learn its cost before a step down, if any.
    int measuring = -1;
    /// The look drawn before the last step down, until it is tried again, if any.
    int before = -1;
    int frame = 0;
    int changed = 0;
    int lastRise = -(1 << 20);
    /// Rounds of trials to judge before the look may rise.
    int rounds = 1;
};

}  // namespace engine
