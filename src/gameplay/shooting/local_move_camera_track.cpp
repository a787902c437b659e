/*
 * Moves the camera along with a projectile in flight. The first OnTrackEx stores the shot's path
 * with SetPath, picks a method and either starts one routine in CorTrack, places the camera once
 * or leaves it alone; the second takes bare points and slides through coMoveUpdate. Timed movement
 * goes through Over, whose callback moves the camera at each step. curStatus must be None to
 * start, and leaving Track ends a slide. CloseUpShot is the cut used after landing.
 */
#include <algorithm>

#include "data/records/Weapons.pb.h"
#include "engine/scene/scene.h"
#include "framework/util/geometry.h"
#include "gameplay/shooting/arrow_scar.h"
#include "gameplay/shooting/local_move_camera.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/target_manager.h"
#include "services/contrast_test.h"

using engine::Random;
using engine::Ref;
using engine::Routine;
using engine::Vec3;
using QV::Util::Bezier;

namespace {

/// A path must be this deep for the side view, and this deep for the sweep.
constexpr float kSideViewDepth = 35;
constexpr float kSweepDepth = 55;

/// Calls `show` each step with the share of `seconds` that has passed, until that is 1 or `show` answers false.
Routine Over(float seconds, std::function<bool(float)> show) {
    const double start = engine::Time::PreciseNow();
    while (true) {
        const auto elapsed = static_cast<float>(engine::Time::PreciseNow() - start);
        // A length of 0 or less gives 1 at once and is never divided by, so `show` sees the end of
        // the path on its first call. With a length of 0.5 s, 0.2 s gives 0.4 and 0.6 s gives 1.
        const float share = elapsed < seconds ? elapsed / seconds : 1;
        if (!show(share) || share >= 1) co_return;
        co_await engine::NextStep();
    }
}

}  // namespace

std::vector<LocalMoveCamera::TrackMethod> LocalMoveCamera::TrackCandidates(const ShootData& data, float depth) {
    using enum TrackMethod;
    const bool worthFollowing = data.getHited() ? !data.isFriutHitted() : data.targetMat != EnvMaterials::miss;
    if (worthFollowing && depth > kSideViewDepth) {
        // At depth 40 a miss may be swept and a hit may not; at 60 both may. Depths of exactly 35,
        // or 55 for a hit, count as too shallow.
        if (!data.getHited() || depth > kSweepDepth) return {FollowHalf, Follow, Look};
        return {FollowHalf, Look};
    }
    if (ShootsArrows(data.weaponId)) return {Look};
    return {FollowHalf, Look};
}

void LocalMoveCamera::OnTrackEx(const std::shared_ptr<ShootData>& data, Ref<engine::Transform> arrowHeadTrans,
                                const TargetManager& targetMgr, Ref<TargetObject> /*target*/, bool followActive) {
    // Stored before the guard, so even a call that is turned away changes whether a hit may cut to
    // a close-up.
    _followActive = followActive;
    if (curStatus != status::None) return;

    curStatus = status::Track;
    m_maxTrackerZ = targetMgr.Max_Tractor_Z();
    m_arrowHeadTrans = arrowHeadTrans;
    // ChooseTrackMethod reads m_targetPos.z and the camera positions build on m_startPos, so the
    // path must be in place first.
    SetPath(*data);

    CorTrack.Stop();
    m_trackMethod = ChooseTrackMethod(*data);
    switch (m_trackMethod) {
        case TrackMethod::FollowHalf: CorTrack = StartRoutine(SlideBeside()); break;
        case TrackMethod::Follow: CorTrack = StartRoutine(SweepAfter()); break;
        case TrackMethod::Look: ViewEndFrom(m_startPos + AlongPath({-1, 1, -6})); break;
        case TrackMethod::Invalid: break;
    }
}

void LocalMoveCamera::SetPath(const ShootData& data) {
    m_startPos = data.firePos;
    m_windPos = data.fireDestPos;
    // The path then ends at the first hit, with a straight midpoint: from z 0 to a hit at 60 it is
    // 30. PassedThroughAll implies a hit, so front() exists. m_windPos still keeps the end of the
    // full flight.
    if (data.PassedThroughAll()) {
        m_targetPos = data.listResults.front().hitRealPos;
        m_midPos = (m_startPos + m_targetPos) / 2;
        m_moveTime = data.listResults.front().hitTime;
    } else {
        m_targetPos = data.fireDestPos;
        m_midPos = data.controlPos;
        m_moveTime = data.hitTime;
    }
    m_direction = (m_targetPos - m_startPos).Normalized();
}

