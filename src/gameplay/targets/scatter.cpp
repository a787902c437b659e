/*
 * Throws the loose pieces of a broken object about as debris and puts them back later. Record
 * notes the local pose and layer of each child. Scatter takes only the nodes from that list,
 * readies the collider and then drives the body, while Restore writes the noted pose and layer
 * back. Neither changes the list, so one recording serves repeated breaks.
 */
#include "gameplay/targets/scatter.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "gameplay/targets/breakage.h"

using engine::Ref;
using engine::Vec3;

namespace {

/// False when the piece is to stay where it is.
bool PrepareCollider(const engine::Transform& piece, ScatterStyle::Colliders rule) {
    if (rule == ScatterStyle::Colliders::MakeConvex) {
        if (const auto mesh = piece.GetComponent<engine::MeshCollider>()) mesh->SetConvex(true);
        return true;
    }
    const auto collider = piece.GetComponent<engine::Collider>();
    if (collider) collider->SetEnabled(true);
    // A missing collider drops the piece only under EnableOrSkipPiece.
    return collider || rule == ScatterStyle::Colliders::Enable;
}

}  // namespace

// The result is not normalised: z is always 1, so a steeper or wider draw also means a stronger
// throw. kWideFan may give (-0.5, 0.6, 1).
Vec3 ScatterFan::Draw() const {
    const float up = engine::Random::Range(leastUp, mostUp);
    const float aside = engine::Random::Range(-mostAside, mostAside);
    return {-aside, up, 1};
}

void Pieces::Record(Ref<engine::Object> root) {
    if (!root) return;
    for (const Ref<engine::Transform>& node : root->GetTransform()->Children()) {
        pieces.push_back({node, node->LocalPosition(), node->LocalRotation(), node->Node().Layer()});
    }
}

void Pieces::Scatter(const ScatterStyle& style, float force, Ref<engine::Object> root) const {
    Scatter(style, force, style.pushedBack ? engine::kForward * force : engine::kZero, root);
}

void Pieces::Scatter(const ScatterStyle& style, float force, Vec3 push, Ref<engine::Object> root) const {
    const Vec3 axis = root ? root->GetTransform()->Up() : engine::kUp;
    for (const Piece& piece : pieces) {
        if (!piece.node || !PrepareCollider(*piece.node, style.colliders)) continue;
        // Drawn before the body is looked up, so a piece without one still uses up two random
        // numbers.
        const Vec3 direction = style.fan.Draw();
        const auto body = piece.node->GetComponent<engine::RigidBody>();
        if (!body) continue;

        piece.node->Node().SetLayer(engine::Layers::Index(Breakage::kDebrisLayer));
        body->SetKinematic(false);
        if (style.switchesGravityOn) body->SetUseGravity(true);
        body->SetVelocity(engine::kZero);
        body->SetAngularVelocity(engine::kZero);
        // With force 10, the style's own push and a draw of (-0.5, 0.6, 1), the piece gets (-5, 6,
        // 20).
        body->AddForce(push + direction * force);
        body->AddTorque(Cross(axis, direction));
    }
}

void Pieces::Restore() const {
    for (const Piece& piece : pieces) {
        if (!piece.node) continue;
        piece.node->SetLocalPosition(piece.position);
        piece.node->SetLocalRotation(piece.rotation);
        piece.node->Node().SetLayer(piece.layer);
    }
}
