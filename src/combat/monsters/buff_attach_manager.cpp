/*
 * Finds who should receive a buff and passes it to each receiver's own BuffManager. The buff's row
 * decides between the emitter itself, one random monster in range, or all in range.
 */
#include "combat/monsters/buff_attach_manager.h"

#include "combat/monsters/buff_manager.h"
#include "data/data_service.h"
#include "data/records/Skills.pb.h"
#include "engine/scene/scene.h"
#include "gameplay/targets/target_object.h"

using engine::Ref;
using Monsters = BuffAttachManager::Monsters;
namespace data = kestrix::data;

namespace {

Monsters Candidates(const data::SkillBuffData& buff, const Monsters& monsters, const TargetObject& emitter) {
    Monsters found;
    // Without a shape the emitter reaches nobody, not even itself.
    if (!emitter.m_objShape) return found;
    for (const Ref<TargetObject>& monster : monsters) {
        if (!monster->m_objShape || !monster->BuffMgr || monster->BuffMgr->HasBuffID(buff.bufftype())) continue;
        // The emitter is in its own range, but counts only under the AllMonster rule.
        if (monster.Get() == &emitter && buff.bufftarget() != data::AllMonster) continue;
        if (Distance(monster->getWorldPos(), emitter.getWorldPos()) < buff.radius()) found.push_back(monster);
    }
    return found;
}

Monsters Receivers(const data::SkillBuffData& buff, const Monsters& monsters, Ref<TargetObject> emitter) {
    // This rule skips the range and duplicate checks, so stacking is left to BuffManager::AddBuff.
    if (buff.bufftarget() == data::MySelf) return {emitter};
    const Monsters candidates = Candidates(buff, monsters, *emitter);
    if (buff.bufftarget() == data::OneMonster && !candidates.empty()) return {engine::Random::Pick(candidates)};
    return candidates;
}

}  // namespace

bool BuffAttachManager::AttachBuff(int trigerBuffID, const Monsters& monsterList, Ref<TargetObject> emitterMonster,
                                   int playerAttack) const {
    const auto* buff =
        trigerBuffID > 0 ? kestrix::DataService::Instance().skillBuffDatas().Find(trigerBuffID) : nullptr;
    if (!buff || !emitterMonster) return false;

    const Monsters receivers = Receivers(*buff, monsterList, emitterMonster);
    for (const Ref<TargetObject>& monster : receivers) {
        if (!monster->IsDead && monster->BuffMgr) monster->BuffMgr->AddBuff(trigerBuffID, playerAttack);
    }
    // Tells whether anyone was picked, not whether the buff took hold: a dead receiver or a
    // refused buff still gives true.
    return !receivers.empty();
}
