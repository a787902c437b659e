/*
 * Swaps an object for loose pieces on a hard contact. OnContact makes the copy, has Release fit
 * out each piece, and destroys the object last, since Release still reads its renderer. The copy
 * is kept in breakable, which also marks the object as broken.
 */
#include "gameplay/targets/fracture.h"

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "gameplay/targets/breakage.h"

namespace {

constexpr float kBreakingSpeed = 2;

}  // namespace

void Fracture::Describe(engine::Schema<Fracture>& schema) {
    schema.Field("parts", &Fracture::parts);
}

void Fracture::OnContact(const engine::Contact& contact) {
    // A speed of 1.9 is passed over, and 2 breaks it. Without the first test, another contact
    // before the object is gone would make a second copy.
    if (breakable || !parts || contact.velocity.Length() < kBreakingSpeed) return;
    breakable = engine::Instantiate(parts, GetTransform()->Position(), GetTransform()->Rotation());
    breakable->GetTransform()->SetLocalScale(GetTransform()->LocalScale());
    breakable->SetActive(true);

    for (const auto& piece : breakable->GetTransform()->Children()) Release(piece->Node(), contact.velocity);
    // The pieces last from 5 to 30 seconds, so their parent waits for the longest.
    engine::Destroy(breakable, Breakage::kLongestLitterSeconds);
    engine::Destroy(GetObject());
}

void Fracture::Release(engine::Object& piece, engine::Vec3 velocity) const {
    const auto whole = GetComponent<engine::Renderer>();
    const auto renderer = piece.GetComponent<engine::Renderer>();
    if (whole && whole->SharedMaterial() && renderer && renderer->SharedMaterial(1)) {
        // The look goes into the piece's own material, so that the shared one stays as it is.
        renderer->OwnMaterial(1)->CopyPropertiesFrom(*whole->SharedMaterial());
    }
    // A piece that brings its own body keeps it and is given no velocity here.
    if (!piece.GetComponent<engine::RigidBody>()) piece.AddComponent<engine::RigidBody>()->SetVelocity(velocity);
    if (!piece.GetComponent<engine::MeshCollider>()) piece.AddComponent<engine::MeshCollider>()->SetConvex(true);
    Breakage::Litter(&piece);
}
