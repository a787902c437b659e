/*
 * Eases a progress bar and its digits towards the last reported progress. `reportProgress` stores
 * the target and restarts the clock, and each physics step moves the fill a little further.
 * Reaching the end shows 100, which releases the held room and stops the bar until the screen is
 * hidden again.
 */
#include "ui/hud/loading_view.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "gameplay/battle/stage_rooms.h"

namespace {

/// A held scene load reports no more than this, so here the bar counts as full.
constexpr float kNearlyDone = engine::SceneLoad::kHeldProgress;

}  // namespace

void LoadingView::Describe(engine::Schema<LoadingView>& schema) {
    schema.Field("progressImg", &LoadingView::progressImg)
        .Field("timeTakenDuringLerp", &LoadingView::timeTakenDuringLerp)
        .Field("number_percentile", &LoadingView::number_percentile)
        .Field("number_tenths", &LoadingView::number_tenths)
        .Field("number_theunit", &LoadingView::number_theunit)
        .Field("goPoint", &LoadingView::goPoint)
        .Field("numberPoint", &LoadingView::numberPoint);
}

void LoadingView::Validate() const {
    // `ShowDigit` uses the digit itself as the child's index, so fewer than ten children would
    // leave some digits without an image.
    if (!numberPoint || numberPoint->ChildCount() != 10) {
        throw engine::ContentError("numberPoint must name a node with the ten digits as its children");
    }
}

void LoadingView::showLoadingView(std::string_view type) {
    if (type.empty()) return;
    if (type == "in") {
        OnReset();
        goPoint->SetActive(true);
        engine::Resources::ReleaseUnused();
        return;
    }
    goPoint->SetActive(false);
    // Hiding readies the bar for the next load; "in" resets only the digits and relies on this for
    // the rest.
    isUpdate = true;
    isLerping = false;
    curProgress = 0;
    progressImg->SetFillAmount(0);
}

void LoadingView::reportProgress(float v) {
    // Even a report of 1 or more restarts the easing, towards the target set before.
    isLerping = true;
    _timeStartedLerping = engine::Time::PreciseNow();
    if (v < 1) curProgress = v;
}

void LoadingView::SetProgress(float v) {
    if (!isUpdate || !isLerping) return;
    const float t = static_cast<float>(engine::Time::PreciseNow() - _timeStartedLerping) / timeTakenDuringLerp;
    isLerping = t < 1;

    // The start is the present fill, not the one at the report, so the bar closes in faster than
    // linearly. With a fill of 0.5, a target of 1 and t at 0.6 the result is 0.8.
    float fill = engine::Lerp(progressImg->FillAmount(), v >= kNearlyDone ? 1 : v, t);
    if (fill >= kNearlyDone) {
        fill = 1;
        isUpdate = false;
    }
    progressImg->SetFillAmount(fill);
    // The cast cuts off fractions, and a fill short of `kNearlyDone` has not been raised to 1, so
    // 100 appears only with a full bar.
    SetPercentageNumber(static_cast<int>(fill * 100));
}

// 7 shows the units alone, 42 shows 4 and 2, and 100 shows all three places with 0 for tens and
// units.
void LoadingView::SetPercentageNumber(int value) {
    const int shown = engine::Clamp(value, 0, 100);
    number_percentile->GetObject()->SetActive(shown == 100);
    number_tenths->GetObject()->SetActive(shown >= 10);
    ShowDigit(number_tenths, shown / 10 % 10);
    ShowDigit(number_theunit, shown % 10);
    if (shown != 100) return;
    // Any call that shows 100 gets here, so this method must not be used with 100 merely to change
    // the digits.
    if (StageRooms* rooms = StageRooms::Get()) rooms->ReleaseHeldRoom();
}

void LoadingView::OnReset() {
    SetPercentageNumber(0);
}

engine::Ref<engine::ClipPlayer> LoadingView::anim() const {
    return GetComponent<engine::ClipPlayer>();
}

engine::Ref<engine::AudioListener> LoadingView::mAudio() const {
    return GetComponent<engine::AudioListener>();
}

void LoadingView::ShowDigit(engine::Ref<engine::Image> place, int digit) const {
    place->SetSprite(numberPoint->Child(digit)->GetComponent<engine::Image>()->GetSprite());
}
