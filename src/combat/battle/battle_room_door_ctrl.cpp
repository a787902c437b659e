/*
 * Shuts an opened door by playing its clip in reverse, with the sound, and counts it as closed
 * once the clip's length has passed.
 */
#include "combat/battle/battle_room_door_ctrl.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "framework/sound/sound_controller.h"
#include "framework/sound/sound_manager.h"

void BattleRoomDoorCtrl::Describe(engine::Schema<BattleRoomDoorCtrl>& schema) {
    schema.Method("PlaySound", &BattleRoomDoorCtrl::PlaySound);
}

void BattleRoomDoorCtrl::OnCreate() {
    mAnim = GetComponent<engine::ClipPlayer>();
}

void BattleRoomDoorCtrl::OnCloseTheDoor() {
    if (mDoorState != DoorState::Opened || !mAnim || !mAnim->DefaultClip()) return;

    // Set at once, so a second call during the swing is turned away.
    mDoorState = DoorState::Playing;
    engine::ClipState& swing = *mAnim->State(mAnim->DefaultClip()->name);
    // Backwards play has to begin at the end: a clip of 2 s runs from 2 to 0.
    swing.time = swing.Length();
    swing.speed = -1;
    mAnim->Play();
    PlaySound();
    CallLater(swing.Length(), [this] { mDoorState = DoorState::Closed; });
}

void BattleRoomDoorCtrl::PlaySound() {
    if (SoundController::IsSoundOn()) QV::Sound::SoundManager::Instance().Play("tiemen");
}
