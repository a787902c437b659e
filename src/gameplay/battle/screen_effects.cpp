/*
 * Feeds two effects whose drawing is done by materials. The scan moves a distance forward in
 * Update and hands it to its material in LateUpdate. The flash works on its own copy of a material
 * and writes to it only when UpdateParam is called, so a changed field shows after the next call.
 */
#include "gameplay/battle/screen_effects.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One flag for all controllers, so a scan begun through one makes every active one advance.
bool ScanEffectController::mIsScanning = false;

void ScanEffectController::Describe(engine::Schema<ScanEffectController>& schema) {
    schema.Field("scanMat", &ScanEffectController::scanMat)
        .Field("velocity", &ScanEffectController::velocity)
        .Field("scanDuring", &ScanEffectController::scanDuring);
}

// The static flag outlives a scene; without this a scan cut short by a scene change would carry on
// in the next.
void ScanEffectController::Start() {
    mIsScanning = false;
}

void ScanEffectController::Update() {
    if (mIsScanning) {
        mDis += engine::Time::Delta() * velocity;
        scanTimeDelta += engine::Time::Delta();
        // Both counters go back together, so the next scan starts from distance 0. With a velocity
        // of 20 and a duration of 3, the distance gets to about 60 first.
        if (scanTimeDelta > scanDuring) {
            mIsScanning = false;
            mDis = scanTimeDelta = 0;
        }
    }
    if (engine::Input::KeyHeld(engine::Key::A)) BeginScan();
}

// Written on each step, also when no scan runs, so that the material goes back to 0 after one.
void ScanEffectController::LateUpdate() {
    if (scanMat) scanMat->SetFloat("_ScanDistance", mDis);
}

void ImageFlashEffect::Describe(engine::Schema<ImageFlashEffect>& schema) {
    schema.Field("Material", &ImageFlashEffect::Material)
        .Field("OverrideTexture", &ImageFlashEffect::OverrideTexture)
        .Field("Scale", &ImageFlashEffect::Scale)
        .Field("Angle", &ImageFlashEffect::Angle)
        .Field("Duration", &ImageFlashEffect::Duration)
        .Field("Interval", &ImageFlashEffect::Interval)
        .Field("OffSet", &ImageFlashEffect::OffSet)
        .Field("Color", &ImageFlashEffect::Color)
        .Field("Power", &ImageFlashEffect::Power);
}

// Can be called again after any change to the fields. Without a material or a fitting graphic it
// returns before anything is altered; text is refused.
void ImageFlashEffect::UpdateParam() {
    if (!Material) {
        engine::Log::Warning("Metarial is miss");
        return;
    }
    if (!mGraphic) mGraphic = GetComponent<engine::Graphic>();
    if (!mGraphic) return;
    if (mGraphic.As<engine::Text>()) {
        engine::Log::Error("FlashEffec need component type of Image、RawImage");
        return;
    }
    // Copied once and then reused, so that the values below don't reach others that use
    // `Material`. Assigning a different `Material` after that has no effect on the copy.
    if (!mDynaMaterial) mDynaMaterial = Material->Copy();

    if (OverrideTexture) {
        mDynaMaterial->SetMainTexture(OverrideTexture);
        if (const auto raw = mGraphic.As<engine::RawImage>()) raw->SetTexture(nullptr);
        if (const auto image = mGraphic.As<engine::Image>()) image->SetSprite(nullptr);
    } else {
        mDynaMaterial->SetMainTexture(mGraphic->MainTexture());
    }
    // The interval may equal the duration but not be shorter. A duration of 2 with an interval of
    // 1 changes the field itself to 2.5.
    if (Duration > Interval) {
        engine::Log::Warning("ImageFlashEffect.UpdateParam:Duration need less Interval");
        Interval = Duration + 0.5f;
    }
    mDynaMaterial->SetColor("_LightColor", Color);
    mDynaMaterial->SetFloat("_LightPower", Power);
    mDynaMaterial->SetFloat("_LightScale", Scale);
    mDynaMaterial->SetFloat("_LightAngle", Angle);
    mDynaMaterial->SetFloat("_LightDuration", Duration);
    mDynaMaterial->SetFloat("_LightInterval", Interval);
    mDynaMaterial->SetFloat("_LightOffSetX", OffSet);
    mGraphic->SetMaterial(mDynaMaterial);
}
