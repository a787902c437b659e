/*
 * Declares the one call that registers the sound components.
 */
#pragma once

void RegisterSoundComponents();
