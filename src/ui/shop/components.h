/*
 * Declares the one call that registers the shop screens' components.
 */
#pragma once

void RegisterShopComponents();
