/*
 * Plays battles in the real game, from loading through fighting to the return to the menus, and
 * checks the results and state they leave. Tests shape stage 1 with `Plan`, start it with `Load`
 * or `Enter`, and then move the game on by stepping it. `Load` sets `view` and `player` for the
 * battle it starts, so each new battle has to go through it before either is used. `Plan` and
 * several tests edit the tables of the `DataService` singleton in place, so a change has to be
 * made before the load that should see it.
 */
#include <gmock/gmock.h>

#include "combat/battle/battle_room_manager.h"
#include "combat/battle/practice_shoot_view.h"
#include "combat/hud/award_room_manager.h"
#include "data/data_core.h"
#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/records/GamePredata.pb.h"
#include "data/records/Levels.pb.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "framework/facade/events.h"
#include "gameplay/battle/level_start.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/battle/static_object_manager.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "support/game/game_test.h"
#include "support/log_capture.h"

namespace {

namespace data = kestrix::data;
using engine::Scenes;
using engine::Time;

constexpr int kDeadly = 1'000'000;
constexpr int kSkeleton = 1011;

/// The whole game at its login screen. The tests fight with hits that no shot deals.
class CombatStage : public support::GameTest {
protected:
    CombatStage() {
        LoadScene("Splash");
        // A fatal assertion cannot be used in a constructor, so tables that never get ready are
        // reported here and the set-up goes on.
        EXPECT_TRUE(StepUntil([] { return QV::Data::DataCore::Instance().DataReady(); }));
        StepSeconds(2);
        Player::instance().InItData();
    }

    /// Makes stage 1 so many common rooms with these waves.
    data::StageData& Plan(int commonRooms, const std::string& waves) {
        data::StageData& stage = tables.stageDatas().At(1);
        stage.set_commonroomcount(commonRooms);
        stage.set_awardroomcount(0);
        stage.set_bossroomcount(0);
        // In this text `|` separates rooms and `&` the waves of a room: "1011&1011|1011" is two
        // waves in the first room and one in the second.
        stage.set_assignenemys(waves);
        stage.clear_buildidcomplex();
        return stage;
    }

    // Returns as soon as the battle exists, while the player is still walking in and cannot shoot.
    // Tests of that phase call this instead of `Enter`.
    void Load(int stage = 1) {
        ASSERT_TRUE(LevelStart::Combat(stage));
        ASSERT_TRUE(StepUntil([] { return ShootMediator::Current() != nullptr; }));
        view = ShootMediator::Current()->practiceView;
        player = ShootMediator::Current()->CurPlayer;
        Step();
    }

    void Enter(int stage = 1) {
        Load(stage);
        ASSERT_TRUE(StepUntil([&] { return CanShoot(); }));
    }

    // `view` is checked first because it is empty before the first load and turns false when the
    // battle's objects are destroyed.
    bool CanShoot() const { return view && !view->shooter->isStopShoot; }
    static bool InMenus() { return Scenes::ActiveName() == "Game"; }

    // Kills the current round only: its fighters, and the targets whose death gives an award.
    // Other targets are left standing, and the dead are not killed twice.
    void KillWave() {
        for (const auto& target : view->targetMgr->GetRoundTargets(player->curRound)) {
            const bool wanted = target->IsFighter() || target->mDeadEvent == data::UIAward;
            if (wanted && !target->IsDead) target->Killed(0, player->curRound, kDeadly);
        }
    }

    /// Leaves each wave a few seconds to act, and takes every award.
    void PlayToTheEnd() {
        // The limit is 200 turns of 3 seconds, so 600 seconds of play, after which the assertion
        // below fails instead of the loop running on.
        for (int turn = 0; turn < 200 && !InMenus(); ++turn) {
            // Life is refilled each turn so that the waves' own attacks do not lose the stage.
            // `player` is a shared pointer and stays valid even when the battle has gone.
            player->curHp = player->MaxHp;
            if (CanShoot()) KillWave();
            if (view) view->awardManager->OnReceiveAward();
            StepSeconds(3);
        }
        ASSERT_TRUE(InMenus());
    }

