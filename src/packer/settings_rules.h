#pragma once

#include "engine/core/value.h"
#include "packer/source.h"

namespace packer {

/// Fails, at the line of the first fault, unless the package's settings give each setting that the game declares a
/// value of its kind and range and name no other.
void CheckSettings(const Source& source, const engine::Value& settings);

}  // namespace packer
