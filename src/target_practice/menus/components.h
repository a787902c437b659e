/*
 * Declares the one function that registers the target-practice menu components.
 */
#pragma once

void RegisterPracticeMenusComponents();
