#pragma once

#include <memory>

namespace engine {

/// What the driver holds for an asset. The asset owns it without knowing what it is.
struct GpuObject {
    virtual ~GpuObject() = default;
};

/// The place where an asset keeps its GpuObject. A copied asset starts without one.
struct GpuCopy {
    GpuCopy() = default;
    GpuCopy(const GpuCopy&) {}
    GpuCopy& operator=(const GpuCopy&) {
        object.reset();
        return *this;
    }

    std::unique_ptr<GpuObject> object;
};

}  // namespace engine
