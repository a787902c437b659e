/*
 * Turns named values into compact JSON in their given order; a name given twice keeps its first
 * place but takes the last value.
 */
#include "services/sdk/event_parameters.h"

#include <nlohmann/json.hpp>

std::string ToJsonObject(const EventParameters& parameters) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : parameters) {
        object[name] = std::visit([](const auto& plain) { return nlohmann::ordered_json(plain); }, value);
    }
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
