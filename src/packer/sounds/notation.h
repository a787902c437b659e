#pragma once

#include <optional>
#include <string>
#include <vector>

#include "packer/sounds/recipe.h"

namespace packer::sounds {

/// Reads a phrase such as "D4:4 F#4+A4:2 . x o | Bb3:8" and plays it once for each entry of `shifts`, transposed by
/// that entry; an empty entry is a rest as long as the phrase. Throws std::invalid_argument for a word it cannot read.
std::vector<Note> ReadNotes(const std::string& phrase, const std::vector<std::optional<float>>& shifts);

}  // namespace packer::sounds
