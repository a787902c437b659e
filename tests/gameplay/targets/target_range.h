/*
 * Unpacks the packaged data archive into the test's data folder, lays a floor and creates a target
 * manager, so that derived tests can write table rows, build targets from them and shoot at them
 * by hand. Row and MonsterRow put rows into the shared DataService, Stand turns one row into a
 * live target, and Shot and Hit deliver damage with neither weapon nor projectile. A row has to be
 * in the tables before anything is loaded that refers to it by ID.
 */
#pragma once

#include <vector>

#include "components/range_host.h"
#include "data/data_service.h"
#include "data/install/un_zip_class.h"
#include "data/records/Monsters.pb.h"
#include "engine/physics/collider.h"
#include "engine/platform/paths.h"
#include "engine/scene/scenes.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "support/game/game_test.h"

/// A manager over the game's own tables, and a floor.
class TargetRange : public support::GameTest {
protected:
    using Target = TargetManager::Target;
    static constexpr int kCombat = 1;

    TargetRange() {
        EXPECT_TRUE(UnZipClass::UnZip(engine::Paths::Package() + "/ReadWritePath.zip", dataFolder.Path()));
        // The box is 2 high and centred at y = -1, so the floor's surface is at y = 0, where rows
        // without a position stand.
        SpawnYaml("{layer: Ground, position: [0, -1, 0], components: {BoxCollider: {size: [900, 2, 900]}}}");
        auto made = std::make_unique<RangeHost>();
        // The raw pointer has to be taken before the move, which leaves made empty and hands
        // ownership to Create.
        host = made.get();
        manager = TargetManager::Create(std::move(made));
    }

    /// Adds a row with one life for a template below "Prefabs/Targets/Tests".
    ProTargetDataCfg& Row(const std::string& name, int attrib = 0, engine::Vec3 position = {}) {
        const auto row = std::make_shared<ProTargetDataCfg>();
        row->ID = nextId++;
        row->ResourceName = "Tests/" + name;
        row->Attrib = attrib;
        row->Life = 1;
        row->Scale = row->CtrlAniSpeed = 1;
        row->PosX = position.x;
        row->PosY = position.y;
        row->PosZ = position.z;
        // The table shares ownership of the row, so the returned reference stays good and callers
        // can go on editing the row until they load it.
        kestrix::DataService::Instance().targetDataCfgs().Set(row->ID, row);
        return *row;
    }

    ProTargetDataCfg& MonsterRow(kestrix::data::MonsterType type = kestrix::data::Enemy, engine::Vec3 position = {}) {
        ProTargetDataCfg& row = Row("Dummy", 0, position);
        const auto monster = std::make_shared<kestrix::data::MonsterData>();
        monster->set_monstertype(type);
        // The monster record is stored under the target row's own ID, which is what ties the two
        // together.
        kestrix::DataService::Instance().monsterDatas().Set(row.ID, monster);
        return row;
    }

    /// Built for wave 0 and ready to be shot.
    Target Stand(const ProTargetDataCfg& row) {
        const Target target = manager->LoadTree(nullptr, row, nullptr, 0, {});
        target->Activate();
        target->ActivateCollider(true);
        return target;
    }

    static ShootData Shot(int damage, float critChance = 0, float accuracy = 0) {
        ShootData shot;
        shot.hitDamage = shot.baseDamage = damage;
        shot.hitCrit = critChance;
        shot.hitAccuracy = accuracy;
        return shot;
    }

    static ShootResult Hit(Target target, ShootData& shot, int score = 0) {
        ShootResult hit;
        hit.hitScore = score;
        target->MultiOnCollider(shot, hit);
        return hit;
    }

    // The default of 1000 is far above the life of the targets built here, so one call is enough
    // to kill.
    static void Hit(Target target, int damage = 1000) {
        ShootData shot = Shot(damage);
        Hit(target, shot);
    }

    static bool Shown(Target target) { return target->m_objShape && target->m_objShape->ActiveInHierarchy(); }

    RangeHost* host;
    TargetManager* manager;

private:
    int nextId = 800'000;
};
