#pragma once

#include <string_view>

namespace engine {

/// Whether a JSON text has more than 32 levels. Copying, walking and printing a value recurse, so a text from outside
/// that does must not be parsed: it could overflow the stack.
bool NestsTooDeeply(std::string_view json);

}  // namespace engine
