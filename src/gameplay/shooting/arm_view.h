#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace kestrix {

/// Drives a weapon's animator, and tells when it has reached the state that a request waits for.
///
/// Each kind of request keeps one callback, which runs once; a new request replaces one that has not run yet. Without
/// an animator a request only stores its callback, and without `testNewModel` every state query answers false.
class ArmView : public engine::Component {
public:
    using Callback = std::function<void()>;

    static void Describe(engine::Schema<ArmView>& schema);

    void Update() override;
    void Validate() const override;

    void Idle(Callback onIdleOnce = nullptr);
    void Ready(Callback onReady = nullptr);
    void Aim();
    void Fire();
    void Reload(Callback onReloadOnce = nullptr);
    void Relax();
    /// The battle waits for `onExit` to give control back, so no other request cancels a fill: one that has been asked
    /// for is played to its end.
    void Fill(int costBullets, Callback onEnter, Callback onExit);
    void Exit();
    void LayDown();
    void LayUp();
    void LayDownIdle();
    void LayUpIdle();

    void SetRoundCostBullets(int bullets);
    void ResetRoundCostBullets() { SetRoundCostBullets(0); }
    // Both ignore a speed that is not positive.
    void SetFillWeaponSpeed(float speed);
    void SetFireSpeed(float speed);

    int costBullets() const;
    bool isAiming() const { return IsIn({"Aim", "Fire", "Reload"}); }
    /// Whether a change of clip by hand is accepted now.
    bool isManualFill() const { return IsIn({"Aim", "Reload", "Idle"}); }
    bool isLayDown() const { return IsIn({"LayDown"}); }
    bool isFiring() const { return IsIn({"Fire"}); }
    bool isIdle() const { return IsIn({"Idle"}); }
    /// Seconds; 0 when the animator has no such clip.
    float GetAnimLen(std::string_view clipName) const;

    // What follows on reaching a state. Clip events may call these too.
    void OnIdleEnter();
    void OnReadyEnter();
    void OnReloadEnter();
    void OnFillEnter();
    void OnFillEnd();

    // Further animators that a model may have.
    engine::Ref<engine::Animator> gunAnimator() const { return _gunAnimator; }
    engine::Ref<engine::Animator> armAnimator() const { return _armAnimator; }
    engine::Ref<engine::Animator> shellAnimator() const { return _shellAnimator; }

    /// The model is animated by `_anim`, not by the controller's clips.
    bool testNewModel = false;

private:
    bool IsIn(std::initializer_list<std::string_view> states) const;
    /// A fill has been asked for that the animator has yet to begin.
    bool IsFillWaiting() const;
    /// Sets one trigger and takes back the ones that it overrules.
    void Request(std::string_view trigger, std::initializer_list<std::string_view> overruled = {});

    engine::Ref<engine::Animator> _gunAnimator;
    engine::Ref<engine::Animator> _armAnimator;
    engine::Ref<engine::Animator> _shellAnimator;
    engine::Ref<engine::Animator> _anim;

    Callback onShootIdleOnce;
    Callback onReadyOnce;
    Callback onShootReloadOnce;
    Callback onFillEnterOnce;
    Callback onFillExitOnce;
};

}  // namespace kestrix