LocalMoveCamera::TrackMethod LocalMoveCamera::ChooseTrackMethod(const ShootData& data) const {
    if (data.weaponType == kestrix::data::Machinegun) return TrackMethod::Invalid;
    if (data.weaponType == kestrix::data::Shotgun || kestrix::ContrastTest::fastShooting()) return TrackMethod::Look;
    const std::vector<TrackMethod> candidates = TrackCandidates(data, m_targetPos.z);
    return Random::Pick(candidates);
}

Routine LocalMoveCamera::SlideBeside() {
    const float startSide = Random::Range(-m_startSideRange, -m_startSide_MinRange);
    const float endSide = Random::Range(-m_destSideRange, 0.0f);
    const Vec3 start = m_startPos + AlongPath({startSide, m_startAddHeight, -10});
    Vec3 end = m_targetPos + AlongPath({endSide, m_destAddHeight, -30});
    // A target at z 100 on a path straight along z gives 70, but a limit of 60 pulls the end back
    // to 60.
    end.z = std::min(end.z, m_maxTrackerZ);

    return Over(m_moveTime, [this, start, end](float share) {
        GetTransform()->SetPosition(engine::Lerp(start, end, share));
        if (curStatus == status::Track) LookAtHead();
        return curStatus == status::Track;
    });
}

Routine LocalMoveCamera::SweepAfter() {
    const Bezier curve{m_startPos + AlongPath({3, 1, -20}), m_midPos + AlongPath({-2, 2, -10}),
                       m_targetPos + AlongPath({-1, 1, -8})};
    return Over(m_moveTime, [this, curve](float share) {
        const Vec3 point = curve.GetPointAtTime(share);
        Approach(point, m_maxTrackerZ);
        if (point.z <= m_maxTrackerZ) LookAtHead();
        // The sweep runs on whatever curStatus says; it ends with its time or when CorTrack is
        // stopped.
        return true;
    });
}

void LocalMoveCamera::ViewEndFrom(Vec3 position) {
    GetTransform()->SetPosition(position);
    GetTransform()->LookAt(m_targetPos);
}

void LocalMoveCamera::CloseUpShot(Vec3 offset, const ShootData& sd) {
    if (m_trackMethod != TrackMethod::Look || sd.isFriutHitted() || sd.targetMat == EnvMaterials::miss) return;
    // Invalid keeps a second call from cutting again.
    m_trackMethod = TrackMethod::Invalid;
    ViewEndFrom(m_targetPos + AlongPath(offset));
}

void LocalMoveCamera::OnTrackEx(float fVelocity, float max_height, Ref<engine::Transform> arrowHeadTrans, Vec3 startPos,
                                Vec3 destPos, Vec3 destPosWind, float MaxDis) {
    if (curStatus != status::None) return;
    curStatus = status::Track;
    m_arrowHeadTrans = arrowHeadTrans;
    m_windPos = destPosWind;
    m_direction = (destPos - startPos).Normalized();
    m_startPos = startPos + Vec3{Random::Range(-m_startSideRange, -m_startSide_MinRange), m_startAddHeight, 0};
    m_targetPos = destPos + Vec3{Random::Range(-m_destSideRange, 0.0f), m_destAddHeight, 0};
    // A distance of 90 at speed 60 takes (90 + 30) / 60 = 2 s. Without speed the time is 0, and
    // Over goes straight to the end.
    m_moveTime = fVelocity > 0 ? (engine::Distance(destPos, startPos) + 30) / fVelocity : 0;
    m_fGroundMaxHeight = max_height + 2;

    GetTransform()->SetPosition(m_startPos);
    CorTrack = StartRoutine(coMoveUpdate(MaxDis));
}

Routine LocalMoveCamera::coMoveUpdate(float MaxDis) {
    return Over(m_moveTime, [this, MaxDis](float share) {
        Approach(AboveGround(engine::Lerp(m_startPos, m_targetPos, share)), MaxDis);
        if (curStatus == status::Track) LookAtHead();
        return curStatus == status::Track;
    });
}

Routine LocalMoveCamera::coMoveUpdate1() {
    // The stored points are moved in place and at the call itself, so calling twice shifts the
    // path twice.
    m_startPos += {5, 0, -30};
    m_midPos += {0, 2, -30};
    m_targetPos += {0, 0, -30};
    return Over(m_moveTime, [this](float share) {
        GetTransform()->SetPosition(Bezier{m_startPos, m_midPos, m_targetPos}.GetPointAtTime(share));
        return true;
    });
}
