#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class ClipPlayer;
}  // namespace engine

/// The key panel of a practice level: when a shot target lets a key drop, the panel shows the keys owned, the new key
/// pops up over the hit point and flies into its slot, and the panel goes again. The panel has a slot for each of the
/// first three keys.
class LevelKeyInfo : public engine::Component {
public:
    static void Describe(engine::Schema<LevelKeyInfo>& schema);

    void Start() override;

    /// The key is already the player's: its count says which slot it flies to.
    void OnFallKey(engine::Vec3 hitPos);
    void OnDropKey(engine::Vec3 hitPos);
    void PalyAni(engine::Vec3 hitPos, engine::Ref<engine::Object> key);

private:
    /// Where a point of the world shows on the view's canvas.
    engine::Vec3 OverPoint(engine::Vec3 hitPos) const;

    std::vector<engine::Ref<engine::Transform>> mList;
    engine::Ref<engine::ClipPlayer> mAni;
    engine::Ref<engine::Transform> view;
    int index = 0;
    engine::Ref<engine::Camera> mCamera;
    float width = 1080, height = 1920;
};
