#pragma once

#include "engine/scene/component.h"

class PlayerInfo;

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

/// The head-shot counter of a combat stage. It stays up until `timer` seconds pass without one.
class HeadShotCtrl : public engine::Component {
public:
    static void Describe(engine::Schema<HeadShotCtrl>& schema);

    /// Also counts the head shot into `player`: nothing else does.
    void OnHeadShot(PlayerInfo& player);

    void Update() override;

private:
    void PopCount();

    engine::Ref<engine::Text> headShotCount;
    engine::Ref<engine::ClipPlayer> mAni;
    engine::Ref<engine::Object> point;
    float timer = 5;

    int count = 0;
    float curTime = 0;
    bool isShow = false;
};
