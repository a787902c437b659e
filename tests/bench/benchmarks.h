#pragma once

#include <string>

/// Each prints its figures, and needs a process of its own, because the game keeps much static state.
namespace bench {

/// A place in a stage as `Game` plays it.
struct Place {
    int stage = 0;
    int step = 0;
};

struct Fights {
    /// Where a frame has the most triangles.
    Place busiest;
    /// The same of the stage that ranks in the middle.
    Place typical;
};

// scene_bench.cpp
void MeasureScene();

// program_bench.cpp
/// `spawned` is the wall clock of `Clocks` just before the process was started. Gives the milliseconds since.
double StartUntilConfigRead(double spawned, const std::string& dataFolder, bool draws);
void MeasureInstalledSize();

// battle_bench.cpp
/// Plays every stage, and then more until that is a hundred battles, without drawing.
Fights MeasureBattles();
void MeasureCrowds();
/// Draws the seconds around that place.
void MeasureDrawing(const char* name, Place place, double framesPerSecond);

}  // namespace bench
