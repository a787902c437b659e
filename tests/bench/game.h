#pragma once

#include <functional>
#include <optional>

#include "bench/benchmarks.h"
#include "bench/figures.h"
#include "engine/render/smoothing.h"
#include "engine/runtime/runtime.h"
#include "support/temp_folder.h"

namespace bench {

/// The engine on a data folder of its own, with a fixed seed and date. One to a process.
class Engine {
public:
    /// If it draws, it does so off screen.
    explicit Engine(bool draws = false, Size size = {});
    ~Engine();

    /// Waits for background work first, which does not count.
    Cost Step();
    /// Until the driver has finished.
    Cost Draw(engine::Smoothing smoothing = engine::Smoothing::IfAffordable);
    /// What the whole frame took that was drawn last, so that the next is drawn as the game would.
    void FrameTook(double milliseconds);
    /// How the world of the last frame was drawn.
    engine::WorldLook LastLook() const;
    /// Writes the present state as a PNG file.
    void Picture(const std::string& path, engine::Smoothing smoothing);
    void Picture(const std::string& path, engine::WorldLook look);

private:
    support::TempFolder dataFolder;
    std::optional<engine::Runtime> runtime;
};

/// The whole game, past its start.
class Game : public Engine {
public:
    struct Moment {
        /// Since the loading screen went.
        int step = 0;
        Cost cost;
        /// Whether a monster is in the room.
        bool fighting = false;
    };

    explicit Game(bool draws = false, Size size = {});

    /// Goes through the loading screen, with the gun that a player has by then. A stage always begins alike. A
    /// number that is no combat stage names a target-practice level, which brings its own gun.
    void Enter(int stage);
    static bool IsPracticeLevel(int stage);
    /// Has the bot play to the end, or until `watch` answers false. It cannot lose, and a monster that outlasts
    /// its fire for too long falls by itself.
    void Fight(const std::function<bool(const Moment&)>& watch);
    /// Ends the battle quickly: no monster lasts a second.
    void Rush();
    /// Keeps the player alive.
    static void Heal();

private:
    void StepUntil(const std::function<bool()>& condition);

    bool draws;
    int longestMonsterLife;
};

}  // namespace bench
