#pragma once

#include <vector>

#include "packer/compile.h"

namespace packer {

class Checker;

std::vector<Pipeline> Pipelines();

/// Loads every authored asset that is neither a template nor a scene, used or not.
void LoadAssets(Checker& checker);

}  // namespace packer
