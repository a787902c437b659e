#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kestrix {

/// Makes the plain shoot root and the signs that mark a range's distances.
class LevelBattleFieldLoader {
public:
    /// Empty when the template is missing.
    static engine::Ref<engine::Object> LoadUI();
    static engine::Routine LoadUIAsync();
    /// One for every 20 from 30 up to `km`, and to 130 at most. An entry is empty when its template is missing.
    static std::vector<engine::Ref<engine::Object>> LoadDistanceSigns(int km);
};

/// Marks the object that stands for a level's battle; it has no behaviour.
class LevelBattleManager : public engine::Component {};

}  // namespace kestrix
