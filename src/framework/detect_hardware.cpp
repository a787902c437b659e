/*
 * Rates the device by adding up scores for graphics API, memory and processor clock, and turns the
 * sum into a tier. The constructor fixes the tier once; the feature getters choose from it.
 */
#include "framework/detect_hardware.h"

#include <algorithm>

#include "engine/platform/device.h"

using engine::Device;

namespace {

std::int16_t ScoreOf(engine::GraphicsApi api) {
    using enum engine::GraphicsApi;
    switch (api) {
        case OpenGLES2: return 1;
        case OpenGLES3: return 3;
        case Metal:
        case Vulkan: return 6;
        case Direct3D11:
        case Direct3D12:
        case OpenGLCore: return 10;
        default: return 0;
    }
}

}  // namespace

// Negative readings count as 0, and the divisions round down: 2000 MHz scores 1, 1000 MHz scores
// 0.
Hardware::Hardware(engine::GraphicsApi api, int memoryMb, int processorMhz)
    : OPENGL_ES_API(ScoreOf(api)),
      Graphics_MemorySize(std::max(memoryMb, 0) / 256),
      Graphics_Frequency(std::max(processorMhz, 0) / 1024) {}

End_Device Hardware::Tier() const {
    const int score = OPENGL_ES_API + Graphics_MemorySize + Graphics_Frequency;
    // OpenGLES3 with 512 MB and 2000 MHz gives 3 + 2 + 1 = 6, the middle tier.
    return score <= 5 ? End_Device::LowEnd : score <= 7 ? End_Device::MiddleEnd : End_Device::HighEnd;
}

DetectHardware::DetectHardware()
    : tier(Hardware(Device::Graphics(), Device::GraphicsMemoryMb(), Device::ProcessorMhz()).Tier()) {
    // The cast relies on the enum's order, low to high as 0 to 2.
    Device::SetQualityLevel(static_cast<int>(tier));
}

int DetectHardware::quality() const {
    return ByTier(0, Device::kQualityLevels / 2, Device::kQualityLevels - 1);
}

Material_Feature DetectHardware::m_feature() const {
    return ByTier(Material_Feature::MOBILEDIFF, Material_Feature::MOBILESPEC, Material_Feature::PBR);
}

Shadow_Feature DetectHardware::s_feature() const {
    return ByTier(Shadow_Feature::Disable_Shadow, Shadow_Feature::Hard_Shadow, Shadow_Feature::Soft_Shadow);
}
