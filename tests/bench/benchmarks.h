#pragma once

#include <string>
#include <vector>

#include "bench/figures.h"
#include "engine/render/smoothing.h"

/// Each prints its figures, and needs a process of its own, because the game keeps much static state.
namespace bench {

/// Of the picture, in pixels.
struct Size {
    int width = 540;
    int height = 960;
};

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

// floor_bench.cpp
/// The least frame that fills the screen: a clear and one textured quad with the depth test, drawn to its end. Every
/// frame figure is also given as a multiple of it, which means the same on any machine.
class Floor {
public:
    /// Makes what it draws with in the current context, whose window has that size.
    explicit Floor(Size size);
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    ~Floor();

    /// Draws one such frame into the window, after what was drawn before it is done, and gives what it took.
    /// Drawn among the game's own frames, it weighs the machine as they find it.
    Cost Draw() const;

private:
    Size size;
    unsigned program = 0;
    unsigned texture = 0;
    unsigned vertices = 0;
};

/// The median milliseconds of many floors, drawn in a window of their own. It needs a process without another window.
double MeasureFloor(Size size);

// drawing_bench.cpp
/// Draws each step of the ten seconds around that place three times: with edges smoothed and without, at full size,
/// and as the governor chooses, which learns from each such frame as in the game, and then draws a floor. Prints the
/// median frame of each, in ms and in floors of the median floor, and what smoothing adds in floors; then "governed G
/// floors" and, on its last line, "ratio R" for the smoothed over the unsmoothed. The busiest fight has a target of its
/// own for the governed frame.
void MeasureSmoothing(Place place, Size size, bool busiest);
/// How many of those frames took each look, as "full size smoothed 95 %, ...".
std::string Looks(const std::vector<engine::WorldLook>& looks);
/// Writes the picture at that place with edges smoothed and without, and with the world smoothed at half size, as
/// PREFIX-smoothed.png, PREFIX-unsmoothed.png and PREFIX-half.png.
void TakePictures(Place place, Size size, const std::string& prefix);

// practice_bench.cpp
/// Has the bot play that target-practice level to its end, drawing every step as the game does, the governor choosing
/// from what each frame took, and a floor after each as `MeasureSmoothing` does. Prints the frames a second on the
/// ground, through the scope and after the shot, the looks that the governor chose, the slowest step as a field, a
/// round or the projectile camera starts, and the most draw calls, triangles and memory.
void MeasurePractice(int level, Size size);

}  // namespace bench
