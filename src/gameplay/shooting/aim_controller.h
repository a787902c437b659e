#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "gameplay/shooting/recoil.h"

namespace engine {
class Camera;
}

enum class Hand;
class PlayerInfo;
class TargetManager;
class TargetObject;

/// The target that the aiming line passes nearest to.
struct TargetPlan_Projection {
    float min_distance = 0;
    engine::Ref<TargetObject> nearTarObj;
};

/// Turns the finger's movement into the rotation of the weapon. The aim node moves alone inside a free range; what goes
/// beyond it turns the parent node, and the camera with it.
class AimController : public engine::Component {
public:
    static void Describe(engine::Schema<AimController>& schema);
    static bool isApproximateZero(float value);

    /// Takes the aim node's free range in pitch and in yaw.
    void Init(float min_x_rot, float max_x_rot, float min_y_rot, float max_y_rot, std::shared_ptr<PlayerInfo> player);
    /// Turns with the rates of the weapon in hand, also of one swapped in since the rig started.
    void BeginTouch();
    void EndTouch();
    /// The aim is heavy while the weapon comes up, and light once it is there.
    void OnPull();
    void OnAim();
    void OnReset();

    /// `offset` is the sideways jitter and the upward push of a round.
    void InitOffsetData(engine::Vec2 offset, float offsetTime);
    void ShootWithRecoil() { recoil.Start(); }
    void ResetRecoilVelocity() { recoil.Stop(); }

    engine::Vec3 GetPlayerCenter() const;
    /// The centre, moved at random by up to `offset`.
    engine::Vec3 GetPlayerTargetPos(engine::Vec2 offset) const;

    /// Searches anew when `cal` is set. A search that finds nothing keeps the last answer.
    const TargetPlan_Projection& findMiniProjection(bool cal);
    /// The pitch and yaw that would bring the aiming line onto the target.
    engine::Vec3 autoAiming(const TargetPlan_Projection& projection) const;
    /// Eases the pitch out from under the finger.
    void OnFingerCover(engine::Vec2 angle, float duration);

    void Start() override;
    void LateUpdate() override;

    engine::Ref<engine::Transform> eye;
    engine::Ref<engine::Transform> scope;
    engine::Ref<TargetManager> targetMgr;
    std::shared_ptr<PlayerInfo> curPlayer;
    /// The left hand unless set.
    std::function<Hand()> curHandLike;
    /// In each step of a touch: how many of its radii the nearest target is off the aiming line, and the touch.
    std::function<void(float, engine::Vec3)> OnDetect;

private:
    enum class State { BEGIN_TOUCH, END_TOUCH };

    void TakeWeaponRates();
    void Detect();
    void TurnWithInertia(Hand hand);
    void TurnDirectly(Hand hand, float sensitivity);
    void CheckRotRange(Hand hand);

    engine::Ref<engine::Transform> m_aimTrans;
    engine::Ref<engine::Transform> m_parentTrans;
    /// It turns with the parent node, wherever it hangs.
    engine::Ref<engine::Camera> m_3dCamera;

    State m_state = State::END_TOUCH;
    /// Pitch and yaw in degrees; the speed is per step.
    engine::Vec3 lastRotation;
    engine::Vec3 velocity;
    /// The gains of yaw and of pitch.
    engine::Vec2 axisRevVelocity{0.5f, 0};
    float xRotValue = 0;
    float yRotValue = 0;
    Recoil recoil;

    // Each is a minimum and a maximum: of the aim node, and of the parent.
    engine::Vec2 freePitch, freeYaw;
    engine::Vec2 m_ClampAngleX{-10, 10}, m_ClampAngleY{-20, 20};

    TargetPlan_Projection _projRound;
};
