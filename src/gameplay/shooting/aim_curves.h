#pragma once

enum class AimParamType { Linear, InOutCubic };

/// A ratio that rises from `minradio` to `maxradio` as `distance` grows to `clamp` radii.
class IAiming {
public:
    virtual ~IAiming() = default;
    virtual float getRadio(float minradio, float maxradio, float clamp, float radius, float distance) const = 0;
};

/// Level within the first radius, straight from there on.
class LinearAiming : public IAiming {
public:
    float getRadio(float minradio, float maxradio, float clamp, float radius, float distance) const override;
};

class InOutCubicAiming : public IAiming {
public:
    float getRadio(float minradio, float maxradio, float clamp, float radius, float distance) const override;
};

namespace AimParamMgr {

/// Null for a value outside the enumeration.
const IAiming* getParam(AimParamType type);

}  // namespace AimParamMgr
