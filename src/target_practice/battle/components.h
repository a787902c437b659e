/*
 * Declares the call that registers the target-practice battle's components.
 */
#pragma once

void RegisterPracticeBattleComponents();
