/*
 * Declares the call that registers the profile's scene components.
 */
#pragma once

void RegisterProfileComponents();
