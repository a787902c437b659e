/*
 * Makes new targets on behalf of an existing one. Each Create method picks a father, a parent node
 * and a round; `Spawn` turns the id into a table row and has the target manager load and finish
 * the result. The methods differ in whether a dead target may still call them and in whether the
 * newcomer is activated here. A spawn that fails gives null, which they pass on or quietly drop.
 */
#include "data/data_service.h"
#include "engine/scene/scene.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

using engine::Ref;

Ref<TargetObject> TargetObject::Spawn(std::string_view caller, int targetID, Ref<TargetObject> father,
                                      Ref<engine::Transform> parent, int round) {
    // A delayed spawn may come after the room has gone.
    if (!m_objShape) return nullptr;
    const ProTargetDataCfg* row = kestrix::DataService::Instance().targetDataCfgs().Find(targetID);
    if (!row) {
        engine::Log::Error("{}Unknow Target ID: {}", caller, targetID);
        return nullptr;
    }
    // The copy gives both manager calls the same text, whatever loading does to the member.
    const std::string markable = mMarkable;
    const Ref<TargetObject> spawned = mTargetMgr->LoadTree(father, *row, parent, round, markable);
    if (spawned) mTargetMgr->PostProcessTargetReborn(*spawned, markable);
    return spawned;
}

// Without a shape the host is not asked, and the round stored in `mShootRound` stands in.
int TargetObject::CurrentRound() const {
    return m_objShape ? mTargetMgr->Host().CurrentRound() : mShootRound;
}

Ref<TargetObject> TargetObject::CreateBossSoldier(int targetID) {
    if (IsDead) return nullptr;
    const Ref<TargetObject> soldier = Spawn("CreateBossSoldier ", targetID, this, nullptr, CurrentRound());
    if (soldier) soldier->Activate();
    return soldier;
}

// Unlike the soldier and the bullets, a bomb does not ask `IsDead`, so a dying target can still
// drop one.
void TargetObject::CreateDropBoom(int targetID, engine::Vec3 pos) {
    const Ref<TargetObject> bomb = Spawn("CreateDropBoom ", targetID, nullptr, nullptr, CurrentRound());
    if (!bomb) return;
    bomb->Activate();
    bomb->SetPos(pos.x, pos.y, pos.z);
}

// The bullet is placed but not activated here, which is left to the caller.
Ref<TargetObject> TargetObject::CreateAttackBullet(int targetID, std::string_view targetAttach) {
    if (IsDead) return nullptr;
    const Ref<TargetObject> bullet = Spawn("CreateAttackBullet ", targetID, nullptr, nullptr, CurrentRound());
    if (bullet) bullet->m_trans->SetLocalPosition(FindNode(targetAttach)->Position());
    return bullet;
}

Ref<TargetObject> TargetObject::CreateDefenceBullet(int targetID, std::string_view targetAttach) {
    if (IsDead) return nullptr;
    const Ref<TargetObject> shield =
        Spawn("CreateDefenceBullet ", targetID, this, FindNode(targetAttach), CurrentRound());
    if (shield) shield->Activate();
    return shield;
}

// The child gets this target's own father, so the two become siblings, and it takes the stored
// round instead of the host's current one.
void TargetObject::CreateChild(int targetID, Ref<engine::Transform> parentTrans) {
    if (const Ref<TargetObject> child = Spawn("", targetID, FatherObj, parentTrans, mShootRound)) child->Show(true);
}
