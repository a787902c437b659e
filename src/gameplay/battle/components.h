/*
 * Declares the single call that registers the battle's components.
 */
#pragma once

void RegisterBattleComponents();
