#pragma once

#include <GLES3/gl3.h>

#include "engine/render/gpu_copy.h"

// For the gl_ sources alone.
namespace engine {

/// Names of GL objects that an asset may outlive the context with. They are deleted only in their own context.
class GlObject : public GpuObject {
public:
    GlObject() = default;
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    bool Current() const { return context == currentContext; }

    /// Disowns all objects made so far.
    static void EndContext() { ++currentContext; }

    /// The `T` of an asset for this context, made from the arguments if there is none yet.
    template <class T>
    static T& Of(GpuCopy& copy, const auto&... arguments) {
        if (!copy.object || !static_cast<T&>(*copy.object).Current()) copy.object = std::make_unique<T>(arguments...);
        return static_cast<T&>(*copy.object);
    }

private:
    static inline int currentContext = 0;

    int context = currentContext;
};

}  // namespace engine
