#pragma once

namespace packer {

class Build;

/// Renders each recipe in content/sounds to the resource "Sound/<its name>". An edit renders its own file again and
/// the files that build on it.
void PackSounds(Build& build);

}  // namespace packer
