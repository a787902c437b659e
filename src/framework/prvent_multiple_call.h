#pragma once

#include <utility>

/// Lets one level start run at a time, until the battle's view has begun loading or the load has failed.
class PrventMultipleCall {
public:
    /// True when a start is under way, and the caller must not begin another. Otherwise the caller's is now.
    static bool entry() { return std::exchange(_status, RunningStatus::Running) == RunningStatus::Running; }
    static void reset() { _status = RunningStatus::NotEntry; }

private:
    enum class RunningStatus { NotEntry, Running };
    static inline RunningStatus _status = RunningStatus::NotEntry;
};
