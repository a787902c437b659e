/*
 * Moves a value between two ends on the real clock, so a stopped game clock does not hold it up.
 * Creation shows the start value and may begin a run; each update then turns the elapsed time into
 * a progress, which the subclasses turn into an alpha or a scale. Beginning again, in either
 * direction, restarts the timing.
 */
#include "framework/scene_tools/panel_tweens.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"

namespace nudra {

void PanelTween::Describe(engine::Schema<PanelTween>& schema) {
    schema.Field("during", &PanelTween::during)
        .Field("delay", &PanelTween::delay)
        .Field("playOnAwake", &PanelTween::playOnAwake);
}

void PanelTween::OnCreate() {
    ShowStart();
    if (playOnAwake) Play();
}

void PanelTween::Begin(bool reverse) {
    mDoUpdate = true;
    mReverse = reverse;
    mLastUpdateTime = engine::Time::PreciseRealNow();
}

void PanelTween::Update() {
    if (during <= 0 || !mDoUpdate) return;
    const double now = engine::Time::PreciseRealNow();
    if (delay > 0) {
        if (now - mLastUpdateTime <= delay) return;
        // The start time is moved to the end of the wait, so that the wait does not count as
        // progress.
        mLastUpdateTime = now;
        delay = 0;
    }
    const double elapsed = now - mLastUpdateTime;
    // With `during` 2, an elapsed 0.5 shows 0.25. The last step passes exactly 1 instead of the
    // quotient, so a late frame cannot overshoot the end.
    mDoUpdate = elapsed < during - engine::Time::kTolerance;
    Show(mDoUpdate ? static_cast<float>(elapsed / during) : 1, mReverse);
}

void TweenCanvasAlpha::Describe(engine::Schema<TweenCanvasAlpha>& schema) {
    schema.Inherit<PanelTween>()
        .Field("from", &TweenCanvasAlpha::from)
        .Field("to", &TweenCanvasAlpha::to)
        .Field("animationCurve", &TweenCanvasAlpha::animationCurve)
        .Field("canvasGroup", &TweenCanvasAlpha::canvasGroup);
}

void TweenCanvasAlpha::ModifyRayCast() {
    canvasGroup->SetBlocksRaycasts(canvasGroup->Alpha() != 0);
}

void TweenCanvasAlpha::ShowStart() {
    if (!canvasGroup) canvasGroup = GetObject()->GetOrAddComponent<engine::CanvasGroup>();
    canvasGroup->SetAlpha(from);
    ModifyRayCast();
}

void TweenCanvasAlpha::Show(float progress, bool reverse) {
    // A reverse run mirrors the progress before the curve is read, so it retraces the same curve:
    // 0.25 is read at 0.75.
    canvasGroup->SetAlpha(engine::Lerp(from, to, animationCurve.Evaluate(reverse ? 1 - progress : progress)));
    // Until the last step, touch blocking stays as it was before the fade.
    if (progress == 1) ModifyRayCast();
}

void TweenScale::Describe(engine::Schema<TweenScale>& schema) {
    schema.Inherit<PanelTween>().Field("from", &TweenScale::from).Field("to", &TweenScale::to);
}

void TweenScale::ShowStart() {
    GetTransform()->SetLocalScale(from);
}

void TweenScale::Show(float progress, bool reverse) {
    GetTransform()->SetLocalScale(reverse ? engine::Lerp(to, from, progress) : engine::Lerp(from, to, progress));
}

}  // namespace nudra
