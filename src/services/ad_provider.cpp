/*
 * Names the states and calls declared events from text arguments. `InvokeEvent` checks name and
 * count, then the stored call turns the texts into values through `Convert`; a text that does not
 * convert throws before the handler is entered.
 */
#include "services/ad_provider.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "engine/core/text.h"

namespace kestrix {
namespace {

template <class Number>
Number Required(std::optional<Number> number, const std::string& text) {
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not the number expected", text));
    return *number;
}

}  // namespace

std::string_view AdStateName(AdState state) {
    // Follows the order of the enumerators, because the value is the index; `at` throws for a
    // value beyond them.
    constexpr std::array kNames = {"Nil", "Request", "Loaded", "Shown", "Hide", "Failure", "Close"};
    return kNames.at(static_cast<std::size_t>(state));
}

template <>
int AdProvider::Convert(const std::string& text) {
    return Required(engine::ParseInt(text), text);
}

template <>
float AdProvider::Convert(const std::string& text) {
    return Required(engine::ParseFloat(text), text);
}

template <>
std::string AdProvider::Convert(const std::string& text) {
    return text;
}

void AdProvider::InvokeEvent(std::string_view funcName, const std::vector<std::string>& strArgs) {
    const auto event = events.find(funcName);
    // The count must be tested here, since the stored call steps through the texts without looking
    // for their end.
    if (event == events.end() || event->second.parameterCount != strArgs.size()) {
        throw std::invalid_argument(fmt::format("no event {} takes {} arguments", funcName, strArgs.size()));
    }
    event->second.call(strArgs);
}

}  // namespace kestrix
