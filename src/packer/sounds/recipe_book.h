#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "packer/sounds/recipe.h"

namespace packer::sounds {

/// Recipes by name. They point at each other, so a book may be moved but not copied.
using RecipeBook = std::map<std::string, Recipe>;

/// Reads all recipes; one may build on another in any of the files. Throws a `ContentError` at the first mistake.
RecipeBook ReadRecipes(const std::vector<engine::Value>& files);

}  // namespace packer::sounds
