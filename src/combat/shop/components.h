/*
 * Declares the one call that registers the shop's components.
 */
#pragma once

void RegisterCombatShopComponents();
