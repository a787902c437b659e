/*
 * Takes readings of three clocks, picks percentiles out of many such readings, and prints figures
 * in fixed columns beside their targets. AtMost and AtLeast compare the figure themselves and hand
 * Print the verdict; the AtMost that takes a Cost judges the wall time alone and puts the CPU time
 * in the note.
 */
#include "bench/figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

#include "engine/platform/files.h"

namespace bench {
namespace {

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

std::string Rounded(double figure) {
    // Three significant digits would turn 1234.6 into 1.23e+03, so from 100 up the figure is
    // printed as a whole number, here 1235.
    return figure >= 100 ? fmt::format("{:.0f}", figure) : fmt::format("{:.3g}", figure);
}

void Print(std::string_view what, double figure, std::string_view unit, const std::string& target, bool met,
           std::string_view note) {
    fmt::print("{:<46}{:>8} {:<7}{:<16}{:<8}{}\n", what, Rounded(figure), unit, target, met ? "ok" : "MISSED", note);
    std::fflush(stdout);
}

}  // namespace

Cost Clocks() {
    return {Read(CLOCK_MONOTONIC), Read(CLOCK_THREAD_CPUTIME_ID), Read(CLOCK_PROCESS_CPUTIME_ID)};
}

Cost Percentile(std::vector<Cost> costs, int percent) {
    // With 301 costs, 50 gives 301 * 50 / 100 = 150, the middle one. 100 gives 301, one past the
    // end, hence the limit of 300.
    const std::size_t rank = std::min(costs.size() * percent / 100, costs.size() - 1);
    const auto of = [&](double Cost::*clock) {
        // Each clock sorts the list anew, so the three results may come from three different
        // samples.
        std::ranges::sort(costs, {}, clock);
        return costs.at(rank).*clock;
    };
    return {of(&Cost::wall), of(&Cost::cpu), of(&Cost::allThreads)};
}

void AtMost(std::string_view what, double figure, double target, std::string_view unit, std::string_view note) {
    Print(what, figure, unit, "at most " + Rounded(target), figure <= target, note);
}

void AtLeast(std::string_view what, double figure, double target, std::string_view unit, std::string_view note) {
    Print(what, figure, unit, "at least " + Rounded(target), figure >= target, note);
}

void AtMost(std::string_view what, Cost cost, double milliseconds, std::string_view note) {
    AtMost(what, cost.wall, milliseconds, "ms",
           fmt::format("CPU {}{}{}", Rounded(cost.cpu), note.empty() ? "" : "; ", note));
}

void Tell(std::string_view what, double figure, std::string_view unit, std::string_view note) {
    fmt::print("{:<46}{:>8} {:<7}{:<24}{}\n", what, Rounded(figure), unit, "", note);
    std::fflush(stdout);
}

double Megabytes(std::string_view name) {
    const std::string status = engine::Files::Read("/proc/self/status").value();
    // For "VmHWM:  204800 kB" the 1 skips the colon, stod passes the blanks and stops before the
    // unit, and the result is 200.
    return std::stod(status.substr(status.find(name) + name.size() + 1)) / 1024;
}

}  // namespace bench
