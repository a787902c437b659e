/*
 * Shows how many of a round's targets are left and keeps their markers in dicTargetSign.
 * OnWaveInit clears the previous round, builds the new markers and sets them off. From then on the
 * markers report back through CountDownOne, while pauses, speed changes and deaths reach them
 * through the list.
 */
#include "target_practice/hud/target_state_contrl_ui.h"

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scene_tools/anim_utility.h"
#include "framework/scene_tools/object_utils.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "target_practice/hud/target_item_ui.h"

namespace {

constexpr std::string_view kArrowTemplate = "Unpack/EnterArrow", kSignTemplate = "Unpack/targetSign";
constexpr std::string_view kCameraName = "UICamera";

}  // namespace

void TargetStateContrlUI::Describe(engine::Schema<TargetStateContrlUI>& schema) {
    using W = TargetStateContrlUI;
    schema.Field("slider", &W::slider)
        .Field("startPos", &W::startPos)
        .Field("endPos", &W::endPos)
        .Field("targetCount", &W::targetCount)
        .Field("tapTips", &W::tapTips)
        .Field("goAni", &W::goAni)
        .Field("tapAni", &W::tapAni);
}

void TargetStateContrlUI::Validate() const {
    // The tap hint is not demanded here, since ShowOrHideTapTips copes without it.
    if (!slider || !startPos || !endPos || !targetCount) {
        throw engine::ContentError("the target counter needs slider, startPos, endPos and targetCount");
    }
}

std::string TargetStateContrlUI::CountText(int remaining, int total) {
    return std::to_string(remaining) + "/" + std::to_string(total);
}

void TargetStateContrlUI::Start() {
    FindCamera();
}

void TargetStateContrlUI::FindCamera() {
    if (!mCanvas) mCanvas = GetObject()->GetComponentInParent<engine::Canvas>();
    if (uiCamera) return;
    // The camera found by name is preferred, and the main camera is the fallback. What has been
    // found is kept, so repeated calls do not search for the camera again.
    if (const auto named = engine::FindObject(kCameraName)) uiCamera = named->GetComponent<engine::Camera>();
    if (!uiCamera) uiCamera = engine::Camera::Main();
}

void TargetStateContrlUI::OnDestroy() {
    // This only drops the references; the marker objects are destroyed in OnReset.
    dicTargetSign.clear();
}

void TargetStateContrlUI::ShowCount(int remaining, int total) {
    targetCount->SetText(CountText(remaining, total));
}

void TargetStateContrlUI::OnWaveInit(TargetManager& manager, int round) {
    // A round may be set up before Start has run, and the markers below are handed both the camera
    // and the canvas.
    FindCamera();
    const TargetManager::Targets targets = manager.foundRealTarget(round);
    // This has to come before the loop, because it destroys every marker in the list. The count is
    // that of the targets, even if a marker cannot be made for one of them.
    OnReset(manager, round, static_cast<int>(targets.size()));

    for (std::size_t i = 0; i < targets.size(); ++i) {
        const engine::Ref<engine::Object> arrow = nudra::Utils::Spawn(kArrowTemplate, GetTransform());
        const engine::Ref<engine::Object> sign = nudra::Utils::Spawn(kSignTemplate, slider);
        const auto item = arrow ? arrow->GetComponent<TargetItemUI>() : nullptr;
        if (!item || !sign) continue;
        // The arrow, its number and the sign all start hidden; the marker shows them itself once
        // its delay is over.
        if (item->mImage) item->mImage->SetEnabled(false);
        item->targetUI = this;
        item->uiCamera = uiCamera;
        item->mCanvas = mCanvas;
        item->signSlider = sign;
        if (item->sequenceTxt) {
            // The number is the target's place in the list, so a target skipped above leaves a gap
            // and the others keep their numbers.
            item->sequenceTxt->SetText(std::to_string(i + 1));
            item->sequenceTxt->GetObject()->SetActive(false);
        }
        sign->SetActive(false);
        sign->GetTransform()->SetLocalPosition(startPos->LocalPosition());
        dicTargetSign.push_back({targets[i], item});
    }
    // The markers are set off only now, when each has its sign, camera and canvas.
    OnTargetActive();
}

