/*
 * Declares the call that registers the start-up's components and mediators.
 */
#pragma once

void RegisterStartupComponents();
