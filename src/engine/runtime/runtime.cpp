/*
 * Owns the window and the painter and drives the game: `Play` turns real time into steps and
 * pictures, `Step` chooses between a paused, a suspended and an ordinary step, and painting is
 * kept apart from presenting. Focus and pause each have a wanted and a told value, so components
 * hear of a change at the start of a step. A painted picture stays pending until `PresentPending`
 * shows it.
 */
#include "engine/runtime/runtime.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <utility>

#include "engine/animation/tween.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/paths.h"
#include "engine/platform/preferences.h"
#include "engine/render/gl_work.h"
#include "engine/render/painter.h"
#include "engine/resources/resources.h"
#include "engine/runtime/components.h"
#include "engine/runtime/frame_pacer.h"
#include "engine/runtime/step.h"
#include "engine/runtime/suspension.h"
#include "engine/scene/world.h"

namespace engine {

Runtime::Runtime(const Options& options) : platform(options.platform) {
    Time::Reset();
    if (options.unixNow) Time::SetUnixNow(*options.unixNow);
    Random::SeedRun(options.platform.seed ? *options.platform.seed : std::random_device()());
    Resources::Mount(Paths::Package() + "/resources");
    RegisterEngineComponents();

    if (options.window) {
        window = std::make_unique<Window>(*options.window);
        painter = std::make_unique<Painter>();
        // Hands the painter the means to show a picture that is still waiting. The callback holds
        // `this`, which stays valid because the class can be neither copied nor moved.
        painter->SetBeforeDrawing([this] { PresentPending(); });
    }
    if (options.audible) AudioDevice::Open();
}

Runtime::~Runtime() {
    // The overlay and its tick are globals that would outlast this object. The window and the
    // painter are members, so they still exist while this body runs.
    Suspension::End();
    World::Clear();
    Tween::CancelAll();
    Resources::Mount("");
    AudioListener::SetPaused(false);
    AudioDevice::Close();
}

void Runtime::Play() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    FramePacer pacer;
    for (Clock::time_point lastFrame = Clock::now(); !hasQuit;) {
        const Clock::time_point now = Clock::now();
        // Measures from the start of one pass to the start of the next, sleep included; the first
        // interval is close to zero.
        const int steps = pacer.StepsFor(Seconds(now - std::exchange(lastFrame, now)).count());

        PollWindow();
        for (int step = 0; step < steps; ++step) Step();
        if (pacer.DrawAfter(steps, Application::TargetFrameRate()) && !paused.told) {
            DrawBehind();
            // With time to spare the picture shows now. A frame that runs late shows once the next is built, so that
            // the next steps and building go on while the driver draws it.
            if (Clock::now() < now + Seconds(pacer.SecondsToNextStep())) PresentPending();
            FrameTook(std::chrono::duration<float, std::milli>(Clock::now() - now).count());
        } else {
            // With no new picture to draw, a late one need not wait any longer.
            PresentPending();
        }

        // Counted from the start of the pass, so its work comes off the wait: with half a step
        // owed, the next pass begins 8.3 ms after `now`, or at once if this one took longer.
        std::this_thread::sleep_until(now + Seconds(pacer.SecondsToNextStep()));
    }
}

void Runtime::Step() {
    // `Play` may ask for five steps in one pass; those left after a quit end here.
    if (hasQuit) return;
    // Comes first because the choice below goes by `paused.told`, which changes only in this call.
    AnnounceChanges();
    AudioListener::SetPaused(paused.told || Suspension::Active());

    if (paused.told) {
        Time::SkipStep();
    } else if (Suspension::Active()) {
        RunSuspendedStep();
    } else {
        RunGameStep();
    }

    AudioDevice::Refill();

    if (Application::QuitRequested()) {
        // Set before the hooks run, so a `Step` called from one of them returns at once.
        hasQuit = true;
        World::SendQuit();
    }
    Preferences::Save();
}

FrameStats Runtime::Draw(Smoothing smoothing) {
    const FrameStats stats = DrawBehind(smoothing);
    PresentPending();
    return stats;
}

FrameStats Runtime::DrawBehind(Smoothing smoothing) {
    if (!window) return MeasureFrame();
    const FrameStats stats = painter->Paint(window->Framebuffer(), window->Picture(), smoothing);
    picturePending = true;
    ++drawnFrames;
    return stats;
}

void Runtime::PresentPending() {
    // Clearing the flag here keeps a picture from being presented twice. Only `DrawBehind` sets
    // it, and only with a window, so `window` is not null below.
    if (!std::exchange(picturePending, false)) return;
    GlWork::Settle();
    window->Present();
}

void Runtime::FrameTook(float milliseconds) {
    // A frame has the time of a picture at the rate asked for, and no more than that of a step.
    const int rate = Application::TargetFrameRate();
    // At 30 pictures a second the budget is 33.3 ms; at 144, or without a cap, it is 16.7 ms.
    if (painter) painter->FrameTook(milliseconds, 1000.0f / static_cast<float>(rate > 0 ? std::min(rate, 60) : 60));
}

WorldLook Runtime::LastLook() const {
    return painter ? painter->LastLook() : WorldLook{};
}

void Runtime::SaveScreenshot(const std::string& path, Smoothing smoothing) {
    if (!window) throw std::runtime_error("nothing is being drawn");
    painter->Paint(window->Framebuffer(), window->Picture(), smoothing);
    painter->SavePng(path);
}

void Runtime::SaveScreenshot(const std::string& path, WorldLook look) {
    if (!window) throw std::runtime_error("nothing is being drawn");
    painter->Paint(window->Framebuffer(), window->Picture(), look);
    painter->SavePng(path);
}

void Runtime::SetFocused(bool value) {
    // Only the change to unfocused cancels, so polling a window that stays unfocused queues
    // nothing more.
    if (focused.wanted && !value) Input::QueueCancel();
    focused.wanted = value;
}

void Runtime::SetPaused(bool value) {
    paused.wanted = value;
}

// Needs a window. Runs in each pass of `Play`, so focus and pause set from elsewhere last only
// until the next poll.
void Runtime::PollWindow() {
    const Window::Status status = window->Poll();
    SetFocused(status.focused);
    SetPaused(status.minimized);
    if (status.closed) Application::Quit();
}

void Runtime::AnnounceChanges() {
    // A suspended game hears nothing; it learns of a change that lasts when it goes on.
    if (Suspension::Active()) return;
    // Only the two values are compared, so a change undone before the next step is not announced.
    // `told` is updated before the hooks run.
    if (focused.told != focused.wanted) World::SendFocus(focused.told = focused.wanted);
    if (paused.told != paused.wanted) World::SendPause(paused.told = paused.wanted);
}

}  // namespace engine
