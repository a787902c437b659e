#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A seeded generator that gives the same numbers on every machine.
class RandomSource {
public:
    explicit constexpr RandomSource(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Bits();
    /// In [0, 1).
    float Value();
    /// In [low, high); equal bounds give `low`, and swapped ones (high, low].
    int Range(int low, int high);
    /// In [low, high].
    float Range(float low, float high);
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();
    Quat Rotation();

private:
    std::uint64_t state;
};

/// The game's random source, for the main thread. What only affects the picture keeps a source of its own.
class Random {
public:
    static void Seed(std::uint64_t seed) { source = RandomSource(seed); }
    /// Seeds the source for the run, and keeps the seed for those that start something over from it.
    static void SeedRun(std::uint64_t seed) {
        runSeed = seed;
        Seed(seed);
    }
    static std::uint64_t RunSeed() { return runSeed; }

    static std::uint64_t Bits() { return source.Bits(); }
    static float Value() { return source.Value(); }
    static int Range(int low, int high) { return source.Range(low, high); }
    static float Range(float low, float high) { return source.Range(low, high); }
    static Vec3 OnUnitSphere() { return source.OnUnitSphere(); }
    static Vec3 InsideUnitSphere() { return source.InsideUnitSphere(); }
    static Quat Rotation() { return source.Rotation(); }

    /// One element of a list that is not empty.
    static auto& Pick(auto& list) { return list[Range(0, static_cast<int>(list.size()))]; }

private:
    static inline RandomSource source{0};
    static inline std::uint64_t runSeed = 0;
};

}  // namespace engine
