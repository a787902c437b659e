/*
 * Runs one state of a list at a time and tells the caller when the animator's state has played
 * through. ChangeState leaves the current state before it enters the next, and OnStay must then be
 * called regularly, since that call counts the time down.
 */
#include "combat/monsters/fsm_manager.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"

void FSMStateBase::OnEnter(Action callBack) {
    OnPlayComplete = std::move(callBack);
    timeLeft = StateLength();
}

void FSMStateBase::OnStay() {
    if (!OnPlayComplete) return;
    timeLeft -= engine::Time::Delta();
    // The callback is taken out before it runs, so one that enters a state again can store a new
    // callback without losing it. Without an animator the length is 0, and this fires on the first
    // OnStay.
    if (timeLeft <= 0) std::exchange(OnPlayComplete, nullptr)();
}

void FSMStateBase::OnExit() {
    OnPlayComplete = nullptr;
}

float FSMStateBase::StateLength() const {
    return mAnimator ? mAnimator->CurrentState().length : 0;
}

void FSMStateBase::SetRot(bool isRot) {
    if (!mAnimator) return;
    const auto model = mAnimator->GetTransform();
    if (isRot) {
        aniRot = model->LocalScale();
        model->SetLocalScale({-aniRot.x, aniRot.y, aniRot.z});
    } else if (changeRot) {
        model->SetLocalScale(aniRot);
    }
    changeRot = isRot;
}

void FSMManager::OnInit(int stateCount) {
    allState.clear();
    capacity = stateCount;
    curStateIndex = -1;
}

void FSMManager::AddState(std::unique_ptr<FSMStateBase> state) {
    if (std::ssize(allState) < capacity) allState.push_back(std::move(state));
}

void FSMManager::ChangeState(int index, FSMStateBase::Action callBack) {
    if (index < 0 || index >= std::ssize(allState)) return;
    if (curStateIndex >= 0) allState[curStateIndex]->OnExit();
    curStateIndex = index;
    allState[index]->OnEnter(std::move(callBack));
}

void FSMManager::OnStay() {
    if (curStateIndex >= 0) allState[curStateIndex]->OnStay();
}
