/*
 * Counts stamina from a stored time stamp, so points also come back while the game is closed.
 * `Init` adds the points earned since the stamp, and `Update` then keeps a countdown routine
 * running while stamina is below the standard. Changes made through `SetStamina` are passed to
 * `Player`, which saves them.
 */
#include "data/profile/physical_contrl.h"

#include <algorithm>
#include <cstdint>

#include "data/profile/player.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "framework/global.h"
#include "framework/util/utils.h"

namespace {

using engine::Preferences;
using QV::Util::Utils::GetCurrentTimeUnix;

bool IsFull() {
    return PhysicalContrl::physicalVaule >= Global::physicalStandard;
}

void BeginInterval() {
    PhysicalContrl::preTimeStamp = GetCurrentTimeUnix();
    Preferences::SetInt(Global::timeStampChange, PhysicalContrl::preTimeStamp);
}

/// 0 when the clock has been set back.
std::int64_t SecondsSinceStamp() {
    return std::max<std::int64_t>(std::int64_t{GetCurrentTimeUnix()} - PhysicalContrl::preTimeStamp, 0);
}

void SetStamina(int points) {
    PhysicalContrl::physicalVaule = std::clamp(points, 0, Global::physicalStandard);
    Player::instance().SetHp(PhysicalContrl::physicalVaule);
}

}  // namespace

void PhysicalContrl::SpendPoint() {
    // At full stamina no interval is running and the stamp is old; below it, the running interval
    // goes on, so a second loss does not delay the next point.
    if (IsFull()) BeginInterval();
    SetStamina(physicalVaule - 1);
}

void PhysicalContrl::Refill() {
    SetStamina(Global::physicalStandard);
    BeginInterval();
}

void PhysicalContrl::Init() {
    if (!Preferences::HasKey(Global::timeStampChange)) BeginInterval();
    preTimeStamp = Preferences::GetInt(Global::timeStampChange);

    // With 3 points stored and 4000 seconds gone, 4000 / 1800 adds 2 and gives 5, if the standard
    // allows it.
    physicalVaule = std::clamp(Player::instance().hp(), 0, Global::physicalStandard) +
                    static_cast<int>(SecondsSinceStamp() / intervals);
    if (IsFull()) Refill();
    isShow = !IsFull();
}

void PhysicalContrl::Update() {
    // Set before `SetPhysicalVaule`, which reads it to decide whether a countdown is needed.
    isShow = !IsFull();
    SetPhysicalVaule();
    OnChange(physicalVaule, countDown_text, isShow);
}

void PhysicalContrl::SetPhysicalVaule() {
    if (isCountDown || !isShow) return;
    // The part of an interval already gone is taken off: after 4000 seconds 400 have run, so 1400
    // remain, shown as "23:20".
    StartRoutine(CountDown(intervals - static_cast<int>(SecondsSinceStamp() % intervals)));
}

engine::Routine PhysicalContrl::CountDown(int seconds) {
    isCountDown = true;
    do {
        // A refill during the wait ends the countdown early; the point added below is then clamped
        // away.
        for (; seconds > 0 && !IsFull(); --seconds) {
            countDown_text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
            co_await engine::Seconds(1);
        }
        SetStamina(physicalVaule + 1);
        BeginInterval();
        seconds = intervals;
    } while (!IsFull());
    isShow = false;
    isCountDown = false;
}