    kestrix::DataService& tables = kestrix::DataService::Instance();
    BattleRoomManager& rooms = BattleRoomManager::Instance();
    engine::Ref<PracticeShootView> view;
    std::shared_ptr<PlayerInfo> player;
};

TEST_F(CombatStage, TheFirstTenCanBeWonOneAfterAnotherWithTheSameArm) {
    engine::Ref<engine::Object> arm;
    for (int stage = 1; stage <= 10; ++stage) {
        SCOPED_TRACE(stage);
        // A fatal failure inside a helper only leaves that helper; this wrapper makes it end the
        // test too.
        ASSERT_NO_FATAL_FAILURE(Enter(stage));
        // The reference from stage 1 is kept through all ten battles. It would turn false if the
        // arm were destroyed on the way, which is what the last check looks for.
        if (stage == 1) arm = StaticObjectManager::goArm;
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());

        const PlayerShootParam result = PlayerProxy::Instance().shootParam();
        EXPECT_TRUE(rooms.isFinishAllRoom());
        EXPECT_EQ(result.winLose, WinOrLose::Win);
        EXPECT_EQ(result.stageId, stage);
        EXPECT_GT(result.killEnemeys, 0);
    }
    EXPECT_TRUE(arm);
}

TEST_F(CombatStage, EveryStageLoads) {
    for (const auto& [id, stage] : tables.stageDatas()) {
        SCOPED_TRACE(id);
        ASSERT_NO_FATAL_FAILURE(Enter(id));
        // An award room may hold no enemies, so only the other rooms must have some.
        EXPECT_TRUE(rooms.InAwardRoom() || view->targetMgr->GetRemainEnemys(player->curRound) > 0);
        // Dying at once is the short way back to the menus; the stages are loaded here, not
        // played.
        view->PlayerRealDead();
        ASSERT_TRUE(StepUntil(InMenus));
        StepSeconds(1);
    }
}

TEST_F(CombatStage, AWaveWaitsForItsTimeAndForRoom) {
    data::StageData& stage = Plan(1, fmt::format("{0}&{0}&{0}", kSkeleton));
    stage.set_wavesteptime(8);
    stage.set_sametimemaxmonstercount(2);
    Enter();
    // The player has to outlive some 18 seconds beside living skeletons.
    player->curHp = kDeadly;

    EXPECT_EQ(player->curRound, 0);
    StepSeconds(6);
    EXPECT_EQ(player->curRound, 1);
    // Twelve seconds are more than the step of 8, but two skeletons are alive and the cap is 2, so
    // the third wave is held back.
    StepSeconds(12);
    EXPECT_EQ(player->curRound, 1);

    // With one of the two dead there is room again, and the overdue wave comes within two frames
    // instead of after another 8 seconds.
    view->targetMgr->GetRemainEnemyList(1).front()->Killed(0, 1, kDeadly);
    Step(2);
    EXPECT_EQ(player->curRound, 2);
}

TEST_F(CombatStage, EmptyWavesAndRoomsCountAsCleared) {
    // The first room has one skeleton between two waves that turn out empty, the second has only
    // an empty wave, and the third is not in the plan at all. That leaves a single kill for the
    // whole stage.
    data::StageData& stage = Plan(3, fmt::format("999999&{}&999999|999999", kSkeleton));
    // A step of 1000 seconds is longer than the 600 that `PlayToTheEnd` allows, so the stage can
    // only be finished if a cleared wave brings on the next without waiting for the timer.
    stage.set_wavesteptime(1000);
    stage.set_awardroomcount(1);
    stage.clear_awardenemys();
    const support::LogCapture log;
    Load();
    PlayToTheEnd();
    EXPECT_EQ(PlayerProxy::Instance().shootParam().killEnemeys, 1);
    EXPECT_TRUE(log.Contains("ResetRoundTargets round not find:2")) << "a wave with nobody in it";
}

