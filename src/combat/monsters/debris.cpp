/*
 * Breaks a model apart as soon as the component is created. OnCreate hides the whole model's
 * parts, finds the middle of the pieces and gives each piece with a mesh a box, a body, a push and
 * a delayed shrink. After that physics and the tweens do the rest; there is no update.
 */
#include "combat/monsters/debris.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace {

/// Neighbours' full boxes would overlap, and spring apart.
constexpr float kBoxShare = 0.55f;
constexpr float kMostSpin = 7;
/// A piece leaves the middle at so many times its distance from it a second, and with a hop.
constexpr float kSpread = 2.6f;
constexpr engine::Vec3 kHop{0, 9, 0};
constexpr float kLieSeconds = 1.4f;
constexpr float kShrinkSeconds = 0.5f;

}  // namespace

void Debris::Describe(engine::Schema<Debris>& schema) {
    schema.Field("replaces", &Debris::replaces).Field("gravityScale", &Debris::gravityScale);
}

void Debris::OnCreate() {
    if (replaces) replaces->SetActive(false);
    const auto pieces = GetTransform()->Children();
    engine::Vec3 middle;
    // The mean of the positions. Without children the loop never runs, so nothing is divided by
    // zero.
    for (const auto& piece : pieces) middle += piece->Position() / static_cast<float>(pieces.size());

    for (const auto& piece : pieces) {
        const auto look = piece->GetComponent<engine::MeshRenderer>();
        // A child without a renderer has counted towards the middle, but stays where it is.
        if (!look) continue;
        const engine::Bounds& bounds = look->GetMesh()->LocalBounds();
        // Extents are half sizes: a mesh 2 wide has the extent 1 and gets a box 1.1 wide.
        piece->Node().AddComponent<engine::BoxCollider>()->SetBox(bounds.Center(), bounds.Extents() * 2 * kBoxShare);

        const auto body = piece->Node().AddComponent<engine::RigidBody>();
        body->SetGravityScale(gravityScale);
        // A change of velocity ignores mass. A piece 1 to the right of the middle leaves at 2.6
        // sideways and 9 upwards.
        body->AddForce((piece->Position() - middle) * kSpread + kHop, engine::ForceMode::VelocityChange);
        body->AddTorque(engine::Random::InsideUnitSphere() * kMostSpin, engine::ForceMode::VelocityChange);
        // The wait and the shrinking add up to 1.9 seconds.
        engine::Tween::Scale(piece, engine::kZero, kShrinkSeconds).After(kLieSeconds).Ease(engine::Ease::QuadIn);
    }
}
