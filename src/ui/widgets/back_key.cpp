/*
 * Answers the back key from what is on the screen at that moment, with no state beyond each mark's
 * `quits`. One path clicks a marked button; the other only reports that a quitting screen is in
 * front and leaves the asking to the caller.
 */
#include "ui/widgets/back_key.h"

#include <ranges>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"

void BackKey::Describe(engine::Schema<BackKey>& schema) {
    schema.Field("quits", &BackKey::quits);
}

bool BackKey::PressFrontmost() {
    const auto pressables = engine::Interface::Pressables();
    // Walked from the end, so that the frontmost comes first.
    for (const engine::Pressable& pressable : std::views::reverse(pressables)) {
        if (!pressable.interactable || pressable.covered) continue;
        const auto mark = pressable.object->GetComponent<BackKey>();
        const auto button = pressable.object->GetComponent<engine::Button>();
        if (!mark || mark->quits || !button) continue;
        button->Click();
        return true;
    }
    return false;
}

bool BackKey::QuitsHere() {
    for (const auto& mark : engine::FindComponents<BackKey>()) {
        if (!mark->quits || !mark->GetObject()->ActiveInHierarchy()) continue;
        const auto middle = engine::Interface::ScreenCentre(*mark->GetObject());
        if (!middle) continue;
        const auto hits = engine::Interface::Raycast(*middle);
        // The topmost hit may be a child of the screen, so the nearest mark at or above it is
        // compared. A panel over the centre leads to another mark or to none, and the answer is
        // then false.
        if (!hits.empty() && hits.front().object->GetComponentInParent<BackKey>() == mark) return true;
    }
    return false;
}
