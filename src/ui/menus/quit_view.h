#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class BaseShootView;
class ShootMediator;

namespace engine {
class Button;
class ClipPlayer;
class Text;
}  // namespace engine

/// Answers the back key, for the whole run, as a phone's back key goes: it closes this dialog when it is open, else
/// presses the way back of the screen in front (`BackKey`). With no way back, during a target-practice battle it
/// pauses and offers to resume, replay or go home, and on a map it asks whether to quit the game; anywhere else it
/// does nothing. The "quit" notification opens it anywhere. It fades on the real clock, so it works over a paused
/// battle too.
class QuitView : public engine::Component {
public:
    enum class QuitStatus { None, FadeIn_Begin, FadeIn_End, FadeOut_Begin, FadeOut_End };

    static void Describe(engine::Schema<QuitView>& schema);

    /// Does nothing unless the dialog is closed, nor over a battle that it has sent to its replay or home.
    void showQuit_View();
    void CanelGameQuit();
    void CanelShootQuit();
    void Repaly();
    /// Leaves a target-practice battle behind that fade; outside one it ends the program at once.
    void Quit(engine::Ref<engine::ClipPlayer> ani, std::string_view clip);
    static void worker(int levelId);

    // The same with a plain fade and without a pause. A second `showQuitView` closes what the first has opened.
    void showQuitView();
    void Cancel();
    void Quit();

    void Start() override;
    void Update() override;

private:
    void AnswerBackKey();
    bool IsClosed() const { return Status == QuitStatus::None || Status == QuitStatus::FadeOut_End; }
    void ShowForm(bool battleForm);
    void ShowChildren(bool shown);
    /// Gives the fade's length.
    float OnFadeOut(engine::Ref<engine::ClipPlayer> ani, std::string_view clip);
    void PlainFadeOut();
    void BeginFade(engine::Routine next);
    engine::Routine FadeIn(float seconds);
    engine::Routine FadeOut(float seconds);

    /// Marks the battle as left through this dialog; false when it already is, and must not be left a second way.
    bool SendAway(const ShootMediator& battle);
    void PauseOrStart(bool pause);
    void SetTimerEnabled(bool enabled) const;

    engine::Ref<engine::Button> btnClose, btnCancel, btnQuit, btnContinue, btnHome;
    engine::Ref<engine::Text> txtContent;
    /// Shown with the plain fade only.
    std::vector<engine::Ref<engine::Object>> children;
    /// The menu form and the battle form.
    engine::Ref<engine::Object> GameQuit, ShootQuit;
    float t_FadeInOut = 0.2f;
    engine::Ref<engine::ClipPlayer> aniGameQuit, aniShootQuit, animCtrl;

    QuitStatus Status = QuitStatus::None;
    engine::RoutineHandle fade;
    /// The battle that this dialog holds paused.
    engine::Ref<BaseShootView> view;
    /// Whether that battle's clock ran when the dialog paused it.
    bool clockWasRunning = false;
    /// The battle that this dialog has sent to its replay or home: it plays on for a moment, and is not paused again.
    engine::Ref<BaseShootView> sentAway;
};
