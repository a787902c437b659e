#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

/// The framework's own error. `std::throw_with_nested` gives it a cause.
class QVException : public std::runtime_error {
public:
    static constexpr std::int16_t INVALIDATE_ARGUMENT = 0;
    static constexpr std::array Exception_Message{"invalidate argument"};

    explicit QVException(const std::string& message = "") : runtime_error(message) {}
};
