/*
 * Declares the one call that registers the practice shop's components.
 */
#pragma once

void RegisterPracticeShopComponents();
