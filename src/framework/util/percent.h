#pragma once

#include "engine/core/math.h"

/// So many percent of `value`, rounded up.
template <class Value, class Percent>
int PercentOf(Value value, Percent percent) {
    return engine::CeilToInt(static_cast<float>(value) * static_cast<float>(percent) / 100);
}
