/*
 * Runs navigation, touch input, physics and text together in one scene. Each Update steers the
 * walker along its route, turns new touches into shots and then writes the counts to the status
 * line. Shoot leaves its result in `lastHit`, so a hit shows in the same update.
 */
#include "components/showcase.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"

using namespace engine;

void Showcase::Describe(Schema<Showcase>& schema) {
    schema.Field("walker", &Showcase::walker)
        .Field("route", &Showcase::route)
        .Field("crosshair", &Showcase::crosshair)
        .Field("sparks", &Showcase::sparks)
        .Field("piece", &Showcase::piece)
        .Field("status", &Showcase::status)
        .Field("leg", &Showcase::leg)
        .Field("strides", &Showcase::strides)
        .Field("lastHit", &Showcase::lastHit)
        .Method("OnStride", &Showcase::OnStride)
        .Method("TurnBack", &Showcase::TurnBack);
}

void Showcase::Update() {
    // The leg only grows and the remainder wraps it: on a route of three points, leg 4 heads for
    // point 1. The route must not be empty.
    const Vec3 goal = route[leg % route.size()];
    // A destination is set only when it changes, not at each update.
    if (walker->Destination() != goal) walker->SetDestination(goal);
    if (Distance(walker->GetTransform()->Position(), goal) < 1) TurnBack();

    for (const Touch& touch : Input::Touches()) {
        // A touch that lands on the interface is left to it and fires nothing.
        if (touch.phase == TouchPhase::Began && Interface::Raycast(touch.position).empty()) Shoot(touch.position);
    }
    status->SetText(fmt::format("Strides {}   Hit {}", strides, lastHit));
}

// Goes on to the next point; only on a route of two does that mean turning back.
void Showcase::TurnBack() {
    ++leg;
}

void Showcase::Shoot(Vec2 screenPoint) {
    crosshair.As<RectTransform>()->SetAnchoredPosition(screenPoint);
    const Vec3 eye = Camera::Main()->GetTransform()->Position();
    // The ray runs from the camera through the crosshair, which must therefore be moved first. A
    // miss keeps the previous `lastHit`.
    const auto hit = Physics::Raycast({eye, (crosshair->Position() - eye).Normalized()});
    if (!hit) return;

    lastHit = hit->collider->Name();
    const auto burst = Instantiate(sparks, hit->point, Quat::LookRotation(hit->normal));
    burst->SetActive(true);
    Destroy(burst, 1);
    for (int i = 0; i < 5; ++i) {
        const auto shard =
            Instantiate(piece, hit->point + hit->normal + Random::InsideUnitSphere(), Random::Rotation());
        shard->SetActive(true);
        // Adding the up vector to a random unit vector gives a vertical speed between 0 and 12, so
        // no shard is thrown downwards. VelocityChange ignores the mass.
        shard->GetComponent<RigidBody>()->AddForce((Random::OnUnitSphere() + kUp) * 6, ForceMode::VelocityChange);
        Destroy(shard, 4);
    }
}
