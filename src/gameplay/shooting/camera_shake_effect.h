#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

/// Jolts a camera about, less and less, and then puts it back where it was under its parent.
class CameraShakeEffect : public engine::Component {
public:
    static void Describe(engine::Schema<CameraShakeEffect>& schema);

    /// A call during a shake neither restarts nor extends it.
    void Begin();
    /// The shake ends late in this step.
    void Stop();

    void LateUpdate() override;

private:
    /// The largest jolt of a step, along each axis.
    engine::Vec3 shakeDir = engine::kOne;
    float shakeTime = 1;
    /// The main camera unless set.
    engine::Ref<engine::Camera> mainCamera;

    float currentTime = 0;
    float totalTime = 0;
    engine::Vec3 originPos;
    bool mShakeUpdate = false;
};
