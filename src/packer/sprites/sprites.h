#pragma once

#include "packer/build.h"

namespace packer {

/// Turns the ".svg" and ".png" files below "sprites" into sprites of the same path, and the atlases that hold them.
/// Each top folder is an atlas, but "Kit", "Icons" and "Hud" share one, so that a battle's interface is one texture.
void PackSprites(Build& build);

}  // namespace packer
