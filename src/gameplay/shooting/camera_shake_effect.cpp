/*
 * Shakes a camera by adding random jolts to its position late in each step. Begin notes the local
 * position and starts the countdown; LateUpdate shrinks the jolts as time runs out, then restores
 * that position.
 */
#include "gameplay/shooting/camera_shake_effect.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

using namespace engine;

void CameraShakeEffect::Describe(Schema<CameraShakeEffect>& schema) {
    schema.Field("shakeDir", &CameraShakeEffect::shakeDir)
        .Field("shakeTime", &CameraShakeEffect::shakeTime)
        .Field("mainCamera", &CameraShakeEffect::mainCamera);
}

void CameraShakeEffect::Begin() {
    // A second start would take the jolted position for the original one and leave the camera
    // displaced.
    if (mShakeUpdate) return;
    if (!mainCamera) mainCamera = Camera::Main();
    if (!mainCamera) return;

    currentTime = totalTime = shakeTime;
    originPos = mainCamera->GetTransform()->LocalPosition();
    mShakeUpdate = true;
}

void CameraShakeEffect::Stop() {
    currentTime = totalTime = 0;
}

void CameraShakeEffect::LateUpdate() {
    if (!mShakeUpdate || !mainCamera) return;

    const Ref<Transform> camera = mainCamera->GetTransform();
    // Also catches a shakeTime of 0 before the division below. It stands ahead of the pause check,
    // so Stop takes effect even while paused.
    if (currentTime <= 0 || totalTime <= 0) {
        Stop();
        camera->SetLocalPosition(originPos);
        mShakeUpdate = false;
        return;
    }
    // The jolts add up, so a paused game must not go on making them.
    if (Time::Delta() == 0) return;

    const auto jolt = [share = currentTime / totalTime](float largest) {
        // With 0.25 of 1 second left and a largest jolt of 2, the reach is 0.5 either way; the
        // sign of shakeDir does not matter.
        const float reach = share * std::abs(largest);
        return Random::Range(-reach, reach);
    };
    camera->SetPosition(camera->Position() + Vec3{jolt(shakeDir.x), jolt(shakeDir.y), jolt(shakeDir.z)});
    currentTime -= Time::Delta();
}
