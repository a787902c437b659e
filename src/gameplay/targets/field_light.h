#pragma once

#include "engine/core/math.h"

/// The light of the field that targets stand on.
struct FieldLight {
    engine::Vec3 sunDirection;
    engine::Color sunColor, shadowColor;
};
