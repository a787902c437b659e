#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

/// The hint of a practice level that aiming starts in the lower half of the screen: a touch that starts in the upper
/// half shows a tip with the built-in text 3, whose image blinks four times (4 s of game time) before the tip hides.
/// Each such touch starts a blinking of its own, also while one runs; the first to end hides the tip.
///
/// Once interrupted, which is for good, every blinking ends after its first half-cycle and 0.1 s, and then runs the
/// quit work.
class TouchTipsManager : public engine::Component {
public:
    static void Describe(engine::Schema<TouchTipsManager>& schema);

    static constexpr float kBlinkSeconds = 0.5f;

    /// `screenTouchPos` is on the virtual screen, y up; y of half the height or more is the upper half.
    void tryShowTips(engine::Vec3 screenTouchPos);
    engine::Routine spark(float dur);
    void interrupt() { bInterrupt = true; }

    bool IsAnimated() const { return isAnimated; }
    void SetAnimated(bool animated) { isAnimated = animated; }

    std::function<void()> doQuitWork;

    void Validate() const override;

private:
    void FindTip();
    void SetTipShown(bool shown);

    engine::Ref<engine::RectTransform> touchTipsRect;
    engine::Ref<engine::Text> txtTips;
    engine::Ref<engine::Object> goTips;
    engine::Ref<engine::Image> touchTipsImg;
    bool isAnimated = false;
    bool bInterrupt = false;
    float screenHeight = -1;
};
