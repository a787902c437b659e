#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/util/geometry.h"
#include "gameplay/targets/animation_player.h"
#include "gameplay/targets/scatter.h"

namespace engine {
class AudioSource;
}
namespace kestrix::data {
class SkillBulletData;
}

/// What a skill gives one of its bullets.
struct SkillBulletObj {
    /// False only for a standing shield.
    bool CanMove() const;
    /// Whether a bullet there has reached the player, or passed him.
    bool AttackPlayer(engine::Vec3 position) const;
    int GetMaxDefence() const;

    const kestrix::data::SkillBulletData* bulletData = nullptr;
    engine::Vec3 TargetPlayerPos;
    int bulletDamage = 0;
    /// The strength of each stage of a shield.
    std::vector<int> bulletDefanceList;
};

/// A monster's bullet or shield. It is a target of the wave, so it can be shot down, and the wave lasts while it does.
class SkillBulletController : public AnimationPlayer {
public:
    static void Describe(engine::Schema<SkillBulletController>& schema);

    /// Plays the sound, and the effect at the node `attachName` under `targetTrans`. What is empty or missing is
    /// skipped.
    static void HiddenBulletEffect(const std::string& soundName, const std::string& effectName,
                                   const std::string& attachName, engine::Ref<engine::Transform> targetTrans);

    /// It shows and sets off after its row's delay.
    void FlyBullet(int damage);
    bool IsDefenceBullet() const;

    float hit(ShootResult& sr, ShootData& data, int life) override;
    float death(ShootResult& sr, ShootData& data) override;

    void OnCreate() override;
    void Update() override;

    std::optional<SkillBulletObj> BulletObj;

private:
    void Launch();
    void Fly();
    void ReachPlayer();
    void ShowStage(int damageTaken);
    float Dead(int round, int baseDamage);
    void Burst(int round, int baseDamage);
    void Explode();

    /// A shield's looks, from whole to nearly broken.
    std::vector<engine::Ref<engine::Object>> bulletStats;
    engine::Ref<engine::Object> partsOuterRoot, partsInnerRoot;
    std::vector<engine::Ref<engine::AudioSource>> splashSounds;
    engine::Ref<engine::AudioSource> hitSounds, flySounds;
    float defaultExplosionForce = 300;

    Pieces pieces;
    bool mHasExploded = false;

    bool mBulletUpdate = false;
    /// From the launch point to the aim; a straight flight uses only its ends.
    QV::Util::Bezier mBezier;
    float start_time = 0;
    float flightSeconds = 0;
    /// It reached the player.
    bool mIsAutoDestroy = false;
};
