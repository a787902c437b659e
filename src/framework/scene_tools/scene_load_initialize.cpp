/*
 * Plays the clips of the players under a node, either after a delay and with a sound, or at once.
 */
#include "framework/scene_tools/scene_load_initialize.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "framework/sound/sound_manager.h"

void SceneLoadInitialize::Describe(engine::Schema<SceneLoadInitialize>& schema) {
    // The cast picks the overload without parameters, since the bare name would be ambiguous.
    schema.Field("delayTime", &SceneLoadInitialize::delayTime)
        .Field("mTrans", &SceneLoadInitialize::mTrans)
        .Method("PlayInitAni", static_cast<void (SceneLoadInitialize::*)()>(&SceneLoadInitialize::PlayInitAni));
}

void SceneLoadInitialize::PlayInitAni() {
    // The players are gathered now, not when the delay ends, so doors added meanwhile are left
    // out.
    engine::Tween::Delay(this, delayTime, [doors = mTrans->GetComponentsInChildren<engine::ClipPlayer>()] {
        QV::Sound::SoundManager::Instance().Play("SE_OPEN_DOOR_LAND");
        for (const auto& door : doors) {
            // A door may be gone by the time the delay ends.
            if (door) door->Play("open");
        }
    });
}

void SceneLoadInitialize::PlayInitAni(engine::Ref<engine::Transform> trans) {
    for (const auto& door : trans->GetComponentsInChildren<engine::ClipPlayer>()) door->Play();
}
