#pragma once

#include <optional>
#include <span>

/// What the rating prompts have in common.
namespace Rating {

inline constexpr int kNever = -1;

/// Does nothing on a machine where nothing opens the store's addresses.
void OpenStorePage();

/// Where a prompt that is put off at `level` returns: at the next of `levels`, or `kNever` after the last. Nothing for
/// a level that is not among them.
std::optional<int> LevelAfter(std::span<const int> levels, int level);

}  // namespace Rating
