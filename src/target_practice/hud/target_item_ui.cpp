/*
 * Runs a target's marker as two separate halves. The arrow waits for its delay, after which Update
 * places it at a screen edge every frame until the target comes into view. The sign waits on
 * tweenDelay and then travels on tweenContrl; its arrival and the target's death both end in
 * OnTargetDestroy, which reports to the counter.
 */
#include "target_practice/hud/target_item_ui.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/targets/target_object.h"
#include "target_practice/hud/target_state_contrl_ui.h"

void TargetItemUI::Describe(engine::Schema<TargetItemUI>& schema) {
    schema.Field("mImage", &TargetItemUI::mImage).Field("sequenceTxt", &TargetItemUI::sequenceTxt);
}

void TargetItemUI::Start() {
    if (!mCanvas) mCanvas = GetObject()->GetComponentInParent<engine::Canvas>();
    // Without a canvas the default width and height stay in use.
    if (!mCanvas) return;
    width = mCanvas->ReferenceResolution().x;
    hight = mCanvas->ReferenceResolution().y;
}

void TargetItemUI::Update() {
    if (isEnable) BeforeComingIntoView();
}

void TargetItemUI::OnDestroy() {
    // The callbacks of both tweens capture this component, so they must not outlive it.
    tweenDelay.Cancel();
    tweenContrl.Cancel();
    tweenDelay = tweenContrl = {};
}

float TargetItemUI::EntrySeconds(const TargetObject& target) {
    const float speed = target.m_targetData->CtrlAniSpeed * target.animSpeedRatio;
    if (speed == 0) return 0;
    // An animation of 2 s at speed 1 and ratio 0.5 takes 4 s. The zero test above prevents a
    // division by zero, and callers take 0 to mean that there is no run to time.
    return target.GetAniLenth() / speed;
}

void TargetItemUI::ShowArrow(bool shown) {
    if (mImage) mImage->SetEnabled(shown);
    if (sequenceTxt) sequenceTxt->GetObject()->SetActive(shown);
}

void TargetItemUI::OnTargetActive(float delay, engine::Ref<TargetObject> target) {
    targetObj = target;
    // The arrow root is preferred where the target has one. A null target leaves this null, and
    // BeforeComingIntoView then does nothing.
    targetTrans = target ? (target->m_transArrowRoot ? target->m_transArrowRoot : target->m_trans) : nullptr;
    CallLater(delay, [this] {
        isEnable = true;
        ShowArrow(true);
    });
}

void TargetItemUI::OnPlayAni(float delay, float endX, engine::Ref<TargetObject> target) {
    tweenDelay = engine::Tween::Delay(this, delay, [this, endX, target] {
        if (!signSlider || !target) return;
        isPlaying = true;
        signSlider->SetActive(true);
        // The time is worked out after the delay, so a speed changed during the wait is already
        // included.
        const float time = EntrySeconds(*target);
        if (time == 0) return;
        RunSign(endX, time);
    });
}

void TargetItemUI::RunSign(float endX, float time) {
    tweenContrl = engine::Tween::MoveLocalX(signSlider, endX, time).OnComplete([this] { OnTargetDestroy(); });
}

void TargetItemUI::SetSignSliderSpeed(float endX, float time) {
    if (tweenContrl.Done() || !signSlider) return;
    tweenContrl.Pause();
    tweenContrl.Cancel();
    // RunSign attaches the completion callback anew, so the re-timed sign still counts its target
    // off on arrival.
    RunSign(endX, time);
}

void TargetItemUI::OnTargetDestroy() {
    if (!signSlider) return;
    signSlider->SetActive(false);
    // The target may die while its sign is still waiting; without this the sign would appear
    // afterwards.
    tweenDelay.Cancel();
    tweenContrl.Cancel();
    tweenContrl = {};
    // This also takes the sign out of later speed changes, which look at playing signs only.
    isPlaying = false;
    // A target that dies after its sign has arrived was counted off then.
    if (std::exchange(counted, true)) return;
    if (targetUI) targetUI->CountDownOne();
}

void TargetItemUI::OnPause(bool isPause) {
    if (isPause) {
        tweenDelay.Pause();
        tweenContrl.Pause();
    } else {
        tweenDelay.Resume();
        tweenContrl.Resume();
    }
}

void TargetItemUI::BeforeComingIntoView() {
    if (!uiCamera || !targetTrans) return;
    const engine::Vec3 seen = uiCamera->WorldToViewportPoint(targetTrans->Position());
    float x = 0;
    if (seen.x <= 0) {
        GetTransform()->SetLocalEuler({0, 0, 0});
        x = -0.5f * width;
    } else if (seen.x >= 1) {
        // The arrow points left by itself; half a turn about the vertical axis makes it point
        // right.
        GetTransform()->SetLocalEuler({0, 180, 0});
        x = 0.5f * width;
    } else {
        // In sight: the arrow has served, and does not come back.
        isEnable = false;
        ShowArrow(false);
        GetTransform()->SetPosition({0.5f * width, 0, 0});
        return;
    }
    // The number turns with the arrow, so that it reads the right way round on either edge.
    if (sequenceTxt) sequenceTxt->GetTransform()->SetLocalEuler(GetTransform()->LocalEuler());
    // The viewport's middle is 0.5, so on a canvas 1920 high a target at 0.75 puts the arrow 480
    // above the centre.
    GetTransform()->SetLocalPosition({x, (seen.y - 0.5f) * hight, 0});
}
