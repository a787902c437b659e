#pragma once

#include <string>

#include "packer/sounds/recipe.h"
#include "packer/sounds/signal.h"

namespace packer::sounds {

/// Renders the finished, level-matched sound. The same recipe always gives the same samples.
Channels Synthesise(const Recipe& recipe);

/// The bytes of a 16-bit WAV file that carries `name` as its title.
std::string EncodeWave(const Channels& channels, const std::string& name);

}  // namespace packer::sounds
