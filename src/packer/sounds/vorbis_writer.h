#pragma once

#include <string>

#include "packer/sounds/signal.h"

namespace packer::sounds {

/// The bytes of an Ogg Vorbis file that carries `name` as its title. It has exactly the samples' length, so a loop
/// stays seamless.
std::string EncodeVorbis(const Channels& channels, const std::string& name);

}  // namespace packer::sounds
