/*
 * Runs a timed card on the step callback of the suspension. Show poses the card and begins the
 * suspension, Tick adds up the time, and both the end of the time and an early exit lead to Close,
 * which hands over the result once.
 */
#include "services/sdk/ad_card.h"

#include <cmath>

#include "engine/platform/input.h"
#include "engine/runtime/suspension.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/timers.h"

namespace {

constexpr float kRayDegreesPerSecond = -14;
constexpr float kEmblemGrowth = 0.08f;

}  // namespace

void AdCard::Describe(engine::Schema<AdCard>& schema) {
    schema.Field("progress", &AdCard::progress)
        .Field("countdown", &AdCard::countdown)
        .Field("rays", &AdCard::rays)
        .Field("emblem", &AdCard::emblem)
        .Field("rewardNote", &AdCard::rewardNote)
        .Field("seconds", &AdCard::seconds)
        .Method("CloseEarly", &AdCard::CloseEarly);
}

void AdCard::Show(bool rewarded, std::function<void(bool)> closed) {
    onClosed = std::move(closed);
    rewardNote->SetActive(rewarded);
    Pose();
    GetObject()->SurviveLoads();
    engine::Suspension::Begin(GetObject(), [this](float stepSeconds) { Tick(stepSeconds); });
}

void AdCard::Tick(float stepSeconds) {
    elapsed += stepSeconds;
    // Time is checked before the Back key, so a press in the very step that completes the card
    // still counts as watched.
    if (elapsed >= seconds) return Close(true);
    if (engine::Input::KeyDown(engine::Key::Back)) return CloseEarly();
    Pose();
}

void AdCard::Pose() {
    const float share = elapsed / seconds;
    progress->SetFillAmount(share);
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(seconds - elapsed))));
    rays->SetLocalEuler({0, 0, elapsed * kRayDegreesPerSecond});
    const float size = 1 + kEmblemGrowth * share;
    emblem->SetLocalScale({size, size, 1});
}

void AdCard::Close(bool watched) {
    // An empty `onClosed` means that the card has closed already, so a second call does nothing.
    if (!onClosed) return;
    engine::Suspension::End();
    GetObject()->SetActive(false);
    engine::Destroy(GetObject());
    // The exchange moves the callback out of the card, so it no longer depends on the object being
    // destroyed.
    kestrix::Game::DelayedCall(std::bind_front(std::exchange(onClosed, {}), watched), 0);
}
