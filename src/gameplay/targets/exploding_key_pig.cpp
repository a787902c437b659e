/*
 * Bursts the target at its death and then tells the host where the key drops.
 */
#include "gameplay/targets/exploding_key_pig.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

float ExplodingKeyPig::death(ShootResult& sr, ShootData&) {
    ExplodeAwayFromPlayer();
    if (targetObj) {
        // The struck collider's position comes first, and the hit point serves only when there is
        // no collider.
        const engine::Vec3 point = sr.hitCollider ? sr.hitCollider->GetTransform()->Position() : sr.hitRealPos;
        targetObj->GetTargetMgr()->Host().OnKeyDropped(targetObj->m_targetData->ID, point);
    }
    return kDebrisSeconds;
}

void ExplodingKeyPig::Splash(engine::Object& effect) {
    for (const auto& particles : effect.GetComponentsInChildren<engine::ParticleSystem>()) particles->Play();
}
