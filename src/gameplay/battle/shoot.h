#pragma once

#include <functional>

#include "data/profile/battle_enums.h"
#include "engine/scene/component.h"

class BaseShootView;
class Shooter;

namespace engine {
class Camera;
class ClipPlayer;
}  // namespace engine

/// The root of the shoot scene. It creates the mode's root panel, which starts the battle, and carries the player
/// from room to room.
class Shoot : public engine::Component {
public:
    /// Where the player stands in a room, and how far he looks down.
    static constexpr engine::Vec3 kStand{0, 3.5f, 0};
    static constexpr engine::Vec3 kTilt{5, 0, 0};

    static void Describe(engine::Schema<Shoot>& schema);

    /// False when the mode has no root panel.
    bool Init(GameType gameType);

    /// Walks towards `endPos`, begins to fade out two thirds of the way there, and calls back once all is black.
    void WalkToTheEndOfRoom(engine::Ref<engine::Transform> endPos, float moveSpeed, std::function<void()> callBack);
    void OnMoveOver();

    engine::Ref<Shooter> GetShooter() const;

    void Validate() const override;

    /// Carries the `Shooter`.
    engine::Ref<engine::Transform> mTranShooter;

private:
    /// The halves of `Init`: for target practice, and for combat.
    bool LoadFinished(engine::Ref<engine::Object> prefab);
    bool PracticeTypeLoadFinished(engine::Ref<engine::Object> prefab);
    /// Empty unless the template brings a view, a canvas and the mediator.
    engine::Ref<BaseShootView> CreatePanel(engine::Ref<engine::Object> prefab);

    engine::Ref<engine::Camera> uiCamera;
    /// Holds "CameraMoveShakeAni".
    engine::Ref<engine::ClipPlayer> cameraAni;
    /// Of the arm's sway.
    float aniSpeed = 1;
    bool isPlayCameraAni = true;

    /// The combat view.
    engine::Ref<BaseShootView> praView;
};
