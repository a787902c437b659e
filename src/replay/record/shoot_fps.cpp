#include "replay/record/shoot_fps.h"

#include "engine/core/time.h"
#include "framework/singleton.h"

namespace QV::Record {

ShootFps& ShootFps::Instance() {
    return Singleton<ShootFps>::Instance();
}

void ShootFps::Start() {
    inited = true;
    m_FpsNextPeriod = engine::Time::PreciseRealNow() + fpsMeasurePeriod;
    allFps.clear();
    m_FpsAccumulator = 0;
    m_CurrentFps = 0;
    measured = false;
}

void ShootFps::Update() {
    if (!inited) return;
    ++m_FpsAccumulator;
    // A frame that lands on the period's end closes it, as the engine's own waits count.
    if (engine::Time::PreciseRealNow() + engine::Time::kTolerance >= m_FpsNextPeriod) {
        m_CurrentFps = static_cast<int>(static_cast<float>(m_FpsAccumulator) / fpsMeasurePeriod);
        m_FpsAccumulator = 0;
        m_FpsNextPeriod += fpsMeasurePeriod;
        measured = true;
    }
    // Before the first period has closed there is no rate to sample, and a zero would pull the mean down.
    if (measured) allFps.push_back(m_CurrentFps);
}

int ShootFps::End() {
    if (!inited) return 0;
    inited = false;
    if (allFps.empty()) return 0;
    double sum = 0;
    for (const int fps : allFps) sum += fps;
    return static_cast<int>(sum / static_cast<double>(allFps.size()) + 0.5);
}

}  // namespace QV::Record
