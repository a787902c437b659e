/*
 * Turns one 64-bit state into numbers, directions and rotations. Everything goes through Bits, so
 * the sequence depends on the seed and on the order of calls. Draws that make up one result sit in
 * separate statements, which fixes their order.
 */
#include "engine/core/random.h"

namespace engine {

// SplitMix64.
std::uint64_t RandomSource::Bits() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomSource::Value() {
    // A float holds 24 bits exactly, so the quotient never rounds up to 1.
    return static_cast<float>(Bits() >> 40) / (1 << 24);
}

int RandomSource::Range(int low, int high) {
    // In 64 bits, as the distance between two ints can overflow. Range(5, 2) has span -3 and
    // yields 5, 4 or 3.
    const std::int64_t span = std::int64_t{high} - low;
    if (span == 0) return low;
    const auto offset = static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? low + offset : low - offset);
}

float RandomSource::Range(float low, float high) {
    // Dividing by the largest draw lets the fraction reach 1.
    return Lerp(low, high, static_cast<float>(Bits() >> 40) / ((1 << 24) - 1));
}

Vec3 RandomSource::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Value() * 2 * kPi;
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

Vec3 RandomSource::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius; without the root, points would crowd the centre.
    return direction * std::cbrt(Value());
}

Quat RandomSource::Rotation() {
    const float share = Value();
    const float first = Value() * 2 * kPi;
    const float second = Value() * 2 * kPi;
    const float a = std::sqrt(1 - share), b = std::sqrt(share);
    return {a * std::sin(first), a * std::cos(first), b * std::sin(second), b * std::cos(second)};
}

}  // namespace engine
