#pragma once

namespace engine {

/// The scene's share of a step, for the loop to call in this order. Each update phase first runs the start hooks that
/// are due. Whatever game code throws in here is logged, and the step goes on.
class World {
public:
    /// Puts finished scene loads in place. Follows `Time::BeginStep`.
    static void AdvanceLoads();
    /// Once for each `Time::NextPhysicsStep`, before the simulation.
    static void RunPhysicsUpdates();
    static void RunUpdates();
    /// Routines, then components' delayed calls.
    static void RunRoutinesAndTimers();
    static void RunLateUpdates();
    static void RunEndOfFrame();
    static void RunDestruction();

    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendQuit();

    /// Objects in scenes, active or not; templates do not count.
    static int ObjectCount();
    /// Destroys every object of every scene, also those that survive loads. Call it before the process ends.
    static void Clear();
};

}  // namespace engine
