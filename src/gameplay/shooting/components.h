/*
 * Declares the one call that registers the shooting components.
 */
#pragma once

void RegisterShootingComponents();
