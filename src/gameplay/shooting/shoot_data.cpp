/*
 * Builds the records of a shot and its hits and answers questions about them. Lookups by target
 * walk listResults in order and ask TargetManager whose collider or id was hit within the shot's
 * round, so `round` must be set before they run. The hits they return are pointers into
 * listResults, null when nothing matches.
 */
#include "gameplay/shooting/shoot_data.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "gameplay/targets/exploding_fruit.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

using namespace engine;

namespace {

// `wanted` is a plain function pointer, so the tests passed in cannot capture anything. A hit
// whose target is not found is passed over, and without a manager there is no match at all.
const ShootResult* FirstHitOn(const ShootData& shot, bool (*wanted)(const TargetObject&)) {
    const TargetManager* targets = TargetManager::Instance();
    if (!targets) return nullptr;

    for (const ShootResult& hit : shot.listResults) {
        const Ref<TargetObject> target = targets->foundTarget(shot.round, hit.hitCollider);
        if (target && wanted(*target)) return &hit;
    }
    return nullptr;
}

}  // namespace

ShootResult ShootResult::GetData(int target_id, Vec3 hit_normal, Vec3 hit_real_pos, float hit_time, int hit_score_index,
                                 int score, Ref<Collider> collider, int hitDamage, bool isDodge) {
    return {.id = target_id,
            .hitNormal = hit_normal,
            .hitRealPos = hit_real_pos,
            .hitRelPos = collider ? collider->GetTransform()->InverseTransformPoint(hit_real_pos) : kZero,
            .hitTime = hit_time,
            .hitScoreIndex = hit_score_index,
            .hitScore = score,
            .hitCollider = collider,
            .isDodge = isDodge,
            .hitDamage = hitDamage};
}

std::shared_ptr<ShootData> ShootData::GetData(Vec3 fire_pos, Vec3 fire_direct_dest_pos, Vec3 fire_dest_pos,
                                              Vec3 mid_pos, float end_time, EnvMaterials hit_mat, HitObjectType type,
                                              int hit_round) {
    auto shot = std::make_shared<ShootData>();
    shot->firePos = fire_pos;
    shot->fireDirectDestPos = fire_direct_dest_pos;
    shot->fireDestPos = fire_dest_pos;
    shot->controlPos = mid_pos;
    // Both times start out equal, as for a flight that nothing stops; hitTime is the one that
    // stands for an earlier end.
    shot->hitTime = shot->totalTime = end_time;
    shot->targetMat = hit_mat;
    shot->targetType = type;
    shot->round = hit_round;
    return shot;
}

const ShootResult* ShootData::getFinalHitTarget() const {
    return listResults.empty() ? nullptr : &listResults.back();
}

const ShootResult* ShootData::GetObstacleHitTarget() const {
    return FirstHitOn(
        *this, [](const TargetObject& target) { return target.Kind() == TargetObject::ObstacleType::CSObstacle; });
}

const ShootResult* ShootData::IsHitEnemy() const {
    return FirstHitOn(*this, [](const TargetObject& target) { return target.IsFighter(); });
}

void ShootData::anaylise(TargetManager& targetMgr) {
    // The answer is a snapshot: it is false until this has run, and hits appended afterwards count
    // only after another call.
    mIsFruitHitted = std::ranges::any_of(listResults, [&](const ShootResult& hit) {
        const Ref<TargetObject> target = targetMgr.FindObject(round, hit.id);
        return target && target->aniPlayer.As<ExplodingFruit>();
    });
}
