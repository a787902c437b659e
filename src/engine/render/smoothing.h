#pragma once

namespace engine {

/// Whether the edges of solid things are smoothed. A software driver decides by what frames cost, unless told.
enum class Smoothing { IfAffordable, Always, Never };

/// How the first camera's world is drawn: with its edges smoothed or not, and at what share of the picture's size.
/// A world drawn smaller is stretched up beneath what later cameras and the overlay draw, widgets and text, which are
/// always drawn at full size.
struct WorldLook {
    bool smooth = true;
    float scale = 1;

    friend bool operator==(const WorldLook&, const WorldLook&) = default;
};

}  // namespace engine