TEST_F(CombatStage, TheFirstResultStands) {
    Plan(1, std::to_string(kSkeleton));
    Enter();
    KillWave();
    ASSERT_TRUE(StepUntil([] { return ShootMediator::Current()->MatchEnded(); }));

    // The match is already won here. A deadly hit, a death and a press of pause must neither turn
    // the win into a loss nor keep the game from the menus.
    Messenger::Broadcast(Events::kHitPlayer, kDeadly, false);
    view->PlayerRealDead();
    view->OnClickPause();
    ASSERT_TRUE(StepUntil(InMenus));
    EXPECT_EQ(PlayerProxy::Instance().shootParam().winLose, WinOrLose::Win);
}

TEST_F(CombatStage, DeathLosesAStageButNotOneOfUnlimitedFirepower) {
    for (const auto type : {data::CommonStage, data::UnlimitedFirepower}) {
        Plan(1, std::to_string(kSkeleton)).set_stagetype(type);
        Enter();
        // Weapon 1000 must be in hand in exactly the stage of unlimited firepower, so both sides
        // are true or both false.
        EXPECT_EQ(player->weapon()->id() == 1000, type == data::UnlimitedFirepower);
        Messenger::Broadcast(Events::kHitPlayer, 130, true);
        ASSERT_TRUE(StepUntil(InMenus));

        const PlayerShootParam result = PlayerProxy::Instance().shootParam();
        EXPECT_EQ(result.winLose, type == data::CommonStage ? WinOrLose::Lose : WinOrLose::Win);
        // The life left is not cut off at zero: 100 less the hit of 130 is reported as -30.
        EXPECT_EQ(result.residueHp, -30);
    }
}

TEST_F(CombatStage, ResumingLeavesTheGameRunningAndAHeldShooterHeld) {
    Load();
    // The first press pauses and the second resumes. Resuming must not free a shooter that was
    // held for another reason, here the walk into the room.
    view->OnClickPause();
    view->OnClickPause();
    StepSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(CanShoot()) << "the player is still walking in";
    ASSERT_TRUE(StepUntil([&] { return CanShoot(); }));

    view->OnClickPause();
    StepSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);
    view->OnClickPause();
    StepSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(CanShoot());
}

TEST_F(CombatStage, AnEmptiedClipIsRefilledBeforeTheWalk) {
    Plan(2, fmt::format("{0}|{0}", kSkeleton));
    Enter();
    player->bulletsInClip = 3;
    KillWave();
    // Both conditions are needed: the shooter may still be free in the first room, and the room's
    // index alone does not say that the walk is over.
    ASSERT_TRUE(StepUntil([&] { return rooms.curRoomIndex() == 1 && CanShoot(); }, 20));
    EXPECT_EQ(player->bulletsInClip, player->currClipCapcity);
    EXPECT_FALSE(ShootMediator::Current()->MatchEnded());
}

TEST_F(CombatStage, EveryItemTakesEffectAndMayComeTwice) {
    Plan(1, std::to_string(kSkeleton));
    Enter();
    const ArmController& arm = *view->shooter->armCtrl;
    const int damage = arm.currHitDamage, clip = player->currClipCapcity, coins = Player::instance().coins();
    const float crit = arm.currCritRate;
    // With life at 1, an item that heals has something to restore.
    player->curHp = 1;

    for (int round = 0; round < 2; ++round) {
        for (const auto& [id, item] : tables.itemDatas()) Messenger::Broadcast(Events::kAddPlayerBuff, id);
        Step(5);
    }
    EXPECT_GT(arm.currHitDamage, damage);
    EXPECT_GT(arm.currCritRate, crit);
    EXPECT_GT(player->currClipCapcity, clip);
    EXPECT_GT(Player::instance().coins(), coins);
    EXPECT_EQ(player->curHp, player->MaxHp);
    EXPECT_TRUE(player->isInfiniteCartridge);
}

