#pragma once

#include "engine/scene/component.h"

class TargetObject;

namespace engine {
class ClipPlayer;
}

/// The sign that follows a target which is worth blowing up.
class BlastingPromptCtrl : public engine::Component {
public:
    static void Describe(engine::Schema<BlastingPromptCtrl>& schema);

    /// It shows half a second later.
    void OnInit(engine::Ref<TargetObject> target);
    void OnPlayTipAni();
    /// Destroys the sign.
    void OnExplode();

    void Update() override;

private:
    engine::Ref<engine::ClipPlayer> mAni;
    engine::Ref<engine::Object> goRoot;

    engine::Ref<engine::Transform> blastTrans;
    bool isEnter = false;
};
