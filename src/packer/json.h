#pragma once

#include <string>

#include "engine/core/value.h"

namespace packer {

/// One line of JSON, with maps in their order and whole numbers without a point.
std::string ToJson(const engine::Value& value);

}  // namespace packer
