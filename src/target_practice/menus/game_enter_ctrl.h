#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
class ClipPlayer;
class Text;
}  // namespace engine

/// The way from the target-practice menus into combat. It shows once enough practice levels are passed, unlocks
/// with a clip once, and starts the combat stage after the highest one passed.
class GameEnterCtrl : public engine::Component {
public:
    static void Describe(engine::Schema<GameEnterCtrl>& schema);

    /// Shows, hides and animates the button by the progress of both modes.
    void OnEnter();
    /// Does nothing before the main view has handed over `loadScene`.
    void OnLevelEnter();
    /// With `loop`, plays the clip again every length plus `interval` seconds for as long as the player lives.
    void PlayAni(engine::Ref<engine::ClipPlayer> animation, const std::string& clipName, float interval, bool loop);

    void OnCreate() override;

    /// Starts a combat stage.
    std::function<void(int stageId)> loadScene;

private:
    static constexpr int btnUnlockLv = 20;
    static constexpr int btnShowLv = 15;

    engine::Ref<engine::Button> btn_Enter;
    engine::Ref<engine::Text> text, curLevel;
    engine::Ref<engine::ClipPlayer> mAnim;
    std::string LOCKED_ANI = "BtnEnterLocked";
    std::string UNLOCKED = "BtnEnterUnlocked";
};

/// Forwards an event of its template to the button's refresh.
class BtnEnterEvent : public engine::Component {
public:
    static void Describe(engine::Schema<BtnEnterEvent>& schema);

    void OnBtnEnter();

private:
    engine::Ref<GameEnterCtrl> gameEnterCtrl;
};
