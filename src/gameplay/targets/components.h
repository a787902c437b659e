/*
 * Declares the one call that registers the target components with the engine.
 */
#pragma once

void RegisterTargetComponents();
