/*
 * Runs a dropped item from its appearance to its pickup. InitData comes first and hides the item
 * at zero size; Start adds the effect and switches Update on, which grows and spins the item until
 * its time is up. PickUp, called from there or from outside, ends that phase and starts the
 * flight. The buff is broadcast when the flight completes, and shortly afterwards the item and its
 * effect are destroyed.
 */
#include "gameplay/targets/auto_rotation.h"

#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "framework/facade/events.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/targets/target_manager.h"

namespace {

constexpr float kFlightSeconds = 1;
constexpr float kGoneSeconds = 1.1f;
constexpr float kArrivalScale = 0.1f;

}  // namespace

void AutoRotation::Describe(engine::Schema<AutoRotation>& schema) {
    schema.Field("mAutoRotationSpeed", &AutoRotation::mAutoRotationSpeed)
        .Field("mHideTime", &AutoRotation::mHideTime)
        .Field("mScaleTime", &AutoRotation::mScaleTime)
        .Field("mDisplayEffectName", &AutoRotation::mDisplayEffectName);
}

void AutoRotation::InitData(int itemID, float scale, TargetManager* targetMgr, engine::Vec3 pos) {
    mItemID = itemID;
    mScale = scale;
    mTargetMgr = targetMgr;
    mPos = pos;
    // It is drawn once before it starts to grow.
    GetTransform()->SetLocalScale(engine::kZero);
}

void AutoRotation::Start() {
    // An item picked up before its first frame is flying already. Going on would switch Update
    // back on, and it would set the scale against the tween.
    if (pickedUp) return;
    const auto effect = engine::LoadTemplate("Prefabs/Effect/" + mDisplayEffectName);
    if (!effect) {
        engine::Log::Error("AutoRotation effectPrefab is null !!!");
        // Without the effect mBeginUpdate stays false, so growth, spin and the time limit do not
        // run. PickUp still works.
        return;
    }
    mEffect = engine::Instantiate(effect, GetTransform()->Position(), {});
    mEffect->GetTransform()->SetLocalScale(engine::kOne);
    mBeginUpdate = true;
}

void AutoRotation::Update() {
    if (!mBeginUpdate) return;
    // One clock serves both growth and departure: with the default times the item grows for 2
    // seconds, stays full for 3 and then leaves.
    mHideDletaTime += engine::Time::Delta();
    if (mHideDletaTime > mHideTime) {
        PickUp();
        if (mTargetMgr) mTargetMgr->RemoveDropItem(this);
        // The flight owns the transform from here on, so this frame must not scale or turn it any
        // more.
        return;
    }
    const auto transform = GetTransform();
    // A scale time of 0 means full size at once and avoids the division. With a scale of 2 and a
    // time of 2 seconds, the size after half a second is 2 * 0.25 = 0.5.
    const float grown = mScaleTime > 0 ? engine::Clamp01(mHideDletaTime / mScaleTime) : 1;
    transform->SetLocalScale(engine::kOne * (mScale * grown));
    transform->RotateAround(transform->Position(), engine::kUp, -engine::Time::Delta() * mAutoRotationSpeed);
}

void AutoRotation::PickUp() {
    // The time limit and a pickup from outside may both get here; the flag keeps the item from
    // being granted twice.
    if (std::exchange(pickedUp, true)) return;
    // Stops Update from overwriting the scale that the tween sets.
    mBeginUpdate = false;

    engine::Tween::Move(this, mPos, kFlightSeconds);
    engine::Tween::Scale(this, engine::kOne * kArrivalScale, kFlightSeconds).OnComplete([this] {
        QV::Sound::SoundManager::Instance().Play("pickup_item");
        Messenger::Broadcast(Events::kAddPlayerBuff, mItemID);
    });
    // Has to be later than the end of the flight, whose completion still uses this component to
    // grant the item. The margin is 0.1 seconds.
    CallLater(kGoneSeconds, [this] { DestroyGO(); });
}

void AutoRotation::DestroyGO() {
    // The effect was instantiated as an object of its own, not under the item, so it needs its own
    // destruction.
    engine::Destroy(mEffect);
    engine::Destroy(GetObject());
}
