#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "gameplay/targets/target_extensions.h"

namespace engine {
class Camera;
class ClipPlayer;
class RectTransform;
}  // namespace engine

/// The segmented life strip of a role target, a person on the range who survives some shots. It shows a segment for
/// each life point beyond the last; a hit drains the segment of the life just lost, and the hit that leaves one life
/// breaks the strip's shield and hides it, so that the next shot is the deadly one.
class HaemalStrandInfo : public engine::Component {
public:
    static constexpr std::string_view kDrainClip = "HaemalStrandAni";

    static void Describe(engine::Schema<HaemalStrandInfo>& schema);

    /// Sets up a segment for each life point but the last, and hides the strip until the first hit.
    void OnInit(int life);
    /// Shows the first `count` segments and widens the background by `spacing` for each.
    void OnInitHaemalStrand(int count);
    /// `mCurrHp` is the life left after the hit; the killing hit leaves the strip as it is.
    void OnBeingHit(int mCurrHp);

    void Validate() const override;

    int currHP = 0;

private:
    void BreakShield();

    std::vector<engine::Ref<engine::Transform>> mTrans;
    engine::Ref<engine::RectTransform> mContentBG, itemRect;
    float spacing = 16;
    engine::Ref<engine::Object> goFX;
    engine::Ref<engine::Transform> shield;
    engine::Ref<engine::ClipPlayer> ani;
};

/// Carries a role target's strip: it loads it when the target is set up, tells it of every hit, and keeps it over the
/// target, facing the way the camera faces. The strip is a top-level object of the scene, not the target's child.
class RoleHaemalStrandCtrl : public engine::Component, public TargetLifeStrip {
public:
    static constexpr std::string_view kStripTemplate = "UnPack/HaemalStrand";

    static void Describe(engine::Schema<RoleHaemalStrandCtrl>& schema);

    void Init(int life) override;
    void OnBeingHit(int mCurrHp) override;

    void Update() override;
    /// A target that leaves the field takes its strip along out of sight.
    void OnDisable() override;

    /// Null until `Init` has loaded the strip.
    engine::Ref<HaemalStrandInfo> Strip() const { return haemalStrandInfo; }

private:
    engine::Ref<engine::Transform> LoadHaemalStrand(const std::string& path);
    engine::Ref<engine::Camera> FacedCamera() const;

    engine::Ref<engine::Transform> hPTrans;
    engine::Ref<HaemalStrandInfo> haemalStrandInfo;
    engine::Ref<engine::Transform> haemalStrandPos, bonePoint;
    engine::Ref<engine::Camera> mCamera;
};
