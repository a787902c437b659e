#pragma once

#include "engine/scene/component.h"

struct ProChallengeData;

/// The ways into a target-practice level that the menus, the gifts, the prompts and the result panels share.
namespace LevelEntry {

/// Starts the level, unless a start is under way.
void worker(const ProChallengeData& record);
/// The level's entry dialog, with `worker` as its start. Empty for a level without a row, or without the dialog.
engine::Ref<engine::Object> CreatEnterPanel(const ProChallengeData& record);
/// The same 0.8 s later, as the screen that asks for it goes.
void OpenEntryDialogSoon(int levelId);

/// What follows a result panel, 2.3 s after it goes: the rating prompt at its level, a gift weapon at the levels
/// that give one, or else the entry dialog of the level (capped at the last row but one). Navigation cancels it, and
/// so does the end of `menus`, the screens that it follows: a battle begun meanwhile gets none of theirs. It takes the
/// place of a call still pending.
void OnPhysicalVauleNone(int levelId, const engine::Entity& menus);
/// The gift of level 7, of weapon 16 or the rating prompt, in that order, with the level to enter after it.
void OnPromptEvaluation(int levelId);
/// The entry dialog of the level; of the next one when the level is passed and timed.
void CreatEnterPanel(int levelId);

}  // namespace LevelEntry
