#pragma once

#include "engine/core/value.h"

namespace packer {

class GltfFile;

/// One animation as the data of a clip. Channels that never leave the rest pose are left out.
engine::Value ImportClip(const GltfFile& file, int animation);

}  // namespace packer