void TargetStateContrlUI::OnReset(TargetManager& manager, int round, int count) {
    Init(manager, round, count);
    for (const Marker& marker : dicTargetSign) {
        if (!marker.item) continue;
        // The sign hangs under the slider, not under the arrow, so destroying the arrow would
        // leave it behind.
        engine::Destroy(marker.item->signSlider);
        engine::Destroy(marker.item->GetObject());
    }
    dicTargetSign.clear();
}

void TargetStateContrlUI::Init(TargetManager&, int, int count) {
    currRoundTargetCount = residueTargetCount = count;
    ShowCount(residueTargetCount, currRoundTargetCount);
}

void TargetStateContrlUI::OnTargetActive() {
    for (const Marker& marker : dicTargetSign) {
        if (!marker.item || !marker.target) continue;
        const float delay = marker.target->m_targetData->CtrlAniStartDelay;
        marker.item->OnTargetActive(delay, marker.target);
        // Arrow and sign get the same delay, the one configured for the target's own entry.
        marker.item->OnPlayAni(delay, endPos->AnchoredPosition().x, marker.target);
    }
}

void TargetStateContrlUI::SetTargetCount(TargetManager& manager, int round) {
    const int count = static_cast<int>(manager.foundRealTarget(round).size());
    ShowCount(count, count);
}

void TargetStateContrlUI::CountDownOne() {
    // A round of 5 starts at 5/5, and the first marker to retire makes it 4/5. The marker's
    // counted flag keeps it from reporting twice.
    --residueTargetCount;
    ShowCount(residueTargetCount, currRoundTargetCount);
}

void TargetStateContrlUI::OnReady() {
    AnimUtility::SafePlay(goAni, "GoAni");
    QV::Sound::SoundManager::Instance().Play(QV::Sound::SoundEnum::SE_GO);
}

void TargetStateContrlUI::OnTargetDie(const TargetObject& target) {
    for (const Marker& marker : dicTargetSign) {
        // Targets are matched by address. One whose sign has already arrived is still found here,
        // but its marker does not count it again.
        if (marker.target.Get() == &target && marker.item) return marker.item->OnTargetDestroy();
    }
}

void TargetStateContrlUI::OnChangeTargetSpeed() {
    const float startX = startPos->LocalPosition().x, endX = endPos->LocalPosition().x;
    // A track of no length would divide by zero below.
    if (endX == startX) return;
    for (const Marker& marker : dicTargetSign) {
        // Signs still waiting for their delay need no change, as they read the speed when they set
        // off.
        if (!marker.item || !marker.item->isPlaying || !marker.item->signSlider || !marker.target) continue;
        const float left = (endX - marker.item->signSlider->GetTransform()->LocalPosition().x) / (endX - startX);
        // The share of the track still ahead is applied to the entry's new length. On a track from
        // 0 to 800, a sign at 600 has 0.25 left, so with an entry of 4 s it gets 1 s. The targets'
        // speed ratio must therefore be updated before this call.
        const float time = left * TargetItemUI::EntrySeconds(*marker.target);
        // Zero means that the sign is at the end or that the entry has no time; the sign is then
        // left as it is.
        if (time != 0) marker.item->SetSignSliderSpeed(endPos->AnchoredPosition().x, time);
    }
}

void TargetStateContrlUI::OnPauseOrStart(bool isPause) {
    for (const Marker& marker : dicTargetSign) {
        if (marker.item) marker.item->OnPause(isPause);
        // The target is held along with its marker; otherwise its entry would run ahead of the
        // sign that stands for it.
        if (marker.target) marker.target->PauseDelayTarget(isPause);
    }
}

void TargetStateContrlUI::ShowOrHideTapTips(bool show) {
    if (!tapTips) return;
    tapTips->SetActive(show);
    if (!show || !tapAni) return;
    AnimUtility::SafePlay(tapAni, "TouchTipsEnterAni");
    CallLater(tapAni->Length("TouchTipsEnterAni"), [this] {
        // The hint may have been hidden while the entry clip played, so it is tested again before
        // the next clip starts.
        if (tapTips && tapTips->ActiveSelf()) AnimUtility::SafePlay(tapAni, "TouchTipsAni");
    });
}

void TargetStateContrlUI::OnGameOver() {
    for (const Marker& marker : dicTargetSign) {
        // Only the arrow objects are switched off. The signs hang under the slider and stay, and
        // the markers remain listed until the next OnReset.
        if (marker.item) marker.item->GetObject()->SetActive(false);
    }
}
