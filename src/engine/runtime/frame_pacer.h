#pragma once

namespace engine {

/// Turns the passing of real time into whole steps, and says when a picture is due.
class FramePacer {
public:
    /// Beyond this a slow machine lets the game run slow.
    static constexpr int kMaxStepsPerFrame = 5;

    /// The steps that have become due during `seconds`.
    int StepsFor(double seconds);
    /// Whether to draw after `steps` more steps, at no more than `frameRate` pictures a second (0: no cap).
    bool DrawAfter(int steps, int frameRate);
    /// How long there is nothing to do.
    double SecondsToNextStep() const;

private:
    double stepsOwed = 0;
    double picturesOwed = 1;
};

}  // namespace engine
