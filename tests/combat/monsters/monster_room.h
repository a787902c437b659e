/*
 * Loads the running game, strips stage 1 down to rooms of chosen monsters, and gives the tests
 * helpers to place monsters, strike them and read the harm done to the player. The constructor
 * edits rows in the shared data tables, and `Enter` then starts the level from them and fills
 * `view` and `player`. `Add`, `Wave`, `Bullet` and `Hit` use those two, so a test has to enter a
 * room first. Changes to a row belong before the `Add` that loads it.
 */
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "combat/battle/battle_room_manager.h"
#include "combat/battle/practice_shoot_view.h"
#include "data/data_core.h"
#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/Monsters.pb.h"
#include "data/records/Skills.pb.h"
#include "data/records/Stages.pb.h"
#include "framework/facade/events.h"
#include "gameplay/battle/level_start.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "support/game/game_test.h"

namespace data = kestrix::data;

/// The real game, with a stage of bare rooms and a player who cannot die.
class MonsterRoom : public support::GameTest {
protected:
    using Target = TargetManager::Target;

    static constexpr int kSkeleton = 1011, kArcher = 1031, kImp = 1041, kBomber = 1051, kJackal = 1071, kPriest = 1081,
                         kShambler = 1111, kBloater = 1121, kBoneKing = 2011, kGlutton = 2051;
    /// A skeleton without path or skills, out of everything's reach: it keeps a room open.
    static constexpr int kSentry = 800'000;
    // Serves both as the player's life and as a damage that kills a monster in one hit.
    static constexpr int kPlenty = 1'000'000;

    struct Blow {
        float time;
        int damage;
        bool byZombie;
    };

    // The rows can be edited once `DataReady` holds, so the waiting comes first and the changes to
    // the stage after it.
    MonsterRoom() {
        LoadScene("Splash");
        EXPECT_TRUE(StepUntil([] { return QV::Data::DataCore::Instance().DataReady(); }));
        StepSeconds(2);
        kestrix::Player::instance().InItData();

        stage = &tables.stageDatas().At(1);
        stage->set_awardroomcount(0);
        stage->set_bossroomcount(0);
        stage->set_boxminnumber(0);
        stage->set_boxmaxnumber(0);
        stage->set_sametimemaxmonstercount(1);
        stage->set_bossenemylevel(1);
        // With one entry in a weight list, a draw has one possible result.
        const auto always = [](auto* weights, int key) {
            weights->Clear();
            auto* weight = weights->Add();
            weight->set_key(key);
            weight->set_value(100);
        };
        always(stage->mutable_commonenemys(), kShambler);
        always(stage->mutable_waveenemycount(), 1);
        stage->clear_dropgroups();
        stage->clear_buildidcomplex();
        // This has to be the first call of `Variant`: `nextId` starts at `kSentry`, so the first
        // copy gets the id that `Enter` names by default.
        Pin(Variant(kSkeleton), {0, 0, 500}).clear_monsterskills();

        listener = Messenger::AddListener(Events::kHitPlayer, [this](int damage, bool byZombie) {
            blows.push_back({engine::Time::Now(), damage, byZombie});
        });
    }

    // The listener's lambda holds `this`, so it must be gone before `blows` is.
    ~MonsterRoom() override { Messenger::RemoveListener(Events::kHitPlayer, listener); }

    /// A copy of a monster's rows under the next free id.
    data::MonsterData& Variant(int original) {
        // Ids run 800000 for the sentry, then 800001, 800002 and so on.
        const int id = nextId++;
        // The copy is a row of its own, so edits spare the original. Skills are copied as ids
        // alone: a change to a skill row reaches the original and its variants alike.
        const auto target = std::make_shared<ProTargetDataCfg>(tables.targetDataCfgs().At(original));
        target->ID = id;
        tables.targetDataCfgs().Set(id, target);
        // A monster may have no level row, and then the variant has none either.
        if (const auto* levels = tables.monsterLevelDatas().Find(original)) {
            tables.monsterLevelDatas().Set(id, std::make_shared<data::MonsterLevelData>(*levels));
        }
        const auto monster = std::make_shared<data::MonsterData>(tables.monsterDatas().At(original));
        monster->set_id(id);
        tables.monsterDatas().Set(id, monster);
        return *monster;
    }

