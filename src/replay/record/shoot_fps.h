#pragma once

#include <vector>

namespace QV::Record {

/// The average frame rate of a recorded match, counted on the real clock in periods of half a second.
class ShootFps {
public:
    static ShootFps& Instance();

    static constexpr float fpsMeasurePeriod = 0.5f;

    void Start();
    /// Once a frame while started: once the first period has closed, the rate of the last closed period is sampled
    /// every time.
    void Update();
    /// The rounded mean of the samples, and stops; 0 when it was not started or nothing was sampled.
    int End();

private:
    std::vector<int> allFps;
    int m_FpsAccumulator = 0;
    double m_FpsNextPeriod = 0;
    int m_CurrentFps = 0;
    bool inited = false;
    bool measured = false;
};

}  // namespace QV::Record
