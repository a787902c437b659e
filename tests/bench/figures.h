#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bench {

/// Milliseconds.
struct Cost {
    double wall = 0;
    /// The calling thread's own time, which other programs on the machine hardly change.
    double cpu = 0;
    /// That of all the process's threads, the driver's among them.
    double allThreads = 0;

    friend Cost operator+(Cost a, Cost b) { return {a.wall + b.wall, a.cpu + b.cpu, a.allThreads + b.allThreads}; }
    friend Cost operator-(Cost a, Cost b) { return {a.wall - b.wall, a.cpu - b.cpu, a.allThreads - b.allThreads}; }
};

/// All clocks now. The wall clock is the same in every process.
Cost Clocks();

Cost CostOf(auto&& work) {
    const Cost start = Clocks();
    work();
    return Clocks() - start;
}

/// Of each clock by itself. 100 is the greatest.
Cost Percentile(std::vector<Cost> costs, int percent);

/// Each prints a line: the figure, its target, whether that is met, and a note.
void AtMost(std::string_view what, double figure, double target, std::string_view unit, std::string_view note = {});
void AtLeast(std::string_view what, double figure, double target, std::string_view unit, std::string_view note = {});
void AtMost(std::string_view what, Cost cost, double milliseconds, std::string_view note = {});
/// A figure that has no target of its own.
void Tell(std::string_view what, double figure, std::string_view unit, std::string_view note = {});

/// A line of /proc/self/status, such as "VmRSS".
double Megabytes(std::string_view name);

}  // namespace bench
