#include "services/http/json_requests.h"

namespace kestrix {

nlohmann::json ParseReply(const std::string& text) {
    // Copying and printing a value recurse, so a server could otherwise overflow the stack.
    constexpr int kMaxDepth = 32;

    bool tooDeep = false;
    const auto watchDepth = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    nlohmann::json value = nlohmann::json::parse(text, watchDepth, false);
    return tooDeep ? nlohmann::json(nlohmann::json::value_t::discarded) : value;
}

}  // namespace kestrix
