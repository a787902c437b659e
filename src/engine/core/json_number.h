#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

/// The number of a JSON value as a `T`, a whole type taking a fraction towards zero. Nothing if the value is no
/// number, or one that `T` cannot hold: converting that would wrap it or be undefined.
template <class T, class Json>
std::optional<T> JsonNumber(const Json& value) {
    using Limits = std::numeric_limits<T>;
    bool fits = false;
    if (value.is_number_float()) {
        const double number = value.template get<double>();
        // For a whole type, the bound above is the power of two that it just fails to reach, exact as a double.
        if constexpr (Limits::is_integer) {
            fits = number >= static_cast<double>(Limits::lowest()) && number < std::ldexp(1.0, Limits::digits);
        } else {
            fits = std::abs(number) <= static_cast<double>(Limits::max());
        }
    } else if constexpr (!Limits::is_integer) {
        fits = value.is_number();
    } else if (value.is_number_unsigned()) {
        fits = std::in_range<T>(value.template get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        fits = std::in_range<T>(value.template get<std::int64_t>());
    }
    if (!fits) return std::nullopt;
    return value.template get<T>();
}

/// The number under a key of an object, or `fallback` where the key is absent. Throws `std::out_of_range` where the
/// value is no object, or the number under the key is none that `T` holds.
template <class T, class Json>
T NumberOr(const Json& object, const std::string& key, T fallback) {
    if (!object.is_object()) throw std::out_of_range("a number is looked for in no object");
    const auto value = object.find(key);
    if (value == object.end()) return fallback;
    const std::optional<T> number = JsonNumber<T>(*value);
    if (!number) throw std::out_of_range('"' + key + "\" holds no number that fits");
    return *number;
}

}  // namespace engine
