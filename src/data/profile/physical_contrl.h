#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Stamina: a lost battle costs a point, and one comes back every half hour, up to the standard. The component runs
/// the refill, and lives on the object "Global". Only the time stamp outlasts the run.
class PhysicalContrl : public engine::Component {
public:
    /// Seconds a point.
    static constexpr int intervals = 1800;

    static inline int physicalVaule = 0;
    /// When the running interval began, on the clock of `GetCurrentTimeUnix`.
    static inline int preTimeStamp = 0;

    /// For a lost battle. At full stamina it begins the interval; it never goes below 0.
    static void SpendPoint();
    /// For a watched advertisement.
    static void Refill();

    /// Every step: the stamina, the time to the next point as "29:59", and whether that is to be shown.
    engine::Event<int, const std::string&, bool> OnChange;

    void Start() override { Init(); }
    void Update() override;

private:
    void Init();
    void SetPhysicalVaule();
    engine::Routine CountDown(int seconds);

    std::string countDown_text;
    bool isShow = false;
    bool isCountDown = false;
};
