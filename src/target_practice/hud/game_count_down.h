#pragma once

#include <memory>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

/// The clock of a timed target-practice level: minutes and seconds left, a bar that turns from blue to yellow to red,
/// and a warning with a spoken count in the last five seconds. It shows what it is fed and keeps no time itself.
class GameCountDown : public engine::Component {
public:
    static void Describe(engine::Schema<GameCountDown>& schema);

    /// `time` is the seconds left, `progress` the share of the level's time left.
    void OnCountDown(float time, float progress);
    /// Begins the warning, once a widget.
    void SetAlpha();

    void OnCreate() override;
    void Validate() const override;

private:
    engine::Routine PlayWaringVoice(int countdownTime);

    engine::Ref<engine::Slider> mSlider;
    engine::Ref<engine::Text> countDown;
    std::shared_ptr<engine::Sprite> slider_red, slider_yellow, slider_blue;
    engine::Ref<engine::Image> sliderFill;
    engine::Ref<engine::ClipPlayer> sliaderAni;

    int minute = 0;
    int second = 0;
    bool isWarning = true;
};

/// The countdown that opens a timed level, and the banner at its end.
class CountDownStart : public engine::Component {
public:
    static void Describe(engine::Schema<CountDownStart>& schema);

    /// Plays the opening countdown after the delay; the view keeps the handle to pause it.
    engine::Tween PlayCountDownAni(float delayTime);
    float GetAniLength() const;
    /// A pause stops the countdown where it is, if it plays; a resume always lets it run.
    void PauseAni(bool isPause);
    /// Plays the banner, and calls back when it has played.
    void OnTimeOut(std::function<void()> callback);
    void OnSettle();
    /// For the countdown's key frames.
    void PlaySound(int sound);

    void Start() override;
    void Validate() const override;

private:
    engine::Ref<engine::ClipPlayer> ani;
    engine::Ref<engine::Object> goTimeOut;
    engine::Ref<engine::Text> timeOut;
};
