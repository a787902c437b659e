#pragma once

#include <cstdint>

namespace engine {
enum class GraphicsApi;
}

enum class End_Device { LowEnd, MiddleEnd, HighEnd };
enum class Material_Feature { PBR = 1, MOBILESPEC = 2, MOBILEDIFF = 4 };
enum class Shadow_Feature { Disable_Shadow, Hard_Shadow, Soft_Shadow };
enum class Runtime_light { Disable, Enable };
enum class Fog_Feature { Disable, Enable };

/// The three scores by which a device is rated.
struct Hardware {
    Hardware(engine::GraphicsApi api, int memoryMb, int processorMhz);

    End_Device Tier() const;

    std::int16_t OPENGL_ES_API;
    int Graphics_MemorySize;
    int Graphics_Frequency;
};

/// The device's tier, and the variants of materials and effects that go with it.
class DetectHardware {
public:
    /// Rates this device and sets the engine's quality level.
    DetectHardware();

    End_Device performance() const { return tier; }
    int quality() const;
    Material_Feature m_feature() const;
    Shadow_Feature s_feature() const;
    Runtime_light l_feature() const {
        return tier == End_Device::LowEnd ? Runtime_light::Disable : Runtime_light::Enable;
    }
    Fog_Feature f_feature() const { return tier == End_Device::LowEnd ? Fog_Feature::Disable : Fog_Feature::Enable; }

private:
    template <class T>
    T ByTier(T low, T middle, T high) const {
        return tier == End_Device::LowEnd ? low : tier == End_Device::MiddleEnd ? middle : high;
    }

    End_Device tier;
};
