#pragma once

#include <cstdint>

#include "framework/component_singletons.h"

class IVibrator {
public:
    virtual ~IVibrator() = default;
    virtual void OnVibrate(std::int64_t msTime) = 0;
};

/// The device's own vibrator.
class VibratorAndroid : public MonoSingleton<VibratorAndroid>, public IVibrator {
public:
    void OnVibrate(std::int64_t msTime) override;
};

/// For a device that must keep still.
class VibratorDefault : public IVibrator {
public:
    void OnVibrate(std::int64_t /*msTime*/) override {}
};

class VibratorManager {
public:
    static engine::Ref<IVibrator> obtain() { return VibratorAndroid::Instance(); }
};
