#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A colour in four bytes: sRGB, not multiplied by alpha.
struct PackedColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const PackedColor&) const = default;
};

/// Channels outside 0..1 are clamped.
inline PackedColor Pack(const Color& color) {
    const auto channel = [](float value) {
        return static_cast<std::uint8_t>(value > 0 ? (value < 1 ? value * 255 + 0.5f : 255) : 0);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

inline Color Unpack(PackedColor color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

}  // namespace engine
