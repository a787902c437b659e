/*
 * Declares the call that registers the practice HUD's components.
 */
#pragma once

void RegisterPracticeHudComponents();
