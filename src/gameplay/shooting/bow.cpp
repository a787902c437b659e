/*
 * Supplies the flight time of a shot and finds the clip player among the mount's descendants.
 */
#include "gameplay/shooting/bow.h"

#include <limits>

#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"

using namespace engine;

void Bow::Describe(Schema<Bow>& schema) {
    schema.Field("mTransCrossHair", &Bow::mTransCrossHair);
}

float Bow::GetTotalFlightTime(Vec3 start, Vec3 dest, float velocity) {
    // A velocity near 0 would divide by zero; otherwise 50 units at a velocity of 25 take 2.
    if (std::abs(velocity) < std::numeric_limits<float>::epsilon()) return std::numeric_limits<float>::infinity();
    return Distance(start, dest) / velocity;
}

Ref<ClipPlayer> Bow::animNode() const {
    const Ref<Transform> node = GetTransform()->FindDeep("anim_node");
    return node ? node->GetComponent<ClipPlayer>() : nullptr;
}
