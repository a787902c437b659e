/*
 * Keeps a sign floating over a target for as long as the target's transform exists. OnInit hides
 * the sign and schedules its entry; from then on Update places it and, once the target is gone,
 * removes it through OnExplode. Until the delay is over isEnter is false and Update does nothing.
 */
#include "combat/hud/blasting_prompt_ctrl.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "gameplay/targets/target_object.h"

namespace {

constexpr std::string_view kEnterClip = "BlastingPromptEnterAni";
constexpr std::string_view kCycleClip = "BlastingPromptCycleAni";
constexpr float kEnterDelay = 0.5f;
constexpr float kLift = 0.5f;

}  // namespace

void BlastingPromptCtrl::Describe(engine::Schema<BlastingPromptCtrl>& schema) {
    schema.Field("mAni", &BlastingPromptCtrl::mAni).Field("goRoot", &BlastingPromptCtrl::goRoot);
}

void BlastingPromptCtrl::OnInit(engine::Ref<TargetObject> target) {
    blastTrans = target->m_trans;
    goRoot->SetActive(false);
    CallLater(kEnterDelay, [this] {
        isEnter = true;
        goRoot->SetActive(true);
        // Places the sign before its first clip starts. If the target is already gone, this call
        // ends in OnExplode, which clears isEnter, and no clip is played.
        Update();
        if (isEnter) OnPlayTipAni();
    });
}

void BlastingPromptCtrl::OnPlayTipAni() {
    mAni->Play(kEnterClip);
    CallLater(mAni->Length(kEnterClip), [this] { mAni->Play(kCycleClip); });
}

void BlastingPromptCtrl::Update() {
    if (!isEnter) return;
    // A target that was spared goes with its room.
    if (!blastTrans) return OnExplode();
    GetTransform()->SetPosition(blastTrans->Position() + engine::kUp * kLift);
}

void BlastingPromptCtrl::OnExplode() {
    isEnter = false;
    engine::Destroy(GetObject());
}
