/*
 * Shows a tip for a touch at or beyond half the screen's height, blinks its image and hides it
 * again. tryShowTips starts the spark routine, which looks at bInterrupt between fades; an
 * interruption cuts the blinking short and runs doQuitWork at the end.
 */
#include "target_practice/hud/touch_tips_manager.h"

#include "data/config_proxies.h"
#include "data/data_core.h"
#include "engine/animation/tween.h"
#include "engine/platform/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core.h"

namespace {

constexpr int kMostBlinks = 3;
constexpr float kLowAlpha = 0.5f, kInterruptedLinger = 0.1f;

}  // namespace

void TouchTipsManager::Describe(engine::Schema<TouchTipsManager>& schema) {
    schema.Field("touchTipsRect", &TouchTipsManager::touchTipsRect).Field("txtTips", &TouchTipsManager::txtTips);
}

void TouchTipsManager::Validate() const {
    if (!touchTipsRect || !touchTipsRect->Parent() || !txtTips) {
        throw engine::ContentError("the touch tip needs touchTipsRect under the tip and txtTips");
    }
}

void TouchTipsManager::FindTip() {
    if (!goTips) goTips = touchTipsRect->Parent()->GetObject();
    if (!touchTipsImg) touchTipsImg = touchTipsRect->GetObject()->GetComponent<engine::Image>();
}

void TouchTipsManager::SetTipShown(bool shown) {
    FindTip();
    if (goTips) goTips->SetActive(shown);
}

void TouchTipsManager::tryShowTips(engine::Vec3 screenTouchPos) {
    // A negative height means that it has not been read yet; after the first touch the stored
    // value is used.
    if (screenHeight < 0) screenHeight = engine::Screen::Size().y;
    if (screenTouchPos.y < screenHeight / 2) return;
    SetTipShown(true);
    const auto* texts = Core::DCore ? Core::DCore->getConfigProxy<QV::Data::StringProxy>() : nullptr;
    // Without the string table the tip keeps the text it has.
    if (texts) txtTips->SetText(texts->Text(QV::Data::StringEnum::TouchTip));
    StartRoutine(spark(kBlinkSeconds));
}

engine::Routine TouchTipsManager::spark(float dur) {
    isAnimated = true;
    FindTip();
    if (touchTipsImg) touchTipsImg->SetColor({1, 1, 1, kLowAlpha});
    int blinks = 0;
    const auto fade = [this, dur](float alpha) {
        if (touchTipsImg) engine::Tween::Alpha(touchTipsImg, alpha, dur);
    };

    fade(1);
    co_await engine::Seconds(dur);
    while (true) {
        // The flag is read only between fades, so an interruption can wait up to one fade.
        if (bInterrupt) break;
        fade(kLowAlpha);
        co_await engine::Seconds(dur);
        if (bInterrupt) break;
        // The count is tested after the fall, so a full run has four rises and four falls and
        // lasts eight times dur.
        if (++blinks > kMostBlinks) break;
        fade(1);
        co_await engine::Seconds(dur);
    }
    if (bInterrupt) co_await engine::Seconds(kInterruptedLinger);

    SetTipShown(false);
    isAnimated = false;
    // The callback comes last, when the tip is hidden and isAnimated is already false.
    if (bInterrupt && doQuitWork) doQuitWork();
}
