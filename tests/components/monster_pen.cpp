/*
 * Stands monsters up in a running battle and passes button presses on to them. Update waits for
 * the range's shooter and the TargetManager, then loads one target for each position and does
 * nothing more. Strike, Fell and WalkOn go through the targets kept in `stood`, so they have no
 * effect before that.
 */
#include "components/monster_pen.h"

#include <deque>

#include "combat/monsters/enemy_ctrl.h"
#include "components/shooting_range.h"
#include "gameplay/battle/static_object_manager.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

void MonsterPen::Describe(engine::Schema<MonsterPen>& schema) {
    schema.Field("range", &MonsterPen::range)
        .Field("monster", &MonsterPen::monster)
        .Field("positions", &MonsterPen::positions)
        .Field("life", &MonsterPen::life)
        .Field("field", &MonsterPen::field)
        .Method("Strike", &MonsterPen::Strike)
        .Method("Fell", &MonsterPen::Fell)
        .Method("WalkOn", &MonsterPen::WalkOn);
}

void MonsterPen::Update() {
    // The range makes the battle when it starts, which may be after this starts.
    if (standing || !range || !range->shooter || !TargetManager::Instance()) return;
    // Set before loading, so that a target that fails to load is not tried again at each step.
    standing = true;
    if (field) StaticObjectManager::goField = field;
    // A deque leaves its elements in place as it grows, and being static it outlives the pen, so a
    // reference to a row stays valid.
    static std::deque<ProTargetDataCfg> rows;
    for (const engine::Vec3 position : positions) {
        ProTargetDataCfg& row = rows.emplace_back();
        row.ResourceName = monster;
        row.Life = life;
        row.Scale = 1;
        row.PosX = position.x;
        row.PosY = position.y;
        row.PosZ = position.z;
        const engine::Ref<TargetObject> target = TargetManager::Instance()->LoadTree(nullptr, row, nullptr, 0, "");
        if (!target) continue;
        target->Activate();
        stood.push_back(target);
    }
}

// Delivers the damage through the target's own collision entry, as a shot would.
void MonsterPen::Hit(TargetObject& target, int damage, int score) const {
    ShootData shot;
    shot.hitDamage = shot.baseDamage = damage;
    shot.hitAccuracy = 100;
    ShootResult hit;
    hit.hitScore = score;
    target.MultiOnCollider(shot, hit);
}

void MonsterPen::Strike() {
    for (const auto& target : stood) {
        // A target may be gone or have lost its shape since it was stood up.
        if (target && target->m_objShape) Hit(*target, 1, 1);
    }
}

void MonsterPen::Fell() {
    for (const auto& target : stood) {
        // One hit worth the whole life: with the default of 3, damage 3 and score 2, where Strike
        // deals 1 and 1.
        if (target && target->m_objShape) Hit(*target, life, 2);
    }
}

void MonsterPen::WalkOn() {
    for (const auto& target : stood) {
        // Targets without an EnemyCtrl are passed over.
        const auto soldier = target && target->m_objShape ? target->m_objShape->GetComponent<EnemyCtrl>() : nullptr;
        if (soldier) soldier->SetNextPathPoint();
    }
}
