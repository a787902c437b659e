/*
 * Declares the one call that sets up the monster components.
 */
#pragma once

void RegisterMonsterComponents();
