#pragma once

#include <list>
#include <memory>

#include "combat/monsters/buffs.h"
#include "engine/scene/component.h"

class TargetObject;

/// The buffs on one monster. They run on after its death, until its object is hidden.
class BuffManager : public engine::Component {
public:
    void Init(engine::Ref<TargetObject> obj) { mMonster = obj; }

    /// `playerAttack` is what a damaging buff takes its percentage of. False when the row does not stack and one of
    /// its type is active; an unknown row or type is logged too.
    bool AddBuff(int buffID, int playerAttack);
    /// Whether a buff of that `SkillBuffType` is active.
    bool HasBuffID(int buffType) const;

    void Update() override;

private:
    engine::Ref<TargetObject> mMonster;
    /// In the order added.
    std::list<std::unique_ptr<BaseBuff>> mBuffList;
    int mBuffSrl = 0;
};
