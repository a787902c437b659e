#include "combat/hud/components.h"

#include "combat/hud/pra_battle_result_panel.h"
#include "combat/hud/win_or_lose_of_practice.h"
#include "engine/scene/object.h"

void RegisterCombatHudComponents() {
    engine::RegisterComponents<PraBattleResultPanel>();
    engine::RegisterComponents<WinOrLoseOfPractice>();
}
