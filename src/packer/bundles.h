#pragma once

#include "packer/build.h"

namespace packer {

/// Packs each folder below "bundles/" into a bundle of its path: the templates of "bundles/BG/range@frost/" become
/// "BG/range@frost.ab" in the writable root, each found there by its file's name.
void PackBundles(Build& build);

}  // namespace packer