    /// Takes its path away and has it stand there.
    data::MonsterData& Pin(data::MonsterData& monster, engine::Vec3 position) {
        // The place is kept in the target row and the path in the monster row, which share one id.
        ProTargetDataCfg& target = tables.targetDataCfgs().At(monster.id());
        target.PosX = position.x;
        target.PosY = position.y;
        target.PosZ = position.z;
        monster.set_pathtype(0);
        return monster;
    }

    /// `plan` is as a stage's `assignEnemys`.
    void Enter(const std::string& plan = std::to_string(kSentry)) {
        // Bars separate rooms, so "800000|800000" has one bar and makes two rooms.
        stage->set_commonroomcount(static_cast<int>(std::ranges::count(plan, '|')) + 1);
        stage->set_assignenemys(plan);
        // A failed assertion leaves this method but not the test, so a caller that must not go on
        // wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(LevelStart::Combat(1));
        ASSERT_TRUE(StepUntil([] { return ShootMediator::Current() != nullptr; }));
        view = ShootMediator::Current()->practiceView;
        player = ShootMediator::Current()->CurPlayer;
        ASSERT_TRUE(StepUntil([&] { return CanShoot(); }));
        // Set after the level is up, because `player` is the one this level's mediator holds.
        player->curHp = player->MaxHp = kPlenty;
    }

    bool CanShoot() const { return view && view->shooter && !view->shooter->isStopShoot; }
    // A view that is gone counts as an ended room, and is checked first so that the mediator is
    // not asked then.
    bool RoomEnded() const { return !view || ShootMediator::Current()->MatchEnded(); }

    /// Brings one more into the present wave.
    Target Add(int id) {
        // The monster joins the wave that `curRound` names at this moment.
        const Target target =
            view->targetMgr->LoadTree(nullptr, tables.targetDataCfgs().At(id), nullptr, player->curRound, {});
        target->Activate();
        return target;
    }

    // Makes a new variant per call, so two monsters standing in different places do not share a
    // row.
    Target Stand(int id, engine::Vec3 position) { return Add(Pin(Variant(id), position).id()); }

    /// A skeleton that stands there with a thousand lives.
    Target Bystander(engine::Vec3 position) {
        const Target target = Stand(kSkeleton, position);
        // The inner assignment runs first, so the maximum is already 1000 when the life is set.
        target->SetLife(target->MaxLife = 1000);
        return target;
    }

    TargetManager::Targets Wave() const { return view->targetMgr->GetRoundTargets(player->curRound); }

    /// A living bullet or shield that can be seen; empty if there is none.
    Target Bullet() const {
        for (const Target& target : Wave()) {
            const bool shown = target->m_objShape && target->m_objShape->ActiveInHierarchy();
            if (target->GetSkillBulletController() && !target->IsDead && shown) return target;
        }
        return nullptr;
    }

    // Hands the shot straight to the target, without aim, trigger or flight. `score` and
    // `collider` matter to targets that react to where they were struck.
    void Hit(Target target, int damage, int score = 0, engine::Ref<engine::Collider> collider = nullptr) {
        ShootData shot;
        shot.round = player->curRound;
        shot.hitDamage = shot.baseDamage = damage;
        shot.hitAccuracy = 100;
        ShootResult hit;
        hit.hitScore = score;
        hit.hitCollider = collider;
        target->MultiOnCollider(shot, hit);
    }

    kestrix::DataService& tables = kestrix::DataService::Instance();
    data::StageData* stage;
    // Empty until `Enter` has run, as is `player`; entering again replaces both.
    engine::Ref<PracticeShootView> view;
    std::shared_ptr<PlayerInfo> player;
    /// Every hit on the player.
    std::vector<Blow> blows;

private:
    int nextId = kSentry;
    int listener;
};
