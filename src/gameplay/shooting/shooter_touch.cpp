// What the finger means to the shooter, in the drag scheme and in the button scheme (the handlers ending in 1).

#include "data/ui_manager.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/scene_utils.h"
#include "framework/sound/sound_enum.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/finger_detect.h"
#include "gameplay/shooting/input_helper.h"
#include "gameplay/shooting/input_manager.h"
#include "gameplay/shooting/shooter.h"

using namespace engine;
using QV::Util::DragProcessor;
using QV::Util::MoveEndStatus;
namespace InputHelper = QV::Util::InputHelper;

namespace {
/// Widgets with this tag are no obstacle to a touch.
constexpr std::string_view kTouchThroughTag = "miss";
constexpr std::string_view kCancelAreaTag = "Finish";
constexpr std::string_view kReloadButtonName = "btnChange";
constexpr float kBreathDragPixels = 8;
}  // namespace

void Shooter::ListenToTouches() {
    // Listening anew would forget a finger that is down already.
    const bool buttons = HasFireButton() || UIManager::IsSniperRifle();
    if (listening && buttonScheme == buttons) return;
    listening = true;
    buttonScheme = buttons;
    if (buttons) {
        // The button scheme passes no handler for a moving finger; only the press and the release
        // are handled here.
        input->SetEvent(WhileAlive(&Shooter::OnInput1), nullptr, [this](Vec3 pos) { return OnInputEnd1(pos); });
    } else {
        input->SetEvent(WhileAlive(&Shooter::OnInput), WhileAlive(&Shooter::OnInputIng),
                        [this](Vec3 pos) { return OnInputEnd(pos); });
    }
}

bool Shooter::ClearAll() {
    if (!VisionOk()) return false;
    input->Clear();
    return true;
}

bool Shooter::touchOverUI() const {
    // A disabled shooter reports every touch as taken by the interface, so the handlers ignore it
    // while the battle is live.
    if (_status == Shoot_Status::Disable) return true;
    // Once an aim has begun, the finger may cross widgets without breaking it. Machine guns do not
    // get this exemption and go on to the widget test.
    if (_status == Shoot_Status::Aiming && !IsMachinegun()) return false;
    return SceneUtils::IsPointerOverUIObject(kTouchThroughTag);
}

void Shooter::OnInput(Vec3 pos) {
    // Comes before the VisionOk check, so a press during the intro skips it even if the press
    // itself is then ignored.
    if (!Shoot_ResCls::check(loadStatus, Shoot_Res_Status::AttendAnim)) SkipIntro();
    if (!VisionOk()) return;

    if (IsLive()) {
        // Has to be noted before the touchOverUI test, which can return early for a touch on a
        // button and would lose the fact.
        if (SceneUtils::IsTouchNameedUI(kReloadButtonName)) touchOnButton = true;
        if (touchOverUI()) return;
    }
    PlayDrawBowAnim(pos);
}

void Shooter::OnInputIng(Vec3 pos) {
    if (!VisionOk() || (IsLive() && touchOverUI())) return;
    Aiming(pos);
    // Outside a live battle the drag still reaches Aiming, but no shot follows from it.
    if (IsLive()) FireWhileDragging();
}

MoveEndStatus Shooter::OnInputEnd(Vec3) {
    if (!VisionOk()) return MoveEndStatus::None;
    touchOnButton = false;
    if (const auto outcome = ReleaseOverInterface()) return *outcome;
    return CancelDrawBowAnim();
}

void Shooter::OnInput1(Vec3 pos) {
    if (!VisionOk() || !DragProcessor::IsActivated || (IsLive() && touchOverUI())) return;

    // The arm is looked at only in a live battle; otherwise the sniper rifle draws without asking
    // whether it is idle. A rifle whose arm is busy goes to BeginAim like the other weapons.
    if (UIManager::IsSniperRifle() && (!IsLive() || armCtrl->armView->isIdle())) {
        PlayDrawBowAnim(pos);
    } else {
        BeginAim(pos);
    }
}

MoveEndStatus Shooter::OnInputEnd1(Vec3) {
    if (!VisionOk()) return MoveEndStatus::None;
    if (const auto outcome = ReleaseOverInterface()) return *outcome;
    return CancelDrawBowAnim1();
}

// An empty result means that the interface did not claim the release, and the caller ends the aim
// in its own scheme's way. Outside a live battle the result is always empty.
std::optional<MoveEndStatus> Shooter::ReleaseOverInterface() {
    if (!IsLive()) return std::nullopt;
    // Tested before touchOverUI, which gives false during an aim with anything but a machine gun
    // and would let a release on the cancel area through as a normal one.
    if (SceneUtils::IsTouchTaggedUI(kCancelAreaTag)) {
        UICancelAiming();
        return MoveEndStatus::Canceling;
    }
    if (touchOverUI()) return MoveEndStatus::None;
    return std::nullopt;
}

// A player who presses during a reload or on the way into a room means to fire as soon as that is over.
void Shooter::TakeUpWaitingFinger() {
    if (!InputHelper::IsPress()) {
        fingerWaits = false;
    } else if (!DragProcessor::IsActivated) {
        // While dragging is switched off, a press is remembered and stays remembered until the
        // finger is lifted.
        fingerWaits = fingerWaits || InputHelper::IsPressed();
    } else if (std::exchange(fingerWaits, false) && IsMachinegun() && IsLive()) {
        touchOnButton = false;
        input->ForceDragging();
    }
}

void Shooter::StartButtonScheme() {
    // btnScreenInit is cleared only after all these conditions hold, so the call can be repeated
    // until it succeeds, and then does nothing more while the flag stays false.
    if (!btnScreenInit || !HasFireButton() || !VisionOk() || !IsLive() || touchOverUI()) return;
    btnScreenInit = false;
    SetStatusAimMachinegun();
}

void Shooter::Aiming(Vec3 pos) {
    if (IsMachinegun()) return;

    // Measures the movement since the last call, not since the press. One step of 10 pixels starts
    // the breath, two steps of 5 do not.
    const float step = Distance(std::exchange(LastDragging, pos), pos);
    // The distance is tested first, so a small step does not use up the flag.
    if (step > kBreathDragPixels && std::exchange(shouldPlayBreathSound, false)) {
        playSoundFx(QV::Sound::SoundEnum::SE_READYBREATH, false);
    }
}

void Shooter::OnAiming(float distanceRadio, Vec3 touchPoint) {
    if (_aimStatus != Aiming_Status::Aim_End || !fDetector || !m_transScopePos) return;

    const FingerCover finger = fDetector->detect(*m_transScopePos, touchPoint, distanceRadio);
    if (finger.cover != CoverCrosshair::FullyCover) {
        // -1 lies outside the 0.5 to 1 that AssistanceLevel gives, so it cannot be mistaken for a
        // level.
        OnAssistant(-1);
        return;
    }
    OnAssistantPos(m_transScopePos);
    OnAssistant(ShotRules::AssistanceLevel(finger.distance));
}
