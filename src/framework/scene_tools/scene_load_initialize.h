#pragma once

#include "engine/scene/component.h"

/// Opens a field's doors when a clip or a button asks for it.
class SceneLoadInitialize : public engine::Component {
public:
    static void Describe(engine::Schema<SceneLoadInitialize>& schema);

    /// After `delayTime`, plays the clip "open" of each player under `mTrans`, with the doors' sound.
    void PlayInitAni();
    /// At once, and each player's default clip.
    static void PlayInitAni(engine::Ref<engine::Transform> trans);

private:
    float delayTime = 1;
    engine::Ref<engine::Transform> mTrans;
};
