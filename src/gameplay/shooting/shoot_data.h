#pragma once

#include <memory>
#include <vector>

#include "data/surface_kinds.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}
namespace kestrix::data {
enum WeaponType : int;
}

class TargetManager;

/// How close the projectile camera may come to a target.
enum class TrackDis_Status { None, Short_1, Short_2, Short_3 };

/// One hit of a shot.
struct ShootResult {
    /// Without a collider `hitRelPos` stays zero.
    static ShootResult GetData(int target_id, engine::Vec3 hit_normal, engine::Vec3 hit_real_pos, float hit_time,
                               int hit_score_index, int score, engine::Ref<engine::Collider> collider, int hitDamage,
                               bool isDodge);

    /// The target's `ID`.
    int id = 0;
    /// The surface's normal on a plain target; the direction of flight on one with a controller.
    engine::Vec3 hitNormal;
    engine::Vec3 hitRealPos;
    /// In the collider's own space.
    engine::Vec3 hitRelPos;
    /// Seconds after the shot at which the projectile gets here.
    float hitTime = 0;
    /// The ring; -1 on a target with a controller.
    int hitScoreIndex = 0;
    /// -1 when the collider scores nothing. On a monster 0 is the body, 1 the head and 2 a carried bomb.
    int hitScore = 0;
    engine::Ref<engine::Collider> hitCollider;
    bool isDodge = false;
    int hitDamage = 0;
};

/// A shot, decided before anything moves. The projectile, its camera, the damage rules and the scoring all read this
/// record and never ask the physics again. Hits are still appended for two steps after the release, so a pointer into
/// `listResults` is not to be kept.
struct ShootData {
    static std::shared_ptr<ShootData> GetData(engine::Vec3 fire_pos, engine::Vec3 fire_direct_dest_pos,
                                              engine::Vec3 fire_dest_pos, engine::Vec3 mid_pos, float end_time,
                                              EnvMaterials hit_mat, HitObjectType type, int hit_round);

    bool getHited() const { return !listResults.empty(); }
    /// It hit something, and nothing stopped it.
    bool PassedThroughAll() const { return getHited() && containPenetrative && !containUnPenetrative; }
    /// The last hit. Like the next two, null when there is none.
    const ShootResult* getFinalHitTarget() const;
    /// The first hit on an obstacle of a combat stage.
    const ShootResult* GetObstacleHitTarget() const;
    /// The first hit on a fighting monster.
    const ShootResult* IsHitEnemy() const;

    /// Notes whether a hit target is an exploding fruit.
    void anaylise(TargetManager& targetMgr);
    bool isFriutHitted() const { return mIsFruitHitted; }

    /// Seconds until the flight ends: `totalTime`, or the time of the hit that stopped it.
    float hitTime = 0;
    /// Seconds from `firePos` to `fireDirectDestPos`.
    float totalTime = 0;
    /// The round or wave among whose targets the hits are looked up.
    int round = 0;
    engine::Vec3 firePos;
    engine::Vec3 fireDirectDestPos;
    /// With the wind.
    engine::Vec3 fireDestPos;
    /// The control point of the curve that is drawn between the two ends.
    engine::Vec3 controlPos;
    /// What lies at the aim point.
    EnvMaterials targetMat = EnvMaterials::None;
    HitObjectType targetType = HitObjectType::None;
    /// Of the last target met, recorded or not.
    engine::Ref<engine::Collider> collider;
    bool containPenetrative = false;
    bool containUnPenetrative = false;
    /// Of the last hit's target.
    TrackDis_Status shortDis = TrackDis_Status::None;
    int weaponId = 0;
    kestrix::data::WeaponType weaponType{};
    bool isCrit = false;
    bool isDodge = false;
    /// What each hit carries; 0 for rifles and shotguns.
    int hitDamage = 0;
    /// Before any critical doubling.
    int baseDamage = 0;
    /// Percent.
    float hitCrit = 0;
    float hitAccuracy = 0;
    bool multiRounds = false;
    /// In order of flight.
    std::vector<ShootResult> listResults;

private:
    bool mIsFruitHitted = false;
};
