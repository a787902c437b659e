#pragma once

namespace engine {

/// Held while another thread works on something that the game will hear of. The driver waits for all of
/// it between steps, so that a result always arrives in the same step. Take it before handing the work
/// over, and let it go after the result is queued.
class BackgroundWork {
public:
    BackgroundWork();
    BackgroundWork(const BackgroundWork&) : BackgroundWork() {}
    BackgroundWork& operator=(const BackgroundWork&) = default;
    ~BackgroundWork();

    static void AwaitAll();
};

}  // namespace engine
