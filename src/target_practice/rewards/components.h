/*
 * Declares the one call that registers the reward components with the engine.
 */
#pragma once

void RegisterRewardComponents();
