#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Value;
struct Scope;
template <class F>
struct Codec;

/// Colours along 0..1. In content: one colour, a list of evenly spaced colours, or a list of [time, colour].
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    /// White without keys.
    Color Evaluate(float time) const;

    /// In order of time.
    std::vector<Key> keys;
};

template <>
struct Codec<Gradient> {
    static void Read(Gradient& gradient, const Value& value, const Scope&);
};

}  // namespace engine
