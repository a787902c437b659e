#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "framework/singleton.h"

class TargetObject;

/// Hands out a buff by its row's target rule.
class BuffAttachManager : public nudra::NudraSingleton<BuffAttachManager> {
public:
    using Monsters = std::vector<engine::Ref<TargetObject>>;

    /// True when the rule picked anyone. The rules that look round the emitter pass over a monster that has a buff of
    /// that type already.
    bool AttachBuff(int trigerBuffID, const Monsters& monsterList, engine::Ref<TargetObject> emitterMonster,
                    int playerAttack) const;
};
