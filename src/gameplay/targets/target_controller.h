#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace kestrix {

/// A hit collider and its score: 1 is a head, and a negative score makes the hit count for nothing.
struct TargetColliderEntity {
    static void Describe(engine::Schema<TargetColliderEntity>& schema);

    engine::Ref<engine::Collider> collider;
    int score = 0;
};

/// Marks a target as an obstacle, a monster or a monster's bullet, and lists its hit colliders. It also keeps the
/// countdown of a target that leaves by itself.
class TargetController : public engine::Component {
public:
    enum class ObstacleType { None, Woman, Bee, OilDrum, CSObstacle, CSMonster, CSMonsterBullet };
    enum class TargetPromptType { None, CanAttack, ForbidAttack };

    static void Describe(engine::Schema<TargetController>& schema);

    /// Starts the countdown. At its end `callback` runs, and then `OnAutoDestory`.
    void DestoryDelay(float sec, std::function<void()> callback);
    /// Rescales what is left of a countdown that was started with `preTime`, of which `delayTime` was waiting.
    void OnSpeedChanged(float animSpeedRatio, float preTime, float delayTime);

    /// Of its first entry; 0 for a collider that is not listed.
    int GetScore(engine::Ref<engine::Collider> collider) const;
    bool Lists(engine::Ref<engine::Collider> collider) const;
    void ActiveCollider(bool activeFlag);

    void PhysicsUpdate() override;

    /// It leaves when its control clip has played.
    bool autoDestoryOnAnimEnd = false;
    ObstacleType TcType = ObstacleType::None;
    /// Whether the projectile camera follows a shot that hits it.
    bool CameraFollow = true;
    /// The least seconds between a hit on it and the next practice round.
    float DelayMatchedTime = 3;
    TargetPromptType promptType = TargetPromptType::None;
    std::vector<TargetColliderEntity> colliders;

    std::function<void()> OnAutoDestory;
    /// Cleared, the countdown stands still.
    bool destoryTimerEnable = false;

private:
    static constexpr float kIdle = std::numeric_limits<float>::max();

    const TargetColliderEntity* Entry(engine::Ref<engine::Collider> collider) const;

    float _destoryCD = kIdle;
    std::function<void()> _customCallback;
};

}  // namespace kestrix
