/*
 * Shows a round's wind as a chain of timed steps: showWindUI puts everything back, sets number and
 * arrow, and starts FadeIn, which leads by delays to fadeOut, move2Up and at last the finished
 * flag. With the default times the chain takes 1.3 + 0.2 + 0.13 = 1.63 s. The delays belong to the
 * component, so a new showing can cancel those of the one before. OnInit has to run first, since
 * it records the resting positions that the later steps return to.
 */
#include "target_practice/hud/ui_wind_indicator.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/text.h"

using engine::Tween;
using engine::Vec3;

namespace {

constexpr float kNothing = 0.01f;
constexpr float kLeastShown = 0.1f;
constexpr float kRadToDeg = 57.29578f;
constexpr float kSlideShare = 0.15f;
constexpr float kSlideWait = 0.3f;
constexpr float kHold = 0.3f;
constexpr float kShrunk = 0.5f;
constexpr float kLanding = 0.556f;
constexpr float kLandSeconds = 0.1f;
constexpr float kSettleSeconds = 0.13f;
constexpr std::string_view kArrowName = "indicator";

}  // namespace

void UIWind_Indicator::Describe(engine::Schema<UIWind_Indicator>& schema) {
    using W = UIWind_Indicator;
    schema.Field("txt_WindNum", &W::txt_WindNum)
        .Field("img_Indicator", &W::img_Indicator)
        .Field("anchor", &W::anchor)
        .Field("anchor2", &W::anchor2)
        .Field("t_FadeIn", &W::t_FadeIn)
        .Field("t_Scale", &W::t_Scale)
        .Field("t_Move", &W::t_Move)
        .Field("t_fadeOut", &W::t_fadeOut);
}

void UIWind_Indicator::Validate() const {
    if (!txt_WindNum || !img_Indicator || !anchor || !anchor2) {
        throw engine::ContentError("the wind indicator needs its number, arrow and both anchors");
    }
}

// A length of 2.449 becomes 2.45 and shows as 2.5, where rounding once would give 2.4. A length of
// 0.02 is raised to 0.1, so a wind that shows never reads 0.0.
std::string UIWind_Indicator::getWindNum(Vec3 windVec) {
    // Rounded to two decimals first, half to even, and only then to the one shown.
    const float rounded = std::nearbyint(windVec.Length() * 100) / 100;
    return fmt::format("{:.1f}", std::max(rounded, kLeastShown));
}

// Turns the arrow so that its own downward direction lies along the wind. A wind to the right is
// 90 degrees from up with a positive cross product, which gives -90 - 180 = -270, the same as 90;
// one to the left gives 90 - 180 = -90.
float UIWind_Indicator::IndicatorDegrees(Vec3 windVec) {
    const Vec3 n = windVec.Normalized();
    // Rounding can take the dot product of unit vectors just past 1, for which acos gives no
    // number; hence the clamp.
    const float angle = std::acos(std::clamp(engine::Dot(n, engine::kUp), -1.0f, 1.0f)) * kRadToDeg;
    return (engine::Cross(n, engine::kUp).z >= 0 ? -angle : angle) - 180;
}

void UIWind_Indicator::OnInit() {
    ImgObjects = GetComponentsInChildren<engine::Image>();
    TxtObjects = GetComponentsInChildren<engine::Text>();
    // Both positions must be read before the first showing, which moves the arrow and the whole
    // indicator.
    pos_Indi = img_Indicator->GetTransform()->Position();
    mPosOri = GetTransform()->Position();
    GetObject()->SetActive(false);
}

void UIWind_Indicator::showWindUI(Vec3 windVec) {
    finished = false;
    if (windVec.Length() <= kNothing) {
        // A wind too weak to show counts as finished at once, so whoever waits on
        // bIndicatorFinished isn't held up.
        finished = true;
        return;
    }
    GetObject()->SetActive(true);
    reset();
    txt_WindNum->SetText(getWindNum(windVec));
    setIndicator(windVec);
    FadeIn();
}

void UIWind_Indicator::reset() {
    Tween::Cancel(this);
    // A completed showing leaves the indicator at anchor2 and at half scale, so place and scale
    // are both restored.
    GetTransform()->SetPosition(mPosOri);
    img_Indicator->SetColor(engine::kWhite.WithAlpha(0));
    GetTransform()->SetLocalScale(engine::kOne);
}

void UIWind_Indicator::setIndicator(Vec3 windVec) {
    qua_indi = engine::Quat::Euler({0, 0, IndicatorDegrees(windVec)});
    img_Indicator->GetTransform()->SetRotation(qua_indi);
}

void UIWind_Indicator::FadeIn() {
    for (const auto& image : ImgObjects) {
        const engine::Color color = image->GetColor();
        image->SetColor(engine::kWhite.WithAlpha(0));
        // The arrow is told apart by its object's name. It skips the common fade and comes in
        // later by its own routine, so renaming that object would lose the slide.
        if (image->GetObject()->Name() == kArrowName) {
            StartRoutine(localMoveWindIndicator(image));
            continue;
        }
        Tween::Color(image, color, t_FadeIn);
        image->GetTransform()->SetLocalScale(t_Scale);
        Tween::Scale(image->GetTransform(), engine::kOne, t_FadeIn);
    }
    for (const auto& text : TxtObjects) {
        const engine::Color color = text->GetColor();
        text->SetColor(color.WithAlpha(0));
        Tween::Color(text, color.WithAlpha(1), t_FadeIn);
    }
    // With the defaults this is 0.3 + 0.7 + 0.3 = 1.3 s. The arrow, which waits 0.3 s and slides
    // for 0.7 s, is then at rest for the last 0.3 s.
    Tween::Delay(this, t_FadeIn + t_Move + kHold, [this] { fadeOut(); });
}

engine::Routine UIWind_Indicator::localMoveWindIndicator(engine::Ref<engine::Image> img) {
    co_await engine::Seconds(kSlideWait);
    const Vec3 down = qua_indi * Vec3{0, -1, 0};
    const auto arrow = img->GetTransform();
    // The arrow starts upwind by 15% of the screen's width, 150 units for a width of 1000, and
    // slides with the wind to its recorded place.
    arrow->SetPosition(arrow->Position() - down * (kSlideShare * static_cast<float>(engine::Screen::kWidth)));
    Tween::Move(arrow, pos_Indi, t_Move);
    Tween::Color(img, engine::kWhite, t_FadeIn);
}

void UIWind_Indicator::fadeOut() {
    Tween::Scale(GetTransform(), Vec3{kShrunk, kShrunk, kShrunk}, t_fadeOut).Ease(engine::Ease::CubicOut);
    Tween::Move(GetTransform(), anchor->Position(), t_fadeOut);
    Tween::Delay(this, t_fadeOut, [this] { move2Up(); });
}

void UIWind_Indicator::move2Up() {
    GetTransform()->SetPosition(anchor2->Position());
    // It lands slightly larger than its final half size and shrinks to it in 0.1 s; the finished
    // flag follows at 0.13 s, after that movement is over.
    GetTransform()->SetLocalScale({kLanding, kLanding, kLanding});
    Tween::Scale(GetTransform(), Vec3{kShrunk, kShrunk, kShrunk}, kLandSeconds).Ease(engine::Ease::CubicIn);
    Tween::Delay(this, kSettleSeconds, [this] { finished = true; });
}
