/*
 * Declares the one call that registers the combat menus' components.
 */
#pragma once

void RegisterCombatMenusComponents();
