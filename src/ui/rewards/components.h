/*
 * Declares the one call that registers the reward screens' components.
 */
#pragma once

void RegisterRewardComponents();
