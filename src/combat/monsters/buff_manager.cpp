/*
 * Creates a monster's buffs from table rows and drives them each frame until they run out. Each
 * buff gets OnStart once when added, OnUpdate on each pass, and OnStop just before removal. Init
 * must have set the monster, or nothing is added or updated.
 */
#include "combat/monsters/buff_manager.h"

#include <algorithm>

#include "data/data_service.h"
#include "data/records/Skills.pb.h"
#include "engine/scene/scene.h"

using engine::Log;
namespace data = kestrix::data;

namespace {

/// Null for an unknown type.
std::unique_ptr<BaseBuff> CreateBuff(int serial, const data::SkillBuffData& row, engine::Ref<TargetObject> monster,
                                     int playerAttack) {
    switch (row.bufftype()) {
        case data::MoveSpeed: return std::make_unique<MoveSpeedBuff>(serial, row, monster);
        case data::BaseAttack: return std::make_unique<AttackBuff>(serial, row, monster);
        case data::Dodge: return std::make_unique<DodgeBuff>(serial, row, monster);
        case data::Cure: return std::make_unique<CureBuff>(serial, row, monster);
        case data::Poison:
        case data::Fire: return std::make_unique<DotBuff>(serial, row, monster, playerAttack);
        case data::Ice: return std::make_unique<IceBuff>(serial, row, monster, playerAttack);
        default: Log::Error("BuffManager AddBuff has unknown bufftype"); return nullptr;
    }
}

}  // namespace

bool BuffManager::AddBuff(int buffID, int playerAttack) {
    const data::SkillBuffData* row = kestrix::DataService::Instance().skillBuffDatas().Find(buffID);
    if (!row) {
        Log::Error("BuffManager AddBuff buffID is not exist :{}", buffID);
        return false;
    }
    // A refusal here is ordinary play and isn't logged.
    if (!mMonster || (row->overlay() == data::NoAdd && HasBuffID(row->bufftype()))) return false;

    auto buff = CreateBuff(mBuffSrl + 1, *row, mMonster, playerAttack);
    if (!buff) {
        Log::Error("BuffManager AddBuff create budd is null :{}", buffID);
        return false;
    }
    // The serial advances only once a buff exists: after 4, an unknown type leaves it at 4, and
    // the next good buff gets 5.
    ++mBuffSrl;
    // The buff is in the list before it starts, so HasBuffID already finds it if its first damage
    // sets off another AddBuff.
    mBuffList.emplace_back(std::move(buff))->OnStart();
    return true;
}

bool BuffManager::HasBuffID(int buffType) const {
    return std::ranges::any_of(mBuffList, [&](const auto& buff) { return buff->BuffData.bufftype() == buffType; });
}

void BuffManager::Update() {
    if (!mMonster) return;
    for (auto buff = mBuffList.begin(); buff != mBuffList.end();) {
        (*buff)->OnUpdate();
        // Asked after the update, so a buff that has just made its last tick goes in the same
        // pass. A list keeps the iterator valid even if an update adds a buff.
        if ((*buff)->IsAlive()) {
            ++buff;
        } else {
            (*buff)->OnStop();
            buff = mBuffList.erase(buff);
        }
    }
}
