#pragma once

#include <map>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"

namespace drive {

using Json = nlohmann::ordered_json;

/// The game under a script's control: steps that repeat exactly, and what they cost.
class Session {
public:
    /// `renders` needs a window.
    Session(const engine::Runtime::Options& options, bool renders);
    ~Session();

    /// Each step waits for background work, and is drawn if the session renders. Stops early when the game quits.
    void Step(int steps);

    /// The errors logged since the process started, but for those that a script said it expects.
    int UnexpectedErrors() const;
    /// An error line that the script's play is allowed to provoke: one that the game logs on a player's ordinary
    /// path. It is counted apart, in "expectedErrors", and no longer in "errors".
    void ExpectError(std::string text);

    Json State() const;
    /// The figures since the last call. Without a window there are no drawing times, and draw calls and triangles
    /// are counted only from the first call on.
    Json TakeStats();

    engine::Runtime& Engine() { return runtime; }

    /// How `shot` draws the world: at full size with smoothed edges, unless told to draw it as a slow machine may.
    engine::WorldLook shotLook;

private:
    struct Costs {
        std::vector<double> stepMs;
        std::vector<double> drawMs;
        int drawCalls = 0;
        int triangles = 0;
    };

    void Draw();

    engine::Runtime runtime;
    bool renders;
    int listener = 0;
    mutable std::mutex expectedLock;
    /// Each expected line, with the number of times it was logged.
    std::map<std::string, int, std::less<>> expected;
    bool statsWanted = false;
    Costs costs;
};

}  // namespace drive
