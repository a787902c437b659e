/*
 * Breaks a target into its prepared pieces at the first hit. Start hides the pieces; `hit` calls
 * Run, which shows them, detaches them from the target and passes each to Release to be blown
 * apart. The `released` flag ties these steps together, so that the break happens once.
 */
#include "gameplay/targets/break_fruit.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "gameplay/targets/breakage.h"

namespace {

constexpr float kLowestPitch = 0.84f;
constexpr float kHighestPitch = 1.28f;
constexpr float kBurstForce = 200;
constexpr float kBurstRadius = 3;
constexpr float kBurstLift = 0.05f;

}  // namespace

void BreakFruit::Describe(engine::Schema<BreakFruit>& schema) {
    schema.Field("parts", &BreakFruit::parts);
}

void BreakFruit::Start() {
    // A hit may come before Start. Hiding the pieces then would make them vanish in flight.
    if (!released) Breakage::Show(parts, false);
}

float BreakFruit::hit(ShootResult&, ShootData&, int) {
    Run();
    return 0;
}

void BreakFruit::Run() {
    // Without parts the flag stays unset; with them, a second hit ends here.
    if (!parts || std::exchange(released, true)) return;
    parts->SetActive(true);
    const auto breakable = parts->GetTransform();
    // Detached, so that the pieces no longer follow the target or disappear along with it.
    breakable->SetParent(nullptr);
    // The parent's scale no longer applies after detaching, so the target's own local scale is
    // carried over.
    breakable->SetLocalScale(GetTransform()->LocalScale());
    if (const auto sound = parts->GetComponent<engine::AudioSource>()) {
        sound->SetPitch(engine::Random::Range(kLowestPitch, kHighestPitch));
    }

    for (const auto& piece : breakable->Children()) Release(piece->Node());
    // Destroying this node takes the pieces still under it along, so it waits for the longest
    // litter time.
    engine::Destroy(parts, Breakage::kLongestLitterSeconds);
}

void BreakFruit::Release(engine::Object& piece) const {
    const auto body = piece.GetOrAddComponent<engine::RigidBody>();
    if (!piece.GetComponent<engine::Collider>()) piece.AddComponent<engine::MeshCollider>();
    // Looked up again so that a mesh collider the piece brought with it becomes convex too, not
    // just one added above.
    if (const auto mesh = piece.GetComponent<engine::MeshCollider>()) mesh->SetConvex(true);
    // The blast is centred on the target, so the pieces fly outwards from where it stood.
    body->AddExplosionForce(kBurstForce, GetTransform()->Position(), kBurstRadius, kBurstLift);
    Breakage::Litter(&piece);
}
