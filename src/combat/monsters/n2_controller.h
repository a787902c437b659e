#pragma once

#include "engine/scene/component.h"

class TargetManager;
class TargetObject;

namespace engine {
class AudioSource;
}

/// The cloud from a broken jar. While its effect lasts it gives the jar's buff to one more monster inside it with each
/// second of real time.
class N2Controller : public engine::Component {
public:
    static void Describe(engine::Schema<N2Controller>& schema);

    /// It reaches the monsters of the waves up to `round`.
    void InitData(TargetManager* targetMgr, float radius, int buffID, int round);
    /// Turns to the first monster in reach that has no buff of this type. False, and it stays with the last, for none.
    bool FindMonster();

    void Update() override;

private:
    engine::Ref<engine::Object> effectPrefab;
    engine::Ref<engine::AudioSource> gasSound;

    engine::Ref<TargetManager> mTargetMgr;
    float mAttackRadius = 0;
    int mTrigerBuffID = 0;
    int mRound = 0;
    engine::Ref<TargetObject> mTarget;
    float mLastUpdate = 0;
};
