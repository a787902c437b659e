/*
 * Passes the requested vibration time on to the device unchanged.
 */
#include "framework/vibrator.h"

#include "engine/platform/device.h"

void VibratorAndroid::OnVibrate(std::int64_t msTime) {
    engine::Device::Vibrate(msTime);
}
