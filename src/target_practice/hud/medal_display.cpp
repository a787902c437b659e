/*
 * Writes the level number and switches each star on or off, with StarsOf deciding how many are
 * lit.
 */
#include "target_practice/hud/medal_display.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "target_practice/hud/game_win_settle.h"

void ShowMedal(const engine::Ref<engine::Text>& number, std::span<const engine::Ref<engine::Object>> stars, int level,
               ShootPhase phase) {
    if (number) number->SetText(std::to_string(level));
    const int lit = StarsOf(phase);
    // Silver lights 2: stars 0 and 1 go on, star 2 off.
    for (int star = 0; star < std::ssize(stars); ++star) {
        if (stars[star]) stars[star]->SetActive(star < lit);
    }
}
