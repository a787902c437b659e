#pragma once

namespace engine {

/// Advances the game by one step of 1/60 s.
void RunGameStep();

/// The step of a suspended game: only the overlay lives.
void RunSuspendedStep();

}  // namespace engine
