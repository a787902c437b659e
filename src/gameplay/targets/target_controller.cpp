/*
 * Runs the countdown after which a target leaves, and answers questions about its hit colliders.
 * DestoryDelay arms the timer, OnSpeedChanged rescales it, and PhysicsUpdate counts it down and
 * fires the callbacks. The score, listing and switching methods work on the collider list alone
 * and leave the timer untouched.
 */
#include "gameplay/targets/target_controller.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace kestrix {

void TargetColliderEntity::Describe(engine::Schema<TargetColliderEntity>& schema) {
    schema.Field("collider", &TargetColliderEntity::collider).Field("score", &TargetColliderEntity::score);
}

void TargetController::Describe(engine::Schema<TargetController>& schema) {
    schema.Field("autoDestoryOnAnimEnd", &TargetController::autoDestoryOnAnimEnd)
        .Field("TcType", &TargetController::TcType)
        .Field("CameraFollow", &TargetController::CameraFollow)
        .Field("DelayMatchedTime", &TargetController::DelayMatchedTime)
        .Field("promptType", &TargetController::promptType)
        .Field("colliders", &TargetController::colliders);
}

void TargetController::DestoryDelay(float sec, std::function<void()> callback) {
    _destoryCD = sec;
    _customCallback = std::move(callback);
    destoryTimerEnable = true;
}

// The waiting part runs first and keeps its length; only the playing part is divided by the speed.
// With 5 s left, preTime 5, delayTime 1 and ratio 2, playing is 4, so 4 / 2 + 1 = 3 s remain. A
// ratio of 0 or an idle countdown changes nothing.
void TargetController::OnSpeedChanged(float animSpeedRatio, float preTime, float delayTime) {
    if (animSpeedRatio == 0 || _destoryCD == kIdle) return;
    const float playing = std::min(_destoryCD, preTime - delayTime);
    _destoryCD = playing / animSpeedRatio + (_destoryCD - playing);
}

void TargetController::PhysicsUpdate() {
    if (!destoryTimerEnable) return;
    _destoryCD -= engine::Time::Delta();
    if (_destoryCD >= 0) return;

    // It still counts as running meanwhile, so that a target revived by the callback does not start it again.
    if (const auto callback = std::exchange(_customCallback, nullptr)) callback();
    if (OnAutoDestory) OnAutoDestory();
    // Makes OnSpeedChanged pass over the finished countdown.
    _destoryCD = kIdle;
    destoryTimerEnable = false;
}

const TargetColliderEntity* TargetController::Entry(engine::Ref<engine::Collider> collider) const {
    // The first match wins. An empty collider could match an entry whose own collider is empty, so
    // it is turned away below.
    const auto found = std::ranges::find(colliders, collider, &TargetColliderEntity::collider);
    return collider && found != colliders.end() ? &*found : nullptr;
}

int TargetController::GetScore(engine::Ref<engine::Collider> collider) const {
    const TargetColliderEntity* entry = Entry(collider);
    return entry ? entry->score : 0;
}

bool TargetController::Lists(engine::Ref<engine::Collider> collider) const {
    return Entry(collider) != nullptr;
}

void TargetController::ActiveCollider(bool activeFlag) {
    for (const TargetColliderEntity& entry : colliders) {
        if (entry.collider) entry.collider->SetEnabled(activeFlag);
    }
}

}  // namespace kestrix
