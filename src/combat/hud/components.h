/*
 * Declares the one call that registers the combat HUD's components.
 */
#pragma once

void RegisterCombatHudComponents();
