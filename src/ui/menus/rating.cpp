/*
 * Opens the game's store page and steps through a list of levels.
 */
#include "ui/menus/rating.h"

#include <algorithm>

#include "engine/platform/application.h"

void Rating::OpenStorePage() {
    engine::Application::OpenUrl("market://details?id=" + engine::Application::Identifier());
}

// With levels {3, 8}, 3 gives 8, 8 gives `kNever`, and 5 gives no value.
std::optional<int> Rating::LevelAfter(std::span<const int> levels, int level) {
    auto found = std::ranges::find(levels, level);
    if (found == levels.end()) return std::nullopt;
    return ++found == levels.end() ? kNever : *found;
}
