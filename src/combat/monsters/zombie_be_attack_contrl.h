#pragma once

#include <map>
#include <memory>
#include <vector>

#include "combat/monsters/monster_reaction.h"

namespace engine {
class AudioClip;
class Collider;
}  // namespace engine

enum class ColliderTag { Head, ArmLeft, ArmRight, Chest, LegLeft, LegRight, Max };

/// Names the part of a zombie that the collider beside it stands for. A limb also has a kinematic rigid body.
class ColliderInfo : public engine::Component {
public:
    static void Describe(engine::Schema<ColliderInfo>& schema);

    ColliderTag mCollider = ColliderTag::Head;
};

/// How a zombie groans, loses its limbs and falls. It drops nothing.
class ZombieBeAttackContrl : public MonsterReaction {
public:
    static void Describe(engine::Schema<ZombieBeAttackContrl>& schema);

    float hit(ShootResult& sr, ShootData& data, int life) override;
    float death(ShootResult& sr, ShootData& data) override;

    void Start() override;
    void Update() override;

private:
    /// The hits that tear off an arm or a leg.
    int armAttackLimit() const;
    int legAttackLimit() const { return armAttackLimit(); }

    void MonsterHitByType(const ShootResult& sr, int interruptAnim);
    void StaticAtkCount(engine::Ref<engine::Collider> collider);
    void SetAttackCount(ColliderTag colliderTag, const engine::Collider& collider);
    void AttackedDropDown(engine::Ref<engine::Object> limb);
    void PlayYellSound();
    void MonsterDeadByType(const ShootResult& sr, const ShootData& data);
    void MonsterDeadEvent(float effectDelay);
    void CloseColliderOnDie();
    void StopSoundOnDie();

    /// A zombie alone cries out at every hit.
    engine::Ref<engine::AudioSource> attackedSound, explodeSound, zombieYell;
    /// The groans, and the seconds between two.
    std::vector<std::shared_ptr<engine::AudioClip>> mAudioClips;
    float timeLimit = 5;

    std::map<ColliderTag, int> beAttackedCount;
    float timer = 0;
};
