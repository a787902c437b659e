/*
 * Shows the clock of a timed level and plays the clips around its start and end. GameCountDown is
 * fed the remaining time and progress from outside and sets text, bar and colour from them; at the
 * first low value it starts a warning that then runs by itself. CountDownStart plays the opening
 * and time-out clips and calls back when the time-out clip's length has passed.
 */
#include "target_practice/hud/game_count_down.h"

#include "engine/animation/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/scene_tools/anim_utility.h"
#include "framework/sound/sound_manager.h"

using QV::Sound::SoundEnum;
using QV::Sound::SoundManager;

namespace {

constexpr float kWarningSeconds = 5;
constexpr int kSpokenCount = 4;
constexpr float kBlueFrom = 0.66f;
constexpr float kYellowFrom = 0.33f;
constexpr int kSecondsAMinute = 60;

constexpr std::string_view kWarningClip = "WarningAni";
constexpr std::string_view kStartClip = "CountDownStartAni";
constexpr std::string_view kTimeOutClip = "TimeOutAni";

}  // namespace

void GameCountDown::Describe(engine::Schema<GameCountDown>& schema) {
    using C = GameCountDown;
    schema.Field("mSlider", &C::mSlider)
        .Field("countDown", &C::countDown)
        .Field("slider_red", &C::slider_red)
        .Field("slider_yellow", &C::slider_yellow)
        .Field("slider_blue", &C::slider_blue)
        .Field("sliderFill", &C::sliderFill)
        .Field("sliaderAni", &C::sliaderAni);
}

void GameCountDown::Validate() const {
    if (!mSlider || !countDown || !sliderFill) throw engine::ContentError("the clock needs its bar, fill and text");
}

void GameCountDown::OnCreate() {
    mSlider->SetValue(1);
}

void GameCountDown::OnCountDown(float time, float progress) {
    minute = static_cast<int>(time / kSecondsAMinute);
    // Fractions are dropped: 75.9 seconds show as 01:15.
    second = static_cast<int>(std::fmod(time, static_cast<float>(kSecondsAMinute)));
    // A time of 0 starts no warning, since nothing is left to warn of.
    if (time <= kWarningSeconds && time != 0) SetAlpha();
    countDown->SetText(fmt::format("{:02}:{:02}", minute, second));
    mSlider->SetValue(progress);

    // Progress 0.7 gives blue, 0.5 yellow and 0.2 red. A missing sprite leaves the fill as it was.
    const auto& fill = progress >= kBlueFrom ? slider_blue : progress >= kYellowFrom ? slider_yellow : slider_red;
    if (fill) sliderFill->SetSprite(fill);
}

void GameCountDown::SetAlpha() {
    // isWarning is true while the warning is still due. Clearing it here keeps the later calls
    // below five seconds from starting the clip and the voice again.
    if (!isWarning) return;
    isWarning = false;
    AnimUtility::SafePlay(sliaderAni, kWarningClip);
    StartRoutine(PlayWaringVoice(kSpokenCount));
}

// With a count of 4 the warning sounds at 0, 1, 2 and 3 seconds and the closing sound at 4. It
// keeps its own time and does not look at the clock's later values.
engine::Routine GameCountDown::PlayWaringVoice(int countdownTime) {
    for (; countdownTime > 0; --countdownTime) {
        SoundManager::Instance().Play(SoundEnum::SE_WARNING);
        co_await engine::Seconds(1);
    }
    SoundManager::Instance().Play(SoundEnum::SE_GAMEOVER);
}

void CountDownStart::Describe(engine::Schema<CountDownStart>& schema) {
    schema.Field("ani", &CountDownStart::ani)
        .Field("goTimeOut", &CountDownStart::goTimeOut)
        .Field("timeOut", &CountDownStart::timeOut)
        .Method("PlaySound", &CountDownStart::PlaySound);
}

void CountDownStart::Validate() const {
    if (!ani || !ani->GetClip(kStartClip) || !ani->GetClip(kTimeOutClip)) {
        throw engine::ContentError("ani must hold the clips CountDownStartAni and TimeOutAni");
    }
}

void CountDownStart::Start() {
    if (timeOut) timeOut->SetText("TIME'S UP");
}

// The returned tween covers only the delay; the clip's own time comes from GetAniLength.
engine::Tween CountDownStart::PlayCountDownAni(float delayTime) {
    return engine::Tween::Delay(this, delayTime, [this] { AnimUtility::SafePlay(ani, kStartClip); });
}

float CountDownStart::GetAniLength() const {
    const auto clip = ani->GetClip(kStartClip);
    return clip ? clip->Length() : 0;
}

void CountDownStart::PauseAni(bool isPause) {
    // A pause counts only while the start clip is playing, so that its speed is not set to 0 ahead
    // of its run. Resuming has no such condition and sets the normal speed.
    if (isPause && !ani->IsPlaying(kStartClip)) return;
    AnimUtility::SetSpeed(ani, kStartClip, isPause ? 0 : 1);
}

void CountDownStart::OnTimeOut(std::function<void()> callback) {
    // The time-out object is shown before its clip starts and stays until OnSettle hides it; the
    // callback does not hide it.
    if (goTimeOut) goTimeOut->SetActive(true);
    const float seconds = AnimUtility::SafePlay(ani, kTimeOutClip);
    engine::Tween::Delay(this, seconds, std::move(callback));
}

void CountDownStart::OnSettle() {
    if (goTimeOut) goTimeOut->SetActive(false);
}

void CountDownStart::PlaySound(int sound) {
    SoundManager::Instance().Play(static_cast<SoundEnum>(sound));
}
