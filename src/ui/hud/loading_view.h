#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class AudioListener;
class ClipPlayer;
class Image;
}  // namespace engine

/// The loading screen, which lasts the whole run. A combat stage's first room is held until the bar is full, and
/// nothing else releases it; so the bar also runs while the screen is hidden.
class LoadingView : public engine::Component {
public:
    static void Describe(engine::Schema<LoadingView>& schema);

    /// "in" shows the screen; any other type but the empty one hides it and empties the bar.
    void showLoadingView(std::string_view type);
    /// The screen makes no sound, so there is nothing to mute.
    void setMute(bool /*mute*/) {}
    /// A value of 1 or more leaves the bar's target as it is.
    void reportProgress(float v);
    /// One step of the bar towards `v`. From 0.9 on it fills up, and stays full until the screen is hidden.
    void SetProgress(float v);
    void SetPercentageNumber(int value);
    /// Shows a single 0.
    void OnReset();

    // Those beside it; empty when the template has none.
    engine::Ref<engine::ClipPlayer> anim() const;
    engine::Ref<engine::AudioListener> mAudio() const;

    void PhysicsUpdate() override { SetProgress(curProgress); }
    void Validate() const override;

private:
    void ShowDigit(engine::Ref<engine::Image> place, int digit) const;

    engine::Ref<engine::Image> progressImg;
    /// The hundreds, which always show 1, the tens and the units.
    engine::Ref<engine::Image> number_percentile, number_tenths, number_theunit;
    engine::Ref<engine::Object> goPoint;
    /// Its children are images of the digits 0 to 9.
    engine::Ref<engine::Transform> numberPoint;
    /// The seconds in which the bar reaches a new target.
    float timeTakenDuringLerp = 0.5f;

    float curProgress = 0;
    double _timeStartedLerping = 0;
    bool isLerping = false;
    bool isUpdate = true;
};
