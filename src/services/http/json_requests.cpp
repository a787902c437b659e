/*
 * Checks a text's nesting before the parser sees it, and reports bad syntax by a discarded value
 * instead of an exception.
 */
#include "services/http/json_requests.h"

#include "engine/core/json_depth.h"

namespace kestrix {

nlohmann::json ParseReply(const std::string& text) {
    if (engine::NestsTooDeeply(text)) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace kestrix
