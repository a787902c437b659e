#pragma once

#include <string>

#include "engine/core/value.h"

namespace packer {

/// Parses one YAML document; every value remembers `fileName` and its line. A quoted scalar is always text. Anchors,
/// aliases and the merge key "<<" work. Bad syntax or a key given twice throws an engine::ContentError.
engine::Value ParseYaml(const std::string& text, const std::string& fileName);

}  // namespace packer
