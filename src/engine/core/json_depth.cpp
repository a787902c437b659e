/*
 * Counts open brackets in one pass without recursion, and stops at the first level too many.
 */
#include "engine/core/json_depth.h"

namespace engine {

bool NestsTooDeeply(std::string_view json) {
    constexpr int kMaxDepth = 32;

    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size() && depth <= kMaxDepth; ++i) {
        const char c = json[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Steps over the escaped character, so that an escaped quote does not end the string.
            i += c == '\\';
        } else {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > kMaxDepth;
}

}  // namespace engine
