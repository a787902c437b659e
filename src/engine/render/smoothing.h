#pragma once

namespace engine {

/// Whether the edges of solid things are smoothed. A software driver decides by what frames cost, unless told.
enum class Smoothing { IfAffordable, Always, Never };

}  // namespace engine
