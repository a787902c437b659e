/*
 * Plays a fence's shake when it is attacked and its fall when it dies.
 */
#include "combat/monsters/fence_obstacle_contrl.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"

namespace {

constexpr std::string_view kShake = "Door_Hit";
constexpr std::string_view kFall = "Door_Die";

}  // namespace

void FenceObstacleContrl::Describe(engine::Schema<FenceObstacleContrl>& schema) {
    schema.Field("mAnimation", &FenceObstacleContrl::mAnimation);
}

void FenceObstacleContrl::OnAttacked() {
    // A further hit neither restarts a shake under way nor cuts the fall short.
    if (mAnimation && !mAnimation->IsPlaying(kShake) && !mAnimation->IsPlaying(kFall)) mAnimation->Play(kShake);
}

void FenceObstacleContrl::OnDie() {
    if (mAnimation) mAnimation->Play(kFall);
}
