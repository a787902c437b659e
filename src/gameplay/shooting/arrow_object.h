#pragma once

#include <memory>

#include "data/surface_kinds.h"
#include "engine/scene/component.h"
#include "gameplay/shooting/arrow_effect_manager.h"

class ArrowScar;
class LocalMoveCamera;
struct ShootData;
struct ShootResult;
class TargetManager;
class TargetObject;

namespace engine {
class ClipPlayer;
class MeshCollider;
class RigidBody;
}  // namespace engine

/// A projectile. It plays back a shot that is already decided: it flies the recorded path, hands each hit to its
/// target when its time has come, takes its final pose and passes the shot on to the projectile camera.
///
/// The shot is open from the weapon's release until the camera closes it. Until then the projectile serves no other.
class ArrowObject : public engine::Component {
public:
    /// Its local rotation while it rests on the bow.
    static constexpr engine::Vec3 DISPLAY_ROT{};

    /// For the pool: takes `shape`, a child, as what is seen of it. Nodes that the shape lacks may be empty.
    void SetShape(engine::Ref<engine::Object> shape, engine::Ref<engine::Transform> head,
                  engine::Ref<engine::Transform> tail, engine::Ref<engine::Transform> center,
                  engine::Ref<ArrowScar> decal);
    /// For the pool: makes it as it was when new.
    void Renew();

    void OpenShot() { shotOpen = true; }
    void CloseShot();
    bool IsShotOpen() const { return shotOpen; }
    /// It has no shot to finish, and is not to be seen anywhere.
    bool IsSpent() const;

    /// The hits are delivered and the camera is told even if the projectile is inactive. Without a record or a camera
    /// nothing flies.
    void Shoot(std::shared_ptr<ShootData> data, engine::Ref<TargetManager> targetMgr, float velocity,
               engine::Ref<LocalMoveCamera> local);
    void playArrowFlight();
    void ReadyOnAnimation();
    /// Ends the spin and quivers.
    void PlayImpactClip();
    /// Sticks in the target in which the shot ended.
    void PlayHitAnimation(const ShootData* data);
    /// The final pose: stuck, lying, or handed over to physics.
    void tryPhysicalCollision(const ShootData& data, EnvMaterials hitted, HitObjectType objType, bool hitRealTarget,
                              engine::Vec3 endPos);
    void stopArrowEffect(ArrowState state);

    void keepTrans();
    void restoreTrans();
    /// When it has no parent: back under the one it was shot from, hidden.
    void ResetParent();
    void AutoDestroy();

    /// Null past the last hit.
    static ShootResult* getNextHitTarget(int index, ShootData* data);
    // In the projectile's own space; zero without a head.
    engine::Vec3 getHeadDiffPosFromCenter() const;
    engine::Vec3 getHeadTailDiffPosFromCenter() const;
    float CurrArrowLength() const { return m_fLength; }

    engine::Ref<engine::Transform> m_transHeader;
    /// The target of the shot's last hit, and the trails: the shooter sets both before each shot.
    engine::Ref<TargetObject> final_to;
    std::shared_ptr<ArrowEffectManager> arrowFx;
    /// Cleared just before it is destroyed on the bow; the end of a miss then leaves it alone.
    bool bRef = true;

private:
    class Flight;

    void MoveAlong(engine::Vec3 point, engine::Vec3 endPos);
    void ShiftShape(float towardsTail);
    void Bounce(float force);

    float m_fLength = 0;
    engine::Ref<engine::Transform> m_parent;
    engine::Ref<engine::Transform> m_transHeaderTail;
    engine::Ref<engine::ClipPlayer> m_aniShape;
    engine::Ref<engine::Object> m_objShape;
    engine::Ref<engine::RigidBody> m_rigid;
    engine::Ref<engine::MeshCollider> m_mcollider;
    /// A rifle's bullet, hidden while the projectile is a bolt or an arrow.
    engine::Ref<engine::Object> m_slug;
    engine::Ref<ArrowScar> scar;

    engine::Vec3 bPos;
    engine::Vec3 bRotation;
    bool shotOpen = false;
    bool wasShot = false;
    /// A machine gun's bullet is gone when its shot closes.
    bool vanishes = false;
};
