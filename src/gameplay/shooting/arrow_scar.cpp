/*
 * Places the mark of a hit in the world, turned to the surface and rolled at random so that marks
 * differ. Until then addParent keeps it at the projectile's head.
 */
#include "gameplay/shooting/arrow_scar.h"

#include "engine/scene/scene.h"
#include "gameplay/shooting/arrow_object.h"

using engine::Quat;

Quat FacingWithRandomRoll(engine::Vec3 normal) {
    const auto roll = static_cast<float>(engine::Random::Range(0, 180));
    // The roll applies first, about the forward axis, and the result is then turned onto the
    // normal; the other order would tilt the mark off the surface.
    return Quat::FromTo(engine::kForward, normal.Normalized()) * Quat::Euler(0, 0, roll);
}

void ArrowScar::Describe(engine::Schema<ArrowScar>& schema) {
    schema.Field("arrowScar", &ArrowScar::arrowScar).Field("bulletDecal", &ArrowScar::bulletDecal);
}

void ArrowScar::addParent(engine::Ref<ArrowObject> arrow) {
    if (!arrow) return;
    GetTransform()->SetParent(arrow->m_transHeader);
    GetTransform()->SetLocalPosition(engine::kZero);
}

void ArrowScar::showScar(engine::Vec3 position, engine::Vec3 normal, int weaponId) {
    // Weapon 30 shows arrowScar and weapon 31 bulletDecal, never both.
    if (arrowScar) arrowScar->SetActive(ShootsArrows(weaponId));
    if (bulletDecal) bulletDecal->SetActive(!ShootsArrows(weaponId));
    GetObject()->SetActive(true);
    GetTransform()->SetPosition(position);
    GetTransform()->SetRotation(FacingWithRandomRoll(normal));
}
