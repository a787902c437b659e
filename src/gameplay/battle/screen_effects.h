#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Graphic;
class Material;
class Texture;
}  // namespace engine

/// A scan that sweeps out from the camera: its distance grows at `velocity` for `scanDuring` seconds and is handed to
/// `scanMat` as "_ScanDistance". Holding the key A starts one, as does `BeginScan`.
class ScanEffectController : public engine::Component {
public:
    static void Describe(engine::Schema<ScanEffectController>& schema);

    static void BeginScan() { mIsScanning = true; }
    static bool IsScanning() { return mIsScanning; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    float Distance() const { return mDis; }

private:
    std::shared_ptr<engine::Material> scanMat;
    float velocity = 5;
    float scanDuring = 2;
    float scanTimeDelta = 0;
    static bool mIsScanning;
    float mDis = 0;
};

/// A band of light that sweeps across an image now and then, on its own copy of `Material`.
class ImageFlashEffect : public engine::Component {
public:
    static void Describe(engine::Schema<ImageFlashEffect>& schema);

    void OnCreate() override { UpdateParam(); }
    void UpdateParam();

private:
    std::shared_ptr<engine::Material> Material;
    std::shared_ptr<engine::Texture> OverrideTexture;
    float Scale = 1;
    float Angle = 45;
    float Duration = 1;
    float Interval = 3;
    float OffSet = 0;
    engine::Color Color;
    float Power = 1;

    std::shared_ptr<engine::Material> mDynaMaterial;
    engine::Ref<engine::Graphic> mGraphic;
};
