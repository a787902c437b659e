/*
 * Holds the camera's groundwork: setup, reset, easing and the small steps that place and aim it.
 * OnCreate stores the resting position to which OnReset returns. Approach and LookAtHead change
 * the transform, while AboveGround and AlongPath only compute vectors.
 */
#include "gameplay/shooting/local_move_camera.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

using engine::Vec3;

namespace {

constexpr float kNearPlane = 1;
constexpr float kCreepPerStep = 0.1f;

}  // namespace

float LocalMoveCamera::Ease::CubicOut(float variation, float elapsed, float delay, float offset) {
    // Starts fast and ends slowly: halfway, rest is -0.5 and its cube -0.125, so a variation of 10
    // from an offset of 2 has reached 10.75. A delay of 0 or less gives the end value at once and
    // avoids the division.
    const float rest = delay > 0 ? engine::Clamp01(elapsed / delay) - 1 : 0;
    return offset + variation * (rest * rest * rest + 1);
}

void LocalMoveCamera::Describe(engine::Schema<LocalMoveCamera>& schema) {
    schema.Field("m_startAddHeight", &LocalMoveCamera::m_startAddHeight)
        .Field("m_startSide_MinRange", &LocalMoveCamera::m_startSide_MinRange)
        .Field("m_startSideRange", &LocalMoveCamera::m_startSideRange)
        .Field("m_destAddHeight", &LocalMoveCamera::m_destAddHeight)
        .Field("m_destSideRange", &LocalMoveCamera::m_destSideRange);
}

void LocalMoveCamera::OnCreate() {
    // Has to be read before anything moves the camera, as OnReset relies on it.
    original_world_Pos = GetTransform()->Position();
    if (const auto camera = curCamera()) {
        camera->SetEnabled(false);
        camera->SetNearPlane(kNearPlane);
    }
    LoadEnvCollisionFXFromPool();
}

engine::Ref<engine::Camera> LocalMoveCamera::curCamera() const {
    return GetComponent<engine::Camera>();
}

void LocalMoveCamera::OnReset() {
    curStatus = status::None;
    GetTransform()->SetPosition(original_world_Pos);
    if (const auto camera = curCamera()) camera->SetEnabled(false);
}

void LocalMoveCamera::LookAtHead() {
    // Without a head the camera keeps its direction and the last point it looked at.
    if (!m_arrowHeadTrans) return;
    m_lastLookAtPos = m_arrowHeadTrans->Position();
    GetTransform()->LookAt(m_lastLookAtPos);
}

void LocalMoveCamera::Approach(Vec3 point, float maxZ) {
    const Vec3 here = GetTransform()->Position();
    // The depth of the target point decides, not that of the camera. With a maxZ of 50, a point at
    // z 51 that is 5 units away is still 4.9 away after one call; at z 50 the camera jumps
    // straight to it.
    GetTransform()->SetPosition(point.z > maxZ ? engine::MoveTowards(here, point, kCreepPerStep) : point);
}

Vec3 LocalMoveCamera::AboveGround(Vec3 point) const {
    return {point.x, std::max(point.y, m_fGroundMaxHeight), point.z};
}

Vec3 LocalMoveCamera::AlongPath(Vec3 offset) const {
    // An offset with z -5 lies five units back along the path, whichever way the path runs.
    return engine::Quat::LookRotation(m_direction) * offset;
}
