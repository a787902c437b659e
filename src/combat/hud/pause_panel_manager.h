#pragma once

#include "engine/scene/component.h"

class PracticeShootView;

namespace engine {
class Button;
class ClipPlayer;
}  // namespace engine

/// The pause panel of combat stages. It lasts the whole run; the pause itself is the view's.
class PausePanelManager : public engine::Component {
public:
    static void Describe(engine::Schema<PausePanelManager>& schema);

    // Each gives the length of its clip.
    float OnPause();
    float OnResume();

    void OnClickBtnMain();
    /// Leaves the battle and starts the stage after the highest one passed.
    void OnClickBtnReplay();
    static void OnLevelEnter();
    static void DoJob(int stageId);

    void OnCreate() override;

    /// Set by the view when it first pauses.
    engine::Ref<PracticeShootView> praShootView;

private:
    /// Lets time run and closes the panel; gives the seconds until it has gone.
    float CloseForLeaving();

    engine::Ref<engine::Button> btnMain, btnReplay, btnClose;
    engine::Ref<engine::ClipPlayer> mAnimation;
    engine::Ref<engine::Object> goPoint;
};
