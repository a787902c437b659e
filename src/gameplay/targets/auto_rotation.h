#pragma once

#include <string>

#include "engine/scene/component.h"

class TargetManager;

/// A dropped item. It grows and spins where it fell, then flies to the player, and is granted when it arrives.
class AutoRotation : public engine::Component {
public:
    static void Describe(engine::Schema<AutoRotation>& schema);

    /// `scale` is its full size and `pos` the point that it flies to. `targetMgr` may be null.
    void InitData(int itemID, float scale, TargetManager* targetMgr, engine::Vec3 pos);
    /// Sends it on its way; a second call does nothing.
    void PickUp();
    void DestroyGO();

    void Start() override;
    void Update() override;

private:
    /// Degrees a second.
    int mAutoRotationSpeed = 100;
    /// Seconds until it leaves by itself.
    float mHideTime = 5;
    float mScaleTime = 2;
    std::string mDisplayEffectName = "diaoluo_wupin";

    int mItemID = 0;
    float mScale = 0;
    engine::Ref<TargetManager> mTargetMgr;
    engine::Vec3 mPos;

    engine::Ref<engine::Object> mEffect;
    float mHideDletaTime = 0;
    bool mBeginUpdate = false;
    bool pickedUp = false;
};
