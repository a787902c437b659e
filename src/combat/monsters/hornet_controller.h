#pragma once

#include "engine/scene/component.h"

class TargetManager;
class TargetObject;

namespace engine {
class AudioSource;
}

/// The swarm from a broken nest. It spreads the nest's buff once a second, and is gone after eight.
class HornetController : public engine::Component {
public:
    static void Describe(engine::Schema<HornetController>& schema);

    /// `playerAttack` is the damage of the shot that broke the nest.
    void InitData(engine::Ref<TargetObject> emitter, TargetManager* targetMgr, int buffID, int playerAttack);
    /// Among the monsters of every wave so far.
    void AddBuff();

private:
    engine::Routine Swarm();

    /// Shown over the middle of the room.
    engine::Ref<engine::Object> effectAttack;
    engine::Ref<engine::AudioSource> beeFlying;

    engine::Ref<TargetObject> mEmitter;
    engine::Ref<TargetManager> mTargetMgr;
    int mBuffID = 0;
    int mPlayerAttack = 0;
};
