/*
 * Declares the one call that registers the monsters' component types.
 */
#pragma once

void RegisterMonsterComponents();
