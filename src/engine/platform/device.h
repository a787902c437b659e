#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/platform.h"
#include "engine/platform/system_language.h"

namespace engine {

enum class GraphicsApi { Other, OpenGLES2, OpenGLES3, Metal, Vulkan, Direct3D11, Direct3D12, OpenGLCore };

/// Facts about the machine, answered as a phone would answer them. Main thread only.
class Device {
public:
    static constexpr int kQualityLevels = 3;

    static SystemLanguage Language();

    /// 32 hexadecimal digits, drawn at the first start and kept in "device.json".
    static const std::string& UniqueId();
    /// A GUID, drawn and kept likewise.
    static const std::string& AdvertisingId();
    /// A random GUID as 8-4-4-4-12 lower-case digits. Leaves the game's random sequence alone.
    static std::string NewGuid();

    static GraphicsApi Graphics();
    /// GL ES cannot tell, so this is always 2048.
    static int GraphicsMemoryMb();
    /// 0 if unknown.
    static int ProcessorMhz();
    static int ProcessorCount();
    static int SystemMemoryMb();

    /// From 0 to kQualityLevels - 1, the highest at first. Other values are clamped.
    static int QualityLevel();
    static void SetQualityLevel(int level);

    /// Runs the first rumble motor, on a machine that has one.
    static void Vibrate(std::int64_t milliseconds);

private:
    friend class Platform;
    static void Open(const Platform::Options& options);
};

}  // namespace engine
