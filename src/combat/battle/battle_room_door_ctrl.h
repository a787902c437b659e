#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
}

/// A door of a room. Doors stand open in the rooms' models, so nobody ever waits for one.
class BattleRoomDoorCtrl : public engine::Component {
public:
    enum class DoorState { Closed, Opened, Playing };

    static void Describe(engine::Schema<BattleRoomDoorCtrl>& schema);

    /// The seconds until the way is free.
    float OnOpenTheDoor(int /*round*/) const { return 0; }
    /// Plays the default clip backwards, in the state `Opened` only.
    void OnCloseTheDoor();
    void PlaySound();

    void OnCreate() override;

    DoorState mDoorState = DoorState::Closed;

private:
    engine::Ref<engine::ClipPlayer> mAnim;
};
