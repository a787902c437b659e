/*
 * Turns requests into animator triggers and runs the stored callbacks once the animator arrives. A
 * request stores its callback, withdraws the triggers that it overrules and sets its own; Update
 * then polls the state each frame and calls the matching handler. Polling and clip events can both
 * reach a handler, but since a slot is emptied before its callback runs, the second call finds
 * nothing to do. The Fill trigger also serves as a flag: while it is set, Update holds back the
 * callbacks of the fill.
 */
#include "gameplay/shooting/arm_view.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"

namespace kestrix {
namespace {

constexpr std::string_view kCostBullets = "CostBullets";
constexpr float kShortestFireClip = 0.1f;

/// The slot is empty before the call, which may fill it again.
void RunOnce(ArmView::Callback& slot) {
    if (const auto callback = std::exchange(slot, nullptr)) callback();
}

}  // namespace

void ArmView::Describe(engine::Schema<ArmView>& schema) {
    schema.Field("_gunAnimator", &ArmView::_gunAnimator)
        .Field("_armAnimator", &ArmView::_armAnimator)
        .Field("_shellAnimator", &ArmView::_shellAnimator)
        .Field("_anim", &ArmView::_anim)
        .Field("testNewModel", &ArmView::testNewModel)
        .Method("OnIdleEnter", &ArmView::OnIdleEnter)
        .Method("OnReadyEnter", &ArmView::OnReadyEnter)
        .Method("OnReloadEnter", &ArmView::OnReloadEnter)
        .Method("OnFillEnter", &ArmView::OnFillEnter)
        .Method("OnFillEnd", &ArmView::OnFillEnd);
}

void ArmView::Validate() const {
    // Without testNewModel the arm controller's named clips animate the weapon.
    if (!testNewModel) return;
    if (!_anim) throw engine::ContentError("an arm with testNewModel needs its animator as _anim");
    for (const std::string state : {"Idle", "Ready", "Aim", "Fire", "Reload", "Fill_Before", "Fill_After", "LayDown"}) {
        if (!_anim->HasState(state)) throw engine::ContentError("the arm's animator lacks the state " + state);
    }
    // GetAnimLen gives 0 for a clip that does not exist, so this also rejects an animator without
    // a Fire clip.
    if (GetAnimLen("Fire") < kShortestFireClip) throw engine::ContentError("the clip Fire must last 0.1 s or more");
}

void ArmView::Update() {
    if (IsIn({"Fill_Before"})) {
        // If another fill is requested during this state, the slots already hold the new
        // callbacks. The trigger is then still set, and waiting for it to clear keeps them from
        // running for the old fill.
        if (!IsFillWaiting()) OnFillEnter();
    } else if (IsIn({"Fill_After"})) {
        if (!IsFillWaiting()) OnFillEnd();
    } else if (IsIn({"Idle"})) {
        OnIdleEnter();
    } else if (IsIn({"Ready"})) {
        OnReadyEnter();
    } else if (IsIn({"Reload"})) {
        OnReloadEnter();
    }
}

void ArmView::OnIdleEnter() {
    // Withdraws an Idle request that is still pending although the state is reached, so that it
    // can't force a return to Idle later.
    if (_anim) _anim->ResetTrigger("Idle");
    // A fill that was cut short, as by hiding the arm, ends here too.
    if (!IsFillWaiting()) OnFillEnd();
    // Comes after the end of a fill, so that the idle callback finds the fill closed and may start
    // a new one.
    RunOnce(onShootIdleOnce);
}

void ArmView::OnReadyEnter() {
    RunOnce(onReadyOnce);
}

void ArmView::OnReloadEnter() {
    RunOnce(onShootReloadOnce);
}

void ArmView::OnFillEnter() {
    RunOnce(onFillEnterOnce);
}

void ArmView::OnFillEnd() {
    // The count is cleared before the callback runs; the other way round, a callback that starts
    // the next fill would lose the count it had just set.
    ResetRoundCostBullets();
    RunOnce(onFillExitOnce);
}

void ArmView::Idle(Callback onIdleOnce) {
    // Calling without a callback also discards one that was still waiting.
    onShootIdleOnce = std::move(onIdleOnce);
    Request("Idle", {"Ready"});
}

void ArmView::Ready(Callback onReady) {
    onReadyOnce = std::move(onReady);
    Request("Ready");
}

void ArmView::Aim() {
    Request("Aim", {"Ready", "Reload"});
}

void ArmView::Fire() {
    Request("Fire");
}

void ArmView::Reload(Callback onReloadOnce) {
    onShootReloadOnce = std::move(onReloadOnce);
    Request("Reload");
}

void ArmView::Relax() {
    Request("Relax");
}

void ArmView::Fill(int costBullets, Callback onEnter, Callback onExit) {
    onFillEnterOnce = std::move(onEnter);
    onFillExitOnce = std::move(onExit);
    // The count and both callbacks are in place before the trigger is set, so the fill can't begin
    // with the values of an earlier one.
    SetRoundCostBullets(costBullets);
    // Pending Fire, Idle and Aim requests are withdrawn so that they don't compete with the fill.
    Request("Fill", {"Fire", "Idle", "Aim"});
}

void ArmView::Exit() {
    Request("Exit");
}

void ArmView::LayDown() {
    Request("LayDown", {"Aim"});
}

void ArmView::LayUp() {
    Request("LayUp", {"LayDown"});
}

void ArmView::LayDownIdle() {
    Request("LayDownIdle");
}

void ArmView::LayUpIdle() {
    Request("LayUpIdle", {"LayDownIdle"});
}

void ArmView::Request(std::string_view trigger, std::initializer_list<std::string_view> overruled) {
    if (!_anim) return;
    // Triggers that are not listed stay set. Aim after an unconsumed Ready leaves only Aim
    // pending, while Fire after an unconsumed Aim leaves both.
    for (const std::string_view other : overruled) _anim->ResetTrigger(other);
    _anim->SetTrigger(trigger);
}

void ArmView::SetRoundCostBullets(int bullets) {
    if (_anim) _anim->SetInt(kCostBullets, bullets);
}

void ArmView::SetFillWeaponSpeed(float speed) {
    if (_anim && speed > 0) _anim->SetFloat("MulSpeed", speed);
}

void ArmView::SetFireSpeed(float speed) {
    if (_anim && speed > 0) _anim->SetFloat("FireSpeed", speed);
}

int ArmView::costBullets() const {
    return _anim ? _anim->GetInt(kCostBullets) : 0;
}

float ArmView::GetAnimLen(std::string_view clipName) const {
    return _anim ? _anim->ClipLength(clipName) : 0;
}

bool ArmView::IsIn(std::initializer_list<std::string_view> states) const {
    return testNewModel && _anim && std::ranges::any_of(states, [this](auto state) { return _anim->IsIn(state); });
}

bool ArmView::IsFillWaiting() const {
    // A trigger reads as true from the request until a transition consumes it. Without an animator
    // the answer is false, so a direct call of OnIdleEnter still ends the fill.
    return _anim && _anim->GetBool("Fill");
}

}  // namespace kestrix
