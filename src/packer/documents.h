#pragma once

#include "packer/build.h"

namespace packer {

/// Packs what needs no more than parsing or copying: scenes, templates, materials, clips, animators,
/// "settings.yaml" and "engine.yaml".
void PackDocuments(Build& build);

}  // namespace packer
