/*
 * Declares the call that registers combat's battle components and rooms.
 */
#pragma once

void RegisterCombatBattleComponents();
