#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/surface_kinds.h"
#include "engine/scene/component.h"

class ArrowObject;
class DelayDisable;
struct ShootData;
struct ShootResult;
class TargetManager;
class TargetObject;

namespace engine {
class Camera;
}

/// A camera that is told how a projectile's flight ends.
class IGameCamera {
public:
    /// Without a target the shot has missed.
    virtual void OnCollision(engine::Ref<TargetObject> target, engine::Ref<ArrowObject> arrow,
                             std::shared_ptr<ShootData> data, const TargetManager& targetMgr) = 0;
    virtual void OnMiss() {}

protected:
    ~IGameCamera() = default;
};

/// Films a projectile, plays its impact and closes its shot. It does so for every shot, also while the camera itself is
/// switched off: `CameraTrackFinished` is the only way in which a shot ends, and each shot calls it exactly once.
class LocalMoveCamera : public engine::Component, public IGameCamera {
public:
    enum class status { None, Track, Focus };
    enum class TrackMethod { Invalid, FollowHalf, Follow, Look };

    struct Ease {
        /// From `offset` by `variation`, over `delay` seconds.
        static float CubicOut(float variation, float elapsed, float delay, float offset);
    };

    using OnEffectLoaded =
        std::function<void(engine::Ref<engine::Object> effect, const std::string& fileName, EnvMaterials material)>;

    static void Describe(engine::Schema<LocalMoveCamera>& schema);

    /// The ways of filming that suit a shot whose tracked path ends at `depth`; one is drawn from them.
    static std::vector<TrackMethod> TrackCandidates(const ShootData& data, float depth);

    void OnCreate() override;

    engine::Ref<engine::Camera> curCamera() const;
    /// Back to its place, idle and switched off.
    void OnReset();

    // The flight (local_move_camera_track.cpp). A request to track is ignored unless the camera is idle.

    void OnTrackEx(const std::shared_ptr<ShootData>& data, engine::Ref<engine::Transform> arrowHeadTrans,
                   const TargetManager& targetMgr, engine::Ref<TargetObject> target, bool followActive);
    /// Slides beside a path that has no record, no lower than just above `max_height` and no deeper than `MaxDis`.
    void OnTrackEx(float fVelocity, float max_height, engine::Ref<engine::Transform> arrowHeadTrans,
                   engine::Vec3 startPos, engine::Vec3 destPos, engine::Vec3 destPosWind, float MaxDis);
    engine::Routine coMoveUpdate(float MaxDis);
    /// Follows the tracked path's curve from well behind.
    engine::Routine coMoveUpdate1();
    /// Jumps from the fixed view to a close one of the path's end; at most once a shot.
    void CloseUpShot(engine::Vec3 offset, const ShootData& sd);

    // The end of the shot (local_move_camera_close.cpp).

    void OnCollision(engine::Ref<TargetObject> target, engine::Ref<ArrowObject> arrow, std::shared_ptr<ShootData> data,
                     const TargetManager& targetMgr) override;
    void attachToField(engine::Ref<ArrowObject> ao);

    // Impacts (local_move_camera_impacts.cpp). A surface whose effect is not loaded shows nothing and is silent.

    /// Loads the effects of a combat stage; other fields have none.
    void LoadEnvCollisionFXFromPool();
    engine::Routine AsyncRes(std::string fileName, EnvMaterials material, std::function<void(float)> progress,
                             OnEffectLoaded done);
    /// The impact at the end of a flight.
    void playMaterialSE(const std::shared_ptr<ShootData>& shootData, engine::Ref<ArrowObject> arrowObj,
                        EnvMaterials targetMat);
    /// Whether the weapon's impacts are played hit by hit instead, through `PlayHitFx`.
    static bool ShowsEachHit(int weaponId);
    void PlayHitFx(const std::shared_ptr<ShootData>& data, const ShootResult& sr, engine::Ref<ArrowObject> arrowObj);
    /// Sets a monster alight: at that hit for a weapon that shows each hit, else at the shot's first on a monster.
    void PlayCatchFireFx(const std::shared_ptr<ShootData>& shootData, const ShootResult* mShootResult);
    engine::Routine PlayFX(engine::Ref<DelayDisable> fx, engine::Vec3 pos, EnvMaterials mat,
                           std::shared_ptr<ShootData> shootData, float delay);

    std::function<void()> CameraTrackFinished;

private:
    void SetPath(const ShootData& data);
    TrackMethod ChooseTrackMethod(const ShootData& data) const;
    engine::Routine SlideBeside();
    engine::Routine SweepAfter();
    void ViewEndFrom(engine::Vec3 position);
    void LookAtHead();
    /// Goes to `point`, or only creeps towards it when that is deeper than `maxZ`.
    void Approach(engine::Vec3 point, float maxZ);
    engine::Vec3 AboveGround(engine::Vec3 point) const;
    /// Turns an offset so that its z runs along the tracked path.
    engine::Vec3 AlongPath(engine::Vec3 offset) const;

    void OnHit(TargetObject& target, engine::Ref<ArrowObject> arrow, const std::shared_ptr<ShootData>& data,
               const TargetManager& targetMgr);
    void Sparkle(TargetObject& target, engine::Ref<ArrowObject> arrow, const ShootData& data);
    engine::Routine coUpdateCollisionMoveTarget(engine::Ref<ArrowObject> arrow, std::shared_ptr<ShootData> data,
                                                float maxZ);
    engine::Routine coUpdateMiss(engine::Ref<ArrowObject> arrow, std::shared_ptr<ShootData> data, float maxZ);
    void SettleMissed(engine::Ref<ArrowObject> arrow, const ShootData& data);
    void CloseShot(engine::Ref<ArrowObject> arrow);

    engine::Ref<DelayDisable> TakeEffect(EnvMaterials material);

    // The side view's start and end, beside and above the path.
    float m_startAddHeight = 2;
    float m_startSide_MinRange = 4;
    float m_startSideRange = 8;
    float m_destAddHeight = -0.5f;
    float m_destSideRange = 2;

    status curStatus = status::None;
    TrackMethod m_trackMethod = TrackMethod::Invalid;
    engine::RoutineHandle CorTrack;
    engine::Vec3 m_startPos;
    engine::Vec3 m_midPos;
    engine::Vec3 m_targetPos;
    engine::Vec3 m_windPos;
    engine::Vec3 m_direction;
    engine::Vec3 m_lastLookAtPos;
    engine::Vec3 original_world_Pos;
    engine::Ref<engine::Transform> m_arrowHeadTrans;
    float m_maxTrackerZ = 0;
    float m_moveTime = 0;
    float m_fGroundMaxHeight = 0;
    bool _followActive = false;

    std::map<EnvMaterials, engine::Ref<engine::Object>> mPrefabDict;
};