TEST_F(CombatStage, OneWeaponSwapRunsAtATime) {
    Enter();
    std::vector<bool> answers;
    const auto swap = [&](int weaponId) {
        return view->StartRoutine(
            StaticObjectManager::SwapWeapon(weaponId, [&](bool done) { answers.push_back(done); }));
    };

    const engine::Ref<ArmController> old = view->shooter->armCtrl;
    swap(41);
    swap(43);
    StepSeconds(1);
    // The second request is refused while the first is running, so its `false` arrives before the
    // first one's `true`.
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
    EXPECT_FALSE(old);
    EXPECT_EQ(player->weapon()->id(), 41);
    // The swap changes the weapon of the battle only; the player's saved choice stays 40.
    EXPECT_EQ(Player::instance().GetWeaponInUseCS(), 40);

    // A swap that is cut short does not outlast its battle.
    swap(43).Stop();
    // After this reset the swap to 44 must be accepted, although the one to 43 was stopped midway.
    StaticObjectManager::safeReuse();
    swap(44);
    StepSeconds(1);
    EXPECT_EQ(player->weapon()->id(), 44);
}

TEST_F(CombatStage, ALoadThatFailsReturnsToTheMenusAndTheNextOneWorks) {
    const auto fails = [&](const auto& start, std::string_view words) {
        const support::LogCapture log;
        // The start itself succeeds even for a bad id, since the failure only shows during the
        // load. Each call has a log of its own, so an "abandoned" from an earlier case cannot
        // satisfy the wait.
        EXPECT_TRUE(start());
        EXPECT_TRUE(StepUntil([&] { return log.Contains("abandoned"); }));
        Step(10);
        EXPECT_TRUE(InMenus());
        EXPECT_FALSE(engine::FindObject("CsLoadingRoot/Point")) << "the loading screen is still up";
        EXPECT_THAT(log.Text(), testing::HasSubstr(words));
    };
    fails([] { return LevelStart::Combat(9999); }, "9999");
    fails([] { return LevelStart::TargetPractice(9999); }, "9999");

    data::Weapon& gun = tables.weapons().At(Player::instance().GetWeaponInUseCS());
    // The real name is kept and put back below, or the later cases would fail on the gun and not
    // on what they test.
    const std::string source = std::exchange(*gun.mutable_srcname(), "Nothing");
    fails([] { return LevelStart::Combat(1); }, "Prefabs/Nothing");
    gun.set_srcname(source);

    // Every room that the stage could draw gets the bad name, so the outcome does not depend on
    // the draw.
    for (const int room : Plan(1, "1").commonrooms()) tables.roomDatas().At(room).set_resname("Nowhere");
    fails([] { return LevelStart::Combat(1); }, "Nowhere");

    tables.stageDatas().At(1).mutable_commonrooms()->Clear();
    // Room 106 takes the place of the renamed rooms, so this last load can succeed after all the
    // failed ones.
    Plan(1, std::to_string(kSkeleton)).add_commonrooms(106);
    Enter();
}

TEST_F(CombatStage, TargetPracticeLendsItsGunForTheBattleAndLeavesTheSavedOneAlone) {
    constexpr int kLevel = 1;
    constexpr int kFirstShotgun = 2;
    tables.levels().Set(kLevel, std::make_shared<data::Level>());
    tables.levels().At(kLevel).set_fittedweapon(data::Shotgun);
    const int combatWeapon = Player::instance().GetWeaponInUseCS();

    const support::LogCapture log;
    ASSERT_TRUE(LevelStart::TargetPractice(kLevel));
    // Waiting for either outcome lets a failed load end the test at once, with its log, instead of
    // by a time-out.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("abandoned") || ShootMediator::Current(); }));
    ASSERT_FALSE(log.Contains("abandoned")) << log.Text();
    EXPECT_EQ(StaticObjectManager::practiceWeaponId, kFirstShotgun);
    EXPECT_EQ(Player::instance().GetWeaponInUseCS(), combatWeapon);
}

}  // namespace
