/*
 * Plays shipped practice levels through the game's own scenes and checks what the player sees and
 * what the battle records. The base fixture loads the data and Enter starts a level; a test then
 * shoots, either by handing made-up rings to the round rules or by queuing touches, steps the
 * game, and reads texts, objects and the stored result. Enter must have succeeded before the
 * helpers that shoot or look up targets, since it sets the `battle` they dereference. Derived
 * fixtures add the round counter, a rendered window, the weapon panel, a fake video provider and
 * lottery prizes.
 */
#include <gmock/gmock.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "data/data_core.h"
#include "data/data_service.h"
#include "data/profile/physical_contrl.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/records/GamePredata.pb.h"
#include "data/records/Levels.pb.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "gameplay/battle/level_start.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/battle/static_object_manager.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/crosshair_object.h"
#include "gameplay/shooting/drag_processor.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "services/ad_manager.h"
#include "support/game/game_test.h"
#include "support/game/layout.h"
#include "support/log_capture.h"
#include "target_practice/battle/reward_random_info.h"
#include "target_practice/battle/shoot_view.h"
#include "target_practice/hud/combo_item.h"
#include "target_practice/hud/crown_settlement_panel.h"
#include "target_practice/hud/fight_floating_word_contrl.h"
#include "target_practice/hud/pause_ctrl.h"
#include "target_practice/hud/reward_info_contrl.h"
#include "target_practice/hud/role_haemal_strand_ctrl.h"
#include "target_practice/hud/score_info.h"
#include "target_practice/hud/target_item_ui.h"
#include "target_practice/hud/target_state_contrl_ui.h"
#include "target_practice/hud/text_item.h"
#include "target_practice/hud/touch_tips_manager.h"
#include "target_practice/hud/weapon_sys_battle.h"

namespace {

/// A shipped target-practice level, entered as the menus enter it. The tests shoot with records that no aim made: a
/// shot's rings are what the projectile camera hands to the round rules when it has followed the shot to its end.
class PracticeLevel : public support::GameTest {
protected:
    /// On screen, the game draws into a window in memory, so that screenshots show what a player would see.
    explicit PracticeLevel(bool onScreen = false) {
        // The window is asked for and the game restarted before the first scene loads, so
        // everything that the test loads belongs to the run that draws.
        if (onScreen) {
            options.window = engine::Window::Options{.offscreen = true};
            Restart();
        }
        LoadScene("Splash");
        // The player is set up after the data reports that it is ready, not before.
        EXPECT_TRUE(StepUntil([] { return QV::Data::DataCore::Instance().DataReady(); }));
        StepSeconds(2);
        Player::instance().InItData();
    }

    /// Fails the test when the battle is abandoned instead of started.
    void Enter(int level) {
        ASSERT_TRUE(LevelStart::TargetPractice(level));
        // Waits for either outcome, so an abandoned start ends the wait at once, and the next
        // check can print the log that tells why.
        ASSERT_TRUE(StepUntil([&] { return log.Contains("abandoned") || ShootMediator::Current(); }));
        ASSERT_FALSE(log.Contains("abandoned")) << log.Text();
        battle = ShootMediator::Current();
        ASSERT_TRUE(battle->shootView);
        // The field's entry, and for a timed level its countdown, come first.
        StepSeconds(4);
    }

    void Shoot(std::initializer_list<int> rings) {
        PlayerInfo& player = *battle->CurPlayer;
        const auto shot = ShootData::GetData({}, {0, 0, 30}, {0, 0, 30}, {0, 0, 15}, 0.1f, EnvMaterials::None,
                                             HitObjectType::None, player.curRound);
        // The rings become results of one and the same shot, so several rings mean one shot that
        // met several targets. A ring of -1 is a miss. Separate shots need separate calls.
        for (const int ring : rings) {
            ShootResult result;
            result.hitScore = ring;
            shot->listResults.push_back(result);
        }
        // The bullet is spent and the shot handed over before the round is finished, because
        // RoundFinish judges the battle by what the player holds at that moment.
        player.CostBullet();
        player.SetCurShoot(shot);
        battle->RoundFinish();
        StepSeconds(1);
    }

    /// A shot by touch: the thumb goes down, drags the aim up by `lift`, holds until the scope is up, and lets go.
    /// Gives how far up the range the projectile camera went before the shot closed and the weapon was ready again.
    float ShootByTouch(float lift) {
        const Shooter& shooter = *battle->shootView->shooter;
        const auto camera = engine::FindObject("ShootScene/ProjectileCamera")->GetTransform();
        // Remembered before the touch, so that the end of the shot can be told by the count having
        // gone up by one.
        const int shots = battle->CurPlayer->curArrow;
        const auto ready = [&] { return QV::Util::DragProcessor::IsActivated && !shooter.bulletFlying; };
        EXPECT_TRUE(StepUntil(ready));

        engine::Vec2 thumb{540, 700};
        engine::Input::QueueTouchDown(thumb);
        // Twelve moves of 0.08 s spread the drag over about a second: a lift of 170 goes up some
        // 14 pixels at a time.
        for (int step = 0; step < 12; ++step) {
            thumb.y += lift / 12;
            engine::Input::QueueTouchMove(thumb);
            StepSeconds(0.08f);
        }
        EXPECT_TRUE(StepUntil([&] { return shooter.aimStatus() == Aiming_Status::Aim_End; }));
        // The aim glides on after the thumb.
        StepSeconds(1);
        engine::Input::QueueTouchUp(thumb);

        // The wait's condition also does the measuring, since the camera's place at the end alone
        // would not tell how far it had been.
        float furthest = camera->Position().z;
        EXPECT_TRUE(StepUntil([&] {
            furthest = std::max(furthest, camera->Position().z);
            // A shot that ends the match may never be followed by a ready weapon, so the end of
            // the match closes the wait too.
            return battle->MatchEnded() || (battle->CurPlayer->curArrow == shots + 1 && ready());
        }));
        return furthest;
    }

    static PlayerShootParam Result() { return PlayerProxy::Instance().shootParam(); }

    /// The first shipped level among whose targets are all of these.
    static int LevelWith(std::set<int> targets) {
        // Collects, for each group numbered above 100, just those of its targets that were asked
        // for. A group with 5116, 5118 and others thus matches {5118, 5116}, while one that lacks
        // 5118 does not. The map runs in ascending order, so the lowest number wins.
        std::map<int, std::set<int>> groups;
        for (const auto& member : kestrix::DataService::Instance().targetGroupCfgs()) {
            if (member->GroupID > 100 && targets.contains(member->TargetID))
                groups[member->GroupID].insert(member->TargetID);
        }
        for (const auto& [level, held] : groups) {
            if (held == targets) return level;
        }
        ADD_FAILURE() << "no level holds these targets";
        return 0;
    }

    /// The target of that row among the current round's, or null.
    engine::Ref<TargetObject> RoundTarget(int id) const {
        // Looks in the present round and no other. A test that needs a target after its round is
        // over must keep the reference it got before.
        for (const auto& target : battle->shootView->targetMgr->GetRoundTargets(battle->CurPlayer->curRound)) {
            if (target->m_targetData->ID == id) return target;
        }
        return nullptr;
    }
    /// A shot of the current round that lands on the target, as a projectile would.
    void Hit(TargetObject& target, int damage) const {
        // Goes straight to the target's own handler: the target reacts, but no bullet is spent and
        // no round is finished. A test that needs those calls Shoot afterwards.
        ShootData shot;
        shot.hitDamage = damage;
        shot.round = battle->CurPlayer->curRound;
        ShootResult result;
        result.hitRealPos = target.getWorldPos();
        target.MultiOnCollider(shot, result);
    }

    // Errors taken here count as expected for the whole process, so a test that means to have none
    // has to check Errors() itself.
    support::LogCapture log;
    // Null until Enter has found the running battle.
    ShootMediator* battle = nullptr;
};

TEST_F(PracticeLevel, ScoresARingHitOnTheScoreBarAndShowsItsValue) {
    Enter(102);
    Shoot({7});
    EXPECT_EQ(battle->CurPlayer->curScore, 7);
    EXPECT_EQ(TextOf("Scores/Crown/Score"), "7");
    EXPECT_EQ(TextOf("ShotResult/Common/Score"), "7");
    // The level grants five shots, and one is gone.
    EXPECT_EQ(TextOf("Magazine/Rifle/Count"), "4");
    // A badge belongs to a shot that met several targets.
    const auto badge = engine::FindObject("ShotResult/Common/Badge");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->GetTransform()->LocalScale().x, 0);

    Shoot({-1});
    EXPECT_EQ(battle->CurPlayer->curScore, 7);
    EXPECT_EQ(TextOf("ShotResult/Common/Miss"), "MISS");
    // The scale of 0 is how the badge is hidden: its object is there to be found all the while.
    EXPECT_EQ(badge->GetTransform()->LocalScale().x, 0);
    EXPECT_FALSE(battle->MatchEnded());
}

TEST_F(PracticeLevel, EndsACountLevelWhenItsShotsAreSpentWithTheMedalOfItsScore) {
    Enter(102);
    // Looks through active objects alone, so a ground that is kept but switched off does not count
    // as shown.
    const auto groundShows = [] {
        return std::ranges::any_of(engine::ActiveObjects(),
                                   [](const auto& node) { return node->Name() == "UnPack/Fields/Jungle"; });
    };
    ASSERT_TRUE(groundShows());
    // Three rings of 4 make 12, and two misses use up the rest of the five shots. The check
    // between the fourth and the fifth shows that the last shot ends the level, not the score.
    for (const int ring : {4, 4, 4, -1}) Shoot({ring});
    EXPECT_FALSE(battle->MatchEnded());
    Shoot({-1});

    ASSERT_TRUE(battle->MatchEnded());
    EXPECT_EQ(Result().phase, ShootPhase::Copper);
    EXPECT_EQ(Result().winLose, WinOrLose::Win);
    EXPECT_EQ(Result().score, 12);
    EXPECT_EQ(Result().arrowed, 5);
    // The gold medal begins at 18, so a score of 12 stays at copper.
    EXPECT_EQ(Result().GoldScore, 18);
    EXPECT_TRUE(StepUntil([] { return engine::Scenes::ActiveName() == "Game"; }));
    EXPECT_FALSE(groundShows()) << "the ground is kept for the next battle, out of the menus' sight";
}

TEST_F(PracticeLevel, EndsAtOnceOnTheLastThresholdWithShotsAndTargetsLeft) {
    Enter(105);
    // One shot of 40 is enough to pass the level's last threshold. Three shots are left over and
    // are reported with the result.
    Shoot({40});
    ASSERT_TRUE(battle->MatchEnded());
    EXPECT_EQ(Result().phase, ShootPhase::Gold);
    EXPECT_EQ(Result().residueBullets, 3);
}

TEST_F(PracticeLevel, OffersMoreShotsOnceForAVideoAndCostsStaminaWhenDeclined) {
    Enter(102);
    // Five misses spend what the level grants with no medal earned, which brings the offer instead
    // of the end.
    for (int shot = 0; shot < 5; ++shot) Shoot({-1});
    ASSERT_FALSE(battle->MatchEnded());
    ASSERT_TRUE(Shows("Resurrection/Panel"));
    EXPECT_EQ(TextOf("Resurrection/Panel/Content/Shots"), "+3");

    Press("Resurrection/Panel/Content/More");
    ASSERT_TRUE(StepUntil([] { return !Shows("Resurrection/Panel"); }));
    // `curArrow` counts the shots fired and `initedArrowCnt` those granted, so the difference is
    // what the player still has.
    EXPECT_EQ(battle->CurPlayer->initedArrowCnt - battle->CurPlayer->curArrow, 3);
    EXPECT_EQ(TextOf("Magazine/Rifle/Count"), "3");

    for (int shot = 0; shot < 3; ++shot) Shoot({-1});
    ASSERT_TRUE(Shows("Resurrection/Panel"));
    EXPECT_EQ(TextOf("Resurrection/Panel/Content/Shots"), "+3") << "offered again as at the first failure";
    // Stamina is set to a known value just before the offer is declined, so that its price of 1
    // can be read off as 2.
    PhysicalContrl::physicalVaule = 3;
    Press("Resurrection/Panel/Close");
    ASSERT_TRUE(battle->MatchEnded());
    EXPECT_EQ(PhysicalContrl::physicalVaule, 2);
    EXPECT_EQ(Result().phase, ShootPhase::Fail);
    EXPECT_EQ(Result().winLose, WinOrLose::Lose);
}

TEST_F(PracticeLevel, AWeaponSwappedInShowsItsOwnAmmunition) {
    Enter(102);
    const auto icon = engine::FindObject("Magazine/Rifle/Icon")->GetComponent<engine::Image>();
    // Sprites are compared by identity with the loaded resource, here the rifle's ammunition
    // before the swap.
    ASSERT_EQ(icon->GetSprite(), engine::Resources::Load<engine::Sprite>("Icons/Ammo"));

    bool swapped = false;
    // The swap is a routine that runs over several steps, so its result comes through the
    // callback. `swapped` is taken by reference and has to outlive the routine.
    battle->shootView->StartRoutine(StaticObjectManager::SwapWeapon(30, [&](bool done) { swapped = done; }));
    StepSeconds(1);
    ASSERT_TRUE(swapped);
    EXPECT_EQ(icon->GetSprite(), engine::Resources::Load<engine::Sprite>("Hud/Practice/Arrow"));
    // No shot was fired, and the swap leaves the level's five as they were.
    EXPECT_EQ(TextOf("Magazine/Rifle/Count"), "5");
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

// The rig started with the level's rifle; the crossbow swapped in turns the view at its own rate, and by no more.
TEST_F(PracticeLevel, ADragThroughTheZoomTurnsTheViewByTheGlideOfTheWeaponInHand) {
    Enter(102);
    battle->shootView->StartRoutine(StaticObjectManager::SwapWeapon(30, nullptr));
    StepSeconds(1);
    const Shooter& shooter = *battle->shootView->shooter;
    ASSERT_EQ(shooter.armCtrl->GetObject()->Name(), "Gun30");
    ASSERT_TRUE(StepUntil([&] { return shooter.Status() == Shoot_Status::Idle; }));
    // The turn that a pixel gives is read from the game data, so a new rate there does not break
    // the test.
    const float rate = kestrix::DataService::Instance().gamePredata()->humanrotratio().y();
    const auto yaw = [&] { return shooter.eyeCamera->GetTransform()->Euler().y; };
    const float start = yaw();

    // Each pixel pushes the aim's speed, less while the weapon comes up than once the scope is there, and the speed
    // fades over seconds, with the thumb still or moving.
    float speed = 0, turned = 0, worst = 0;
    engine::Vec2 thumb{540, 700};
    engine::Input::QueueTouchDown(thumb);
    Step();
    // The thumb moves 2 pixels a step for the first 90 steps and rests for the other 90, so the
    // fading is checked on its own as well.
    for (int step = 0; step < 180; ++step) {
        const float pixels = step < 90 ? 2.0f : 0.0f;
        thumb.x += pixels;
        if (pixels > 0) engine::Input::QueueTouchMove(thumb);
        Step();
        // A pixel counts 0.45 until the aim is fully up, and 1 from then on.
        const float gain = shooter.aimStatus() == Aiming_Status::Aim_End ? 1.0f : 0.45f;
        // The order matters: the old speed fades first, then the step's push is added, and the sum
        // turns the view. A speed below 0.0005 is left as it is.
        if (std::abs(speed) >= 0.0005f) speed *= 1 - engine::Time::kStepSeconds / 2.5f;
        speed += pixels * rate * gain * 0.3f;
        turned += speed;
        // The remainder brings the difference into -180 to 180 degrees: a yaw that goes from 359
        // to 2 counts as 3, not as -357. The largest deviation of the whole drag is kept, so an
        // error that evens out by the end still shows.
        worst = std::max(worst, std::abs(std::remainder(yaw() - start, 360.0f) - turned));
    }
    EXPECT_EQ(shooter.aimStatus(), Aiming_Status::Aim_End);
    // Without this lower limit the test would also pass with a view that did not turn at all.
    EXPECT_GT(turned, 3);
    EXPECT_LT(worst, 0.02f) << "turned " << turned << " degrees by the glide";
    engine::Input::QueueTouchUp(thumb);
    Step(2);
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(PracticeLevel, AThumbOnTheWeaponButtonAfterADrawLetGoTooEarlyLeavesTheViewWhereItWas) {
    Enter(102);
    const engine::Ref<engine::Object> button = battle->shootView->btn_weapon->GetObject();
    // Switched on by hand, so that the touch below has a button to land on.
    button->SetActive(true);
    const Shooter& shooter = *battle->shootView->shooter;
    ASSERT_TRUE(StepUntil([&] { return shooter.Status() == Shoot_Status::Idle; }));
    engine::Input::QueueTouchDown({540, 700});
    // Three steps are enough to begin a draw but not to finish it, so letting go now takes the
    // shooter back to idle without a shot.
    Step(3);
    ASSERT_EQ(shooter.Status(), Shoot_Status::Drawing);
    engine::Input::QueueTouchUp({540, 700});
    Step(3);
    ASSERT_EQ(shooter.Status(), Shoot_Status::Idle);

    const auto eye = shooter.eyeCamera->GetTransform();
    const engine::Vec3 before = eye->Euler();
    engine::Vec2 thumb = engine::Interface::ScreenCentre(*button).value();
    engine::Input::QueueTouchDown(thumb);
    Step();
    // Thirty moves carry the thumb 120 pixels across and 60 up, far more than would go unnoticed
    // if the drag reached the aim.
    for (int step = 0; step < 30; ++step) {
        thumb += {4, 2};
        engine::Input::QueueTouchMove(thumb);
        Step();
    }
    EXPECT_EQ(shooter.Status(), Shoot_Status::Idle) << "no draw begins on a button";
    const engine::Vec3 after = eye->Euler();
    // The angles are compared through the remainder, so that a view near 0 degrees that reads as
    // 359.99 does not look like a full turn.
    EXPECT_NEAR(std::remainder(after.x - before.x, 360.0f), 0, 0.001f);
    EXPECT_NEAR(std::remainder(after.y - before.y, 360.0f), 0, 0.001f);
    engine::Input::QueueTouchUp(thumb);
    Step(2);
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(PracticeLevel, AShotgunsClipHoldsNoMoreShellsThanTheLevelHasShotsLeft) {
    Enter(104);
    // The clip is filled with the level's four shots, so none waits beside it, and a shot leaves
    // three.
    EXPECT_EQ(TextOf("Magazine/Shotgun/Count"), "4/0");
    Shoot({-1});
    EXPECT_EQ(TextOf("Magazine/Shotgun/Count"), "3/0");
}

TEST_F(PracticeLevel, WaitsForThePlayerToMeetAPersonBeforeTheFirstShot) {
    Enter(108);
    ASSERT_TRUE(Shows("ObstacleCue/Panel/Forbid"));
    EXPECT_TRUE(Shows("Stage/Bystander"));
    const Shooter& shooter = *battle->shootView->shooter;
    EXPECT_NE(shooter.Status(), Shoot_Status::Idle) << "the shooter may draw behind the cue";

    // The cue holds the shooter until this button is pressed. That is why the tests with a person
    // in the round press it and wait before they do anything else.
    Press("ObstacleCue/Panel/Content/GotIt");
    StepSeconds(3);
    EXPECT_FALSE(engine::FindObject("ObstacleCue"));
    EXPECT_EQ(shooter.Status(), Shoot_Status::Idle);
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(PracticeLevel, TheBeesOfAShotHiveBringDownThePersonOfTheRound) {
    // The level is found by its targets, the hive 5118 and the person 5116, so the test does not
    // depend on the level's number.
    Enter(LevelWith({5118, 5116}));
    Press("ObstacleCue/Panel/Content/GotIt");
    StepSeconds(3);
    const engine::Ref<TargetObject> hive = RoundTarget(5118), person = RoundTarget(5116);
    ASSERT_TRUE(hive && person);

    // Just the hive is hit. The person still lives right after it, so her fall within the wait
    // below has to come from the bees.
    Hit(*hive, 100);
    EXPECT_TRUE(hive->IsDead);
    EXPECT_FALSE(person->IsDead);
    ASSERT_TRUE(StepUntil([&] { return person->IsDead; }, 8));
    // Hit finishes no round, so the battle goes on although both targets are down.
    EXPECT_FALSE(battle->MatchEnded());
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

// Its boards go down with one hit and stand until the next round: a board still standing there would take shots and
// score nothing.
TEST_F(PracticeLevel, ABoardOfARoundThatIsOverNoLongerStandsInTheNext) {
    Enter(101);
    // A round starts when the view hears that the aim has begun and then that it is fully up. Both
    // are reported directly, without moving the shooter.
    const auto startRound = [&] {
        battle->shootView->OnShooterAimStatusChanged(Aiming_Status::Aim_Start);
        battle->shootView->OnShooterAimStatusChanged(Aiming_Status::Aim_End);
        Step();
    };
    startRound();
    // The reference is kept, because RoundTarget no longer finds this board once the next round
    // has begun.
    const auto board = RoundTarget(5101);
    ASSERT_TRUE(board);
    Hit(*board, 100);
    // The hit has felled the board; this shot is what lets the rules close the round.
    Shoot({5});
    ASSERT_TRUE(StepUntil([&] { return battle->CurPlayer->curRound == 1; }));
    startRound();
    EXPECT_TRUE(board->IsDead);
    EXPECT_FALSE(board->m_objShape->ActiveInHierarchy());
    // The new round's own boards must be standing, or hiding every board would pass as well.
    for (const int id : {5150, 5151}) {
        ASSERT_TRUE(RoundTarget(id)) << id;
        EXPECT_TRUE(RoundTarget(id)->m_objShape->ActiveInHierarchy()) << id;
    }
}

TEST_F(PracticeLevel, GreysTheDistanceSignsThatItsFieldDoesNotMark) {
    // The field marks 50 and 70: the nearer sign stands grey.
    Enter(110);
    std::map<int, bool> grey;
    for (const auto& target : battle->shootView->targetMgr->GetRoundTargets(TargetManager::kSignRound)) {
        const auto board = target->m_objShape->GetComponentInChildren<engine::Renderer>();
        ASSERT_TRUE(board);
        // A grey sign is told by a keyword on its material, not by its colour.
        grey[target->m_targetData->ID] = board->SharedMaterial()->IsKeywordEnabled("GRAY_ON");
    }
    // Each distance has two signs, with ids of opposite sign. The map sorts them, so the list runs
    // from -70 to 70.
    EXPECT_THAT(grey,
                testing::ElementsAre(testing::Pair(-70, false), testing::Pair(-50, false), testing::Pair(-30, true),
                                     testing::Pair(30, true), testing::Pair(50, false), testing::Pair(70, false)));
}

TEST_F(PracticeLevel, TheKeyOfAShotPigFliesIntoTheKeyPanel) {
    Enter(104);
    const engine::Ref<TargetObject> pig = RoundTarget(5114);
    ASSERT_TRUE(pig);
    EXPECT_FALSE(Shows("Keys/Slot1/Key"));

    ShootData shot;
    shot.hitDamage = 100;
    ShootResult hit;
    hit.hitRealPos = pig->getWorldPos();
    pig->MultiOnCollider(shot, hit);
    // The battle notes the key within the hit itself, while its picture takes several seconds:
    // after 2.5 s it is still on its way, and 3 s later it lies in the first slot. The empty
    // second slot shows that one key came, not two.
    EXPECT_TRUE(battle->CurPlayer->dropKey);
    StepSeconds(2.5f);
    EXPECT_TRUE(Shows("Key"));
    StepSeconds(3);
    EXPECT_TRUE(Shows("Keys/Slot1/Key"));
    EXPECT_FALSE(Shows("Keys/Slot2/Key"));
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(PracticeLevel, ACrossbowDrawsItsStringHoldsItAndLoosesItByTouch) {
    Enter(102);
    battle->shootView->StartRoutine(StaticObjectManager::SwapWeapon(30, nullptr));
    StepSeconds(1);
    const Shooter& shooter = *battle->shootView->shooter;
    ASSERT_EQ(shooter.armCtrl->GetObject()->Name(), "Gun30");
    // The node's scale along z tells how far the string is drawn, from 0.1 when slack to 1 when
    // full.
    const auto string = shooter.armCtrl->GetTransform()->FindDeep("Bolt");
    ASSERT_TRUE(string);
    const auto drawn = [&] { return string->LocalScale().z; };
    ASSERT_TRUE(StepUntil([&] { return shooter.Status() == Shoot_Status::Idle; }));
    EXPECT_NEAR(drawn(), 0.1f, 0.01f) << "slack at rest";

    const engine::Vec2 thumb{540, 700};
    engine::Input::QueueTouchDown(thumb);
    StepSeconds(1.5f);
    EXPECT_NEAR(drawn(), 1, 0.01f) << "drawn and held";

    engine::Input::QueueTouchUp(thumb);
    // A tenth of a second is enough: the string snaps back at once, long before the shot has been
    // followed to its end.
    StepSeconds(0.1f);
    EXPECT_NEAR(drawn(), 0.1f, 0.01f) << "loosed";
    // The shot is followed to its end, and the crossbow is ready for the next.
    ASSERT_TRUE(StepUntil([&] { return battle->CurPlayer->curArrow == 1 && shooter.Status() == Shoot_Status::Idle; }));
    // The whole gesture costs one of the five shots.
    EXPECT_EQ(TextOf("Magazine/Rifle/Count"), "4");
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(PracticeLevel, ARifleShotByTouchIsFollowedToItsEndOnAMissAndOnAHit) {
    // The first level's first round is one board, 30 up the range and straight ahead.
    Enter(101);
    // Read from the display instead of being fixed here, so the later counts are relative to it.
    const int shots = std::stoi(TextOf("Magazine/Rifle/Count"));
    // Over the top of the board, into the wall behind it.
    EXPECT_GT(ShootByTouch(170), 30);
    EXPECT_EQ(TextOf("ShotResult/Common/Miss"), "MISS");
    EXPECT_EQ(TextOf("Magazine/Rifle/Count"), std::to_string(shots - 1));
    EXPECT_FALSE(battle->MatchEnded());

    // Into the board, which the camera closes in on: the board falls, and with it the round.
    EXPECT_GT(ShootByTouch(0), 10);
    EXPECT_GT(battle->CurPlayer->curScore, 0);
    EXPECT_EQ(TextOf("Scores/Crown/Score"), std::to_string(battle->CurPlayer->curScore));
    // Rounds count from 0. A hit that reaches the last threshold ends the level, and a lesser one
    // opens round 1, so either will do.
    EXPECT_TRUE(battle->MatchEnded() || battle->CurPlayer->curRound == 1);
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(PracticeLevel, TheCancelButtonTakesATouchOnItsPictureButNotOnItsClearCorners) {
    Enter(101);
    const Shooter& shooter = *battle->shootView->shooter;
    ASSERT_TRUE(StepUntil([] { return QV::Util::DragProcessor::IsActivated; }));
    engine::Vec2 thumb{540, 700};
    engine::Input::QueueTouchDown(thumb);
    // Six moves lift the aim by 60 pixels in about half a second, with the thumb kept down, since
    // the cancel button belongs to an aim in progress.
    for (int step = 0; step < 6; ++step) {
        thumb.y += 10;
        engine::Input::QueueTouchMove(thumb);
        StepSeconds(0.08f);
    }
    ASSERT_TRUE(StepUntil([&] { return shooter.Status() == Shoot_Status::Aiming && Shows("Cancel"); }));

    const auto button = engine::FindObject("Cancel");
    const auto canvas = battle->shootView->GetComponent<engine::Canvas>();
    // The bounds are on the screen, the same space as the touches, so points taken from them can
    // go straight into the raycast.
    const engine::Rect bounds =
        engine::ScreenBounds(*button->GetComponent<engine::RectTransform>(), canvas->WorldCamera().Get());
    // The raycast gives everything under the point, and the button may lie anywhere in that list.
    const auto takes = [&](engine::Vec2 point) {
        const auto hits = engine::Interface::Raycast(point);
        return std::ranges::any_of(hits, [&](const engine::InterfaceHit& hit) { return hit.object == button; });
    };
    EXPECT_TRUE(takes(bounds.Center()));
    // These points lie 3 pixels inside the rectangle, so a button that went by its rectangle alone
    // would take them.
    EXPECT_FALSE(takes(bounds.Min() + engine::Vec2{3, 3}));
    EXPECT_FALSE(takes(bounds.Max() - engine::Vec2{3, 3}));
    engine::Input::QueueTouchUp(thumb);
    Step(2);
}

TEST_F(PracticeLevel, AShotgunShotByTouchClosesWithTheViewKeptOnTheField) {
    Enter(104);
    // The projectile camera only looks after the pellets from beside the player.
    EXPECT_LT(ShootByTouch(0), 1);
    EXPECT_EQ(TextOf("Magazine/Shotgun/Count"), "3/0");
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(PracticeLevel, EndsATimedLevelASecondAfterItsTimeWithoutScoring) {
    Enter(106);
    Shoot({10});
    // The ring of 10 hits, yet a timed level adds nothing to the score.
    EXPECT_EQ(battle->CurPlayer->curScore, 0);
    EXPECT_TRUE(Shows("Clock"));
    EXPECT_FALSE(Shows("Scores"));

    StepSeconds(26);
    EXPECT_FALSE(battle->MatchEnded());
    ASSERT_TRUE(StepUntil([&] { return battle->MatchEnded(); }, 6));
    // Gold with a score of 0: the medal of this level does not rest on the score.
    EXPECT_EQ(Result().phase, ShootPhase::Gold);
    EXPECT_EQ(TextOf("Clock/Time"), "00:00");
}

TEST_F(PracticeLevel, FloatsAHitTargetsCurrencyOverItFromThePoolOfItsCurrency) {
    Enter(106);
    const auto targets = battle->shootView->targetMgr->GetRoundTargets(battle->CurPlayer->curRound);
    ASSERT_FALSE(targets.empty());
    kestrix::data::Currency diamonds;
    diamonds.set_type(kestrix::data::Diamond);
    diamonds.set_value(1);
    // A word that has risen away is no longer found here, although its object still exists; the
    // last check gets that same object back.
    const auto shown = [] { return engine::FindComponents<TextItem>(); };

    battle->shootView->FloatCurrency(diamonds, targets.front());
    Step();
    ASSERT_EQ(shown().size(), 1U);
    const engine::Ref<TextItem> word = shown().front();
    EXPECT_EQ(word->GetTransform()->Parent(), engine::FindObject("FloatingWords")->GetTransform());
    // The path is built from the object's own name, so the test need not know what the pool calls
    // its words.
    const std::string row = "FloatingWords/" + word->GetObject()->Name() + "/Mover/Row/";
    EXPECT_EQ(TextOf(row + "Amount"), "1");
    EXPECT_EQ(engine::FindObject(row + "Icon")->GetComponent<engine::Image>()->GetSprite(),
              engine::Resources::Load<engine::Sprite>("Hud/Diamond"));

    ASSERT_TRUE(StepUntil([&] { return shown().empty(); }, 3)) << "the word rises away";
    // Another target this time, so that the word has to be placed anew and not merely shown again.
    battle->shootView->FloatCurrency(diamonds, targets.back());
    Step();
    ASSERT_EQ(shown().size(), 1U);
    EXPECT_EQ(shown().front(), word) << "the diamond word comes back from its pool";
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(PracticeLevel, AComboTipStandsOverTheTargetsThenRisesAndWaitsForTheNextCombo) {
    Enter(104);
    const auto words = engine::FindObject("FloatingWords")->GetComponent<FightFloatingWordContrl>();
    ASSERT_TRUE(words);
    // `true` includes inactive tips, so this counts the tips that exist, while Shows tells whether
    // one is up.
    const auto tips = [&] { return words->GetComponentsInChildren<ComboItem>(true); };
    const engine::Vec3 centre{-2, 0.5f, 21};
    // The words are placed through the camera of the screen's canvas.
    const auto canvas = words->GetComponentInParent<engine::Canvas>();
    ASSERT_TRUE(canvas && canvas->WorldCamera());
    // The tip belongs one unit above the middle of the targets. The viewport point runs from 0 to
    // 1 across the screen.
    const engine::Vec3 over = canvas->WorldCamera()->WorldToViewportPoint(centre + engine::Vec3{0, 1, 0});

    battle->shootView->FloatCombo(centre);
    Step();
    ASSERT_EQ(tips().size(), 1U);
    const engine::Ref<ComboItem> first = tips().front();
    const std::string path = "FloatingWords/" + first->GetObject()->Name();
    EXPECT_TRUE(Shows(path));
    EXPECT_EQ(TextOf(path + "/Tip/Word"), "Combo!");
    const engine::Vec3 held = first->GetTransform()->LocalPosition();
    // The canvas is 1080 by 1920 with its origin in the middle, so a viewport x of 0.75 stands for
    // 1080 * 0.25 = 270.
    EXPECT_NEAR(held.x, 1080 * (over.x - 0.5f), 1);
    EXPECT_NEAR(held.y, 1920 * (over.y - 0.5f), 1);

    // A second combo while the first tip is still up needs a tip of its own.
    StepSeconds(0.5f);
    battle->shootView->FloatCombo(centre);
    Step();
    EXPECT_EQ(tips().size(), 2U);
    StepSeconds(0.6f);
    // By now the first tip has been up for 1.1 s. It moves straight up, so its x has to stay where
    // it was.
    EXPECT_GT(first->GetTransform()->LocalPosition().y, held.y + 20) << "the tip rises away after its clip";
    EXPECT_NEAR(first->GetTransform()->LocalPosition().x, held.x, 1);

    // Waits until both tips are back. Of the two, the next combo takes one, so two still exist and
    // one is free; a third would mean that the free tips are not used again.
    ASSERT_TRUE(StepUntil([&] { return words->FreeComboTips() == 2; }, 3));
    EXPECT_FALSE(Shows(path));
    battle->shootView->FloatCombo(centre);
    Step();
    EXPECT_EQ(tips().size(), 2U) << "a free tip serves the next combo";
    EXPECT_EQ(words->FreeComboTips(), 1U);
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(PracticeLevel, TheEnergyOfACrownComboFlaresClearOfTheComboTip) {
    // The crown's power is written into the level's row before Enter, so that the battle is built
    // with it.
    kestrix::DataService::Instance().levels().At(104).set_crownpower(5);
    Enter(104);
    const engine::Vec3 centre{-2, 0.5f, 21};
    // A combo of 3 is above the crown's energy of 0 and within its power of 5, so an energy item
    // does fly.
    battle->CurPlayer->combo = 3;
    battle->shootView->FloatCombo(centre);
    battle->shootView->FloatEnergon(centre);
    // Both at their fullest, as the energy's clip swells it and the tip's bursts it open.
    StepSeconds(0.3f);
    const auto tip = engine::FindObject("FloatingWords")->GetComponentInChildren<ComboItem>();
    const auto energy = engine::FindObject("FloatingWords")->GetComponentInChildren<EnergonItem>();
    ASSERT_TRUE(tip && energy);
    // Both are measured as they stand on the screen, scaled by their clips. That is what the
    // player sees covered, whatever their sizes in the layout.
    const engine::Rect word = support::ScreenRect(*engine::FindObject(tip->GetObject()->Name() + "/Tip/Word"));
    const engine::Rect bolt = support::ScreenRect(*engine::FindObject(energy->GetObject()->Name() + "/Bolt"));
    EXPECT_FALSE(support::Overlap(word, bolt)) << "the energy hides the word";
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(PracticeLevel, FliesEnergyToTheCrownOnlyForAComboAboveItsEnergyAndWithinItsPower) {
    kestrix::DataService::Instance().levels().At(104).set_crownpower(5);
    Enter(104);
    const auto crown = battle->shootView->ScoreBar()->CrownAccess();
    ASSERT_TRUE(crown);
    // A power of 5 gives slots S0 to S4, so the last of them has to be there.
    EXPECT_TRUE(Shows("Scores/Crown/Access/Energy/Slots/S4"));
    // Two calls bring the energy to 2, the value from which the cases below start.
    crown->OnGetEnergon();
    crown->OnGetEnergon();
    const auto items = [] { return engine::FindObject("FloatingWords")->GetComponentsInChildren<EnergonItem>(true); };

    struct Case {
        int combo;
        bool flies;
        int energyAfter;
    };
    // The slots fill from the last down: an energy item from an energy of 2 lands in slot 2.
    for (const auto& [combo, flies, energyAfter] : {Case{6, false, 2}, Case{3, true, 3}, Case{3, false, 3}}) {
        SCOPED_TRACE(combo);
        battle->CurPlayer->combo = combo;
        const std::size_t before = items().size();
        battle->shootView->FloatEnergon({-2, 0.5f, 21});
        Step();
        // The item is counted as soon as the combo is shown, but the energy is read 1.5 s later,
        // since the crown gains it when the item arrives.
        EXPECT_EQ(items().size(), before + (flies ? 1 : 0));
        StepSeconds(1.5f);
        EXPECT_EQ(crown->EnergyCount(), energyAfter);
    }
    // With five slots filled from the last, energies 1, 2 and 3 light S4, S3 and S2, and S1 stays
    // dark.
    EXPECT_TRUE(Shows("Scores/Crown/Access/Energy/Slots/S2/Lit"));
    EXPECT_FALSE(Shows("Scores/Crown/Access/Energy/Slots/S1/Lit"));
    EXPECT_FALSE(Shows("FloatingWords/Energon")) << "the item is gone into its slot";
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

/// Level 109 has two rounds: a bottle and an apple, then a melon, an oil drum, three glasses and two dummies that run
/// across the range from beyond its edges, the second 3.5 s after the first.
class TargetCounter : public PracticeLevel {
protected:
    // The level is entered here and not in the constructor, because the ASSERT macros return from
    // their function, which a constructor does not allow.
    void SetUp() override {
        Enter(109);
        counter = engine::FindComponent<TargetStateContrlUI>();
        ASSERT_TRUE(counter);
    }

    /// A prepared round starts when the player's first aim is up.
    void StartRound() {
        battle->shootView->OnShooterAimStatusChanged(Aiming_Status::Aim_Start);
        battle->shootView->OnShooterAimStatusChanged(Aiming_Status::Aim_End);
        Step();
    }

    /// A shot that takes every target of the round, and the announcement of the next.
    void ClearRound() {
        const int round = battle->CurPlayer->curRound;
        // The targets go first and the shot follows, since it is the end of a shot that makes the
        // rules look at the round and move on.
        for (const auto& target : Targets().foundRealTarget(round)) target->DestroyTarget();
        Shoot({5});
        // Rounds count from 0 and the announcement from 1, so after round 0 it has to show 2.
        ASSERT_TRUE(StepUntil([&] { return TextOf("Wave/Number") == std::to_string(round + 2); }));
    }

    TargetManager& Targets() const { return *battle->shootView->targetMgr; }
    static std::string Count() { return TextOf("TargetCounter/Bar/Count"); }

    engine::Ref<TargetItemUI> MarkerOf(int targetId) const {
        for (const auto& marker : engine::FindComponents<TargetItemUI>()) {
            // A marker without a target is passed over, and a target without a marker gives null.
            if (marker->targetObj && marker->targetObj->m_targetData->ID == targetId) return marker;
        }
        return nullptr;
    }
    static float SignX(const TargetItemUI& marker) { return marker.signSlider->GetTransform()->LocalPosition().x; }
    // The picture and the number are switched separately; the arrow counts as shown when both are
    // on.
    static bool ArrowShown(const TargetItemUI& marker) {
        return marker.mImage->Enabled() && marker.sequenceTxt->GetObject()->ActiveSelf();
    }

    /// Clears the first round and starts the second, where the two dummies run across: their markers.
    void StartRunnersRound() {
        ClearRound();
        StartRound();
        // Looked up after the start, because that is when the markers of a round are made.
        first = MarkerOf(kFirstRunner);
        second = MarkerOf(kSecondRunner);
        ASSERT_TRUE(first);
        ASSERT_TRUE(second);
    }

    static constexpr int kFirstRunner = 5132, kSecondRunner = 5133;
    engine::Ref<TargetStateContrlUI> counter;
    engine::Ref<TargetItemUI> first, second;
};

TEST_F(TargetCounter, ANewRoundWithNoThumbDownDrawsNothing) {
    StartRound();
    Shooter& shooter = *battle->shootView->shooter;
    bool drew = false;
    // The handler notes a draw even if it is over again before the test looks. It refers to a
    // local variable, so it is removed before the test ends.
    const int watch =
        shooter.OnStatusChanged.Add([&](Shoot_Status status) { drew |= status == Shoot_Status::Drawing; });
    ClearRound();
    StepSeconds(1);
    shooter.OnStatusChanged.Remove(watch);
    EXPECT_FALSE(drew) << "only a thumb still down goes on into the new round";
    EXPECT_EQ(shooter.Status(), Shoot_Status::Idle);
}

TEST_F(TargetCounter, NumbersARoundsTargetsAndCountsEachOffOnceWhenItFalls) {
    EXPECT_EQ(Count(), "2/2");
    EXPECT_TRUE(engine::FindComponents<TargetItemUI>().empty()) << "the markers wait for the round to start";

    StartRound();
    // The start of the round also plays the start cue.
    EXPECT_TRUE(engine::FindObject("TargetCounter/Go")->GetComponent<engine::ClipPlayer>()->IsPlaying("GoAni"));
    const auto targets = Targets().foundRealTarget(0);
    ASSERT_EQ(targets.size(), 2U);
    std::vector<std::string> numbers;
    for (const auto& target : targets) {
        const auto marker = MarkerOf(target->m_targetData->ID);
        ASSERT_TRUE(marker);
        // The markers are numbered in the order in which the manager lists the targets.
        numbers.push_back(marker->sequenceTxt->GetText());
    }
    EXPECT_THAT(numbers, testing::ElementsAre("1", "2"));

    // Both stand in sight from the start, and neither makes an entry: no arrow, and the signs wait at the start.
    Step(2);
    for (const auto& target : targets) {
        const auto marker = MarkerOf(target->m_targetData->ID);
        // `isEnable` is off for a target that needs no pointing out, and the arrow with it, while
        // its sign on the track is still there.
        EXPECT_FALSE(marker->isEnable);
        EXPECT_FALSE(ArrowShown(*marker));
        EXPECT_TRUE(marker->signSlider->ActiveSelf());
        EXPECT_EQ(SignX(*marker), engine::FindObject("Track/Start")->GetTransform()->LocalPosition().x);
    }

    // A wounded target is still to be shot; a fallen one counts once, however often it is reported.
    battle->shootView->OnRealTargetHit(targets[1]);
    EXPECT_EQ(Count(), "2/2");
    targets[0]->DestroyTarget();
    battle->shootView->OnRealTargetHit(targets[0]);
    battle->shootView->OnRealTargetHit(targets[0]);
    EXPECT_EQ(Count(), "1/2");
    EXPECT_FALSE(MarkerOf(targets[0]->m_targetData->ID)->signSlider->ActiveSelf());

    // The next round is announced with its own count, and its start replaces the markers.
    ClearRound();
    const int next = static_cast<int>(Targets().foundRealTarget(1).size());
    // The new round has more targets than the two before. Markers left over from the first round
    // would make the count below too high by their number.
    ASSERT_GE(next, 3);
    EXPECT_EQ(Count(), TargetStateContrlUI::CountText(next, next));
    StartRound();
    EXPECT_EQ(engine::FindComponents<TargetItemUI>().size(), static_cast<std::size_t>(next));
    EXPECT_FALSE(MarkerOf(targets[1]->m_targetData->ID));
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(TargetCounter, PointsAtARunnerFromItsEdgeUntilItIsInSightAndCountsItOffWhenItGetsAway) {
    // A failed ASSERT leaves just the helper it stands in. This wrapper ends the test as well,
    // which would otherwise go on with null markers.
    ASSERT_NO_FATAL_FAILURE(StartRunnersRound());
    const int total = counter->CurrentRoundTargetCount();
    const float startX = SignX(*first);
    EXPECT_FALSE(ArrowShown(*first)) << "before its start delay";
    EXPECT_FALSE(first->signSlider->ActiveSelf());

    // The first comes from the left: the arrow stands at the left edge, pointing left.
    StepSeconds(1);
    ASSERT_TRUE(ArrowShown(*first));
    // Half of the canvas's 1080 lies on either side of its middle, so -540 is the left edge and
    // 540 the right.
    EXPECT_FLOAT_EQ(first->GetTransform()->LocalPosition().x, -540);
    EXPECT_NEAR(first->GetTransform()->LocalEuler().y, 0, 0.01f);
    EXPECT_GT(SignX(*first), startX);
    EXPECT_FALSE(ArrowShown(*second));

    // In sight, it loses its arrow for good; the second comes from the right, its arrow turned round.
    StepSeconds(3.5f);
    EXPECT_FALSE(ArrowShown(*first));
    EXPECT_FALSE(first->isEnable);
    ASSERT_TRUE(ArrowShown(*second));
    EXPECT_FLOAT_EQ(second->GetTransform()->LocalPosition().x, 540);
    EXPECT_NEAR(second->GetTransform()->LocalEuler().y, 180, 0.01f);
    EXPECT_EQ(Count(), TargetStateContrlUI::CountText(total, total));

    // A pause holds the signs, and the runners with them.
    const auto pause = battle->shootView->GetComponent<PauseCtrl>();
    ASSERT_TRUE(pause);
    pause->PauseOrStart(true);
    // Place and sign are compared exactly after two seconds of pause, so even a single step of
    // movement would show.
    const float held = SignX(*second);
    const engine::Vec3 runner = second->targetObj->m_trans->Position();
    StepSeconds(2);
    EXPECT_EQ(SignX(*second), held);
    EXPECT_EQ(second->targetObj->m_trans->Position(), runner);
    pause->PauseOrStart(false);
    StepSeconds(0.5f);
    EXPECT_GT(SignX(*second), held);

    // The first gets away at the far side, 9.5 s after the round's start: its sign arrives, and it counts as gone.
    StepSeconds(5.5f);
    EXPECT_TRUE(first->targetObj->IsDead);
    EXPECT_FALSE(first->signSlider->ActiveSelf());
    EXPECT_EQ(Count(), TargetStateContrlUI::CountText(total - 1, total));
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(TargetCounter, TheRibbonOfANewRoundLeavesTheCountAndTheStartCueInSight) {
    StartRound();
    ClearRound();
    StepSeconds(0.5f);
    ASSERT_TRUE(Shows("Wave/Ribbon"));
    // The start cue comes as soon as the player aims, the ribbon still up; both at rest.
    StartRound();
    // The cue needs a moment to come to rest before its place can be compared with the ribbon's.
    StepSeconds(0.4f);
    const engine::Rect ribbon = support::ScreenRect(*engine::FindObject("Wave/Ribbon"));
    for (const char* other : {"TargetCounter/Bar", "TargetCounter/Go/Label"}) {
        ASSERT_TRUE(Shows(other));
        EXPECT_FALSE(support::Overlap(ribbon, support::ScreenRect(*engine::FindObject(other)))) << other;
    }
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(TargetCounter, ReTimesARunningSignToItsRunnersNewSpeedAndTakesTheArrowsAwayAtTheLevelsEnd) {
    ASSERT_NO_FATAL_FAILURE(StartRunnersRound());
    const int total = counter->CurrentRoundTargetCount();
    StepSeconds(1);
    ASSERT_TRUE(first->isPlaying);

    // Twice as fast, its sign covers what is left of the track in half the time: 4.25 s instead of 8.5 s.
    first->targetObj->animSpeedRatio = 2;
    // Setting the runner's ratio does not touch its sign; the counter has to be told to time it
    // again.
    counter->OnChangeTargetSpeed();
    // The checks at 4 s and at 4.5 s close in on the expected 4.25 s from both sides.
    StepSeconds(4);
    EXPECT_TRUE(first->signSlider->ActiveSelf());
    StepSeconds(0.5f);
    EXPECT_FALSE(first->signSlider->ActiveSelf());
    EXPECT_EQ(Count(), TargetStateContrlUI::CountText(total - 1, total));
    ASSERT_TRUE(ArrowShown(*second));

    // A shot past the last threshold ends the level, and the arrow that still pointed at a runner goes before the
    // settlement panel comes.
    Shoot({100});
    ASSERT_TRUE(battle->MatchEnded());
    // The marker must still exist and be switched off: one that was destroyed would not meet this
    // condition.
    ASSERT_TRUE(StepUntil([&] { return second && !second->GetObject()->ActiveSelf(); }));
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(PracticeLevel, ATouchInTheUpperHalfShowsTheAimingTipWhichBlinksForFourSeconds) {
    Enter(107);
    const auto tips = engine::FindComponent<TouchTipsManager>();
    ASSERT_TRUE(tips);
    // The screen is 1920 high and y runs upwards, so 959 is the last line of the lower half and
    // 960 already belongs to the upper.
    tips->tryShowTips({540, 959, 0});
    Step();
    EXPECT_FALSE(Shows("TouchTips/Tip"));

    // Through the shooter, as a finger that comes down at the screen's middle line.
    battle->shootView->shooter->OnTouchStart({540, 960, 0});
    Step();
    ASSERT_TRUE(Shows("TouchTips/Tip"));
    EXPECT_EQ(TextOf("TouchTips/Tip/Text"), "Touch the lower half of the screen to aim");
    EXPECT_TRUE(tips->IsAnimated());
    // Looks at 3.9 s and again at 4.1 s, on either side of the four seconds.
    StepSeconds(3.9f);
    EXPECT_TRUE(Shows("TouchTips/Tip"));
    StepSeconds(0.2f);
    EXPECT_FALSE(Shows("TouchTips/Tip"));
    EXPECT_FALSE(tips->IsAnimated());
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(PracticeLevel, AnInterruptedTipHidesAfterItsHalfBlinkAndRunsItsQuitWorkEachTime) {
    Enter(107);
    const auto tips = engine::FindComponent<TouchTipsManager>();
    ASSERT_TRUE(tips);
    int quits = 0;
    // Counts the calls, so that a tip that ran its work twice would be noticed as well as one that
    // ran it not at all.
    tips->doQuitWork = [&quits] { ++quits; };

    tips->tryShowTips({540, 1500, 0});
    StepSeconds(0.2f);
    tips->interrupt();
    // The tip came up 0.2 s before the interruption. At 0.55 s it still shows and at 0.65 s it is
    // gone, so its half blink ends in between, and the quit work runs then and not at the
    // interruption.
    StepSeconds(0.35f);
    EXPECT_TRUE(Shows("TouchTips/Tip"));
    EXPECT_EQ(quits, 0);
    StepSeconds(0.1f);
    EXPECT_FALSE(Shows("TouchTips/Tip"));
    EXPECT_EQ(quits, 1);

    // Interrupted for good: a later tip ends after its first half-cycle too.
    tips->tryShowTips({540, 1500, 0});
    // No new call interrupts this tip, yet it is gone after 0.7 s instead of four seconds.
    StepSeconds(0.7f);
    EXPECT_FALSE(Shows("TouchTips/Tip"));
    EXPECT_EQ(quits, 2);
}

/// The pixels within the node's bounds in a screenshot of the present state, row by row.
std::vector<std::uint32_t> PixelsWithin(engine::Runtime& runtime, const std::string& path,
                                        const engine::RectTransform& node, const engine::Camera* camera) {
    runtime.SaveScreenshot(path);
    int width = 0, height = 0, channels = 0;
    // The 3 asks for red, green and blue whatever the file holds. The pointer hands the pixels
    // back to stb_image's own function.
    std::unique_ptr<stbi_uc, void (*)(void*)> rgb(stbi_load(path.c_str(), &width, &height, &channels, 3),
                                                  stbi_image_free);
    EXPECT_TRUE(rgb);
    std::vector<std::uint32_t> pixels;
    if (!rgb) return pixels;
    const engine::Rect bounds = engine::ScreenBounds(node, camera);
    // Leads from the screen's units to the picture's pixels, in case the screenshot has another
    // size.
    const float scale = static_cast<float>(width) / engine::Screen::kWidth;
    // Of a node that reaches past the screen's edge, only what is on the screen.
    const int top = std::min(height, engine::FloorToInt(bounds.Max().y * scale));
    const int right = std::min(width, engine::FloorToInt(bounds.Max().x * scale));
    // The lower limits round up and the upper ones down, so a pixel that the node covers in part
    // is left out.
    for (int y = std::max(0, engine::CeilToInt(bounds.y * scale)); y < top; ++y) {
        for (int x = std::max(0, engine::CeilToInt(bounds.x * scale)); x < right; ++x) {
            // The picture's rows run from the top, while the screen's y runs from the bottom: in a
            // picture 1920 high, y = 0 is row 1919.
            const stbi_uc* pixel = &rgb.get()[((height - 1 - y) * width + x) * 3];
            pixels.push_back(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
        }
    }
    return pixels;
}

TEST_F(PracticeLevel, APauseDuringATimedLevelsStartCountdownLeavesItsClockToTheCountdownsEnd) {
    // Not through Enter, which waits four seconds after the battle appears and would use up the
    // countdown that this test needs.
    ASSERT_TRUE(LevelStart::TargetPractice(106));
    ASSERT_TRUE(StepUntil([] { return ShootMediator::Current() && ShootMediator::Current()->shootView; }));
    ShootView& view = *ShootMediator::Current()->shootView;
    const auto countdown = engine::FindObject("StartCountdown")->GetComponentInChildren<engine::ClipPlayer>();
    ASSERT_TRUE(StepUntil([&] { return countdown->IsPlaying(); }));

    const auto pause = engine::FindComponent<PauseCtrl>();
    // Resuming is the critical moment: it must not start a clock that was not running before the
    // pause.
    pause->PauseOrStart(true);
    StepSeconds(1);
    pause->PauseOrStart(false);
    Step(2);
    EXPECT_FALSE(view.timerEnable) << "the countdown still plays";
    EXPECT_TRUE(StepUntil([&] { return view.timerEnable; }, 6)) << "the countdown's end starts it";
}

class PracticeLevelOnScreen : public PracticeLevel {
protected:
    PracticeLevelOnScreen() : PracticeLevel(/*onScreen=*/true) {}
};

TEST_F(PracticeLevelOnScreen, APersonsStripShowsTheShotsHerShieldStillHoldsOffAndBreaksWithIt) {
    Enter(108);
    Press("ObstacleCue/Panel/Content/GotIt");
    StepSeconds(3);
    const engine::Ref<TargetObject> person = RoundTarget(5116);
    ASSERT_TRUE(person);
    const auto strip = person->m_objShape->GetComponent<RoleHaemalStrandCtrl>()->Strip();
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->GetObject()->ActiveSelf());
    // The first child of a segment is the picture whose fill stands for a shot held off.
    const auto fill = [&](int segment) {
        return strip->GetTransform()
            ->Find("Segment" + std::to_string(segment))
            ->Child(0)
            ->GetComponent<engine::Image>()
            ->FillAmount();
    };

    // A hit of 1 empties the segment with the higher number and leaves the other full. The strip
    // is hidden until the first hit.
    Hit(*person, 1);
    StepSeconds(1);
    EXPECT_TRUE(strip->GetObject()->ActiveSelf());
    EXPECT_EQ(fill(2), 0);
    EXPECT_EQ(fill(1), 1);
    std::filesystem::create_directories("screenshots");
    // The picture is left in the working directory to be looked at; no check compares it.
    runtime->SaveScreenshot("screenshots/practice-person-strip.png");

    // The second hit empties the strip, which then goes, but the person herself still stands.
    Hit(*person, 1);
    StepSeconds(1.5f);
    EXPECT_FALSE(strip->GetObject()->ActiveSelf()) << "her shield is broken: the next shot fells her";
    EXPECT_FALSE(person->IsDead);
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(PracticeLevelOnScreen, TheScopesSideViewShowsTheFieldWhileTheThumbCoversTheCrosshair) {
    Enter(108);
    Press("ObstacleCue/Panel/Content/GotIt");
    StepSeconds(3);
    Shooter& shooter = *battle->shootView->shooter;
    const auto picture = battle->shootView->GetComponent<engine::Canvas>();
    const auto frame = engine::FindObject("SideView");
    ASSERT_TRUE(frame);
    const auto side = frame->GetTransform()->Find("Picture");
    ASSERT_TRUE(side);
    ASSERT_TRUE(picture);
    const auto image = side->Node().GetComponent<engine::RawImage>();
    const auto node = side->Node().GetComponent<engine::RectTransform>();
    const engine::Camera* canvasCamera = picture->WorldCamera().Get();
    ASSERT_TRUE(shooter.scopeCam);
    EXPECT_FALSE(shooter.scopeCam->Enabled());

    // What the aim raises while the thumb hides the crosshair: the frame's place, then how plainly it shows.
    // The scope stands a few metres in front of the eye and a little below its middle, as the held gun's does.
    const auto eye = engine::Camera::Main()->GetTransform();
    const auto scopePoint = engine::Object::Create("Scope");
    scopePoint->GetTransform()->SetPosition(eye->Position() + eye->Forward() * 4 - eye->Up() * 0.5f);
    scopePoint->GetTransform()->SetRotation(eye->Rotation());
    // The place is given before the strength, since the picture is taken from this point as soon
    // as it shows.
    shooter.OnAssistantPos(scopePoint->GetTransform());
    shooter.OnAssistant(1);
    Step(2);
    ASSERT_TRUE(Shows("SideView/Picture"));
    ASSERT_TRUE(image->MainTexture());
    // The frame shows the very texture that the scope's camera draws into, so the camera need run
    // just while the frame is up.
    EXPECT_EQ(image->MainTexture(), shooter.scopeCam->Target());
    EXPECT_EQ(image->MainTexture()->Width(), 240);
    EXPECT_TRUE(shooter.scopeCam->Enabled());
    // Taken while the picture shows. The same rectangle is taken again below without it, so the
    // two lists can be compared pixel by pixel.
    const std::vector<std::uint32_t> shown =
        PixelsWithin(*runtime, dataFolder.Path() + "/side.png", *node, canvasCamera);

    // A negative strength hides the picture and switches its camera off.
    shooter.OnAssistant(-1);
    Step(2);
    EXPECT_FALSE(Shows("SideView/Picture"));
    EXPECT_FALSE(shooter.scopeCam->Enabled());

    // The picture is a picture of the field, not a plain square, and not the field behind it seen through.
    const std::vector<std::uint32_t> field =
        PixelsWithin(*runtime, dataFolder.Path() + "/field.png", *node, canvasCamera);
    ASSERT_EQ(shown.size(), field.size());
    ASSERT_FALSE(shown.empty());
    // A plain square would hold one colour, or a few at its rim.
    EXPECT_GT(std::set(shown.begin(), shown.end()).size(), 8u);
    std::size_t changed = 0;
    // Each comparison adds 0 or 1. If the frame were merely seen through, most pixels would be the
    // same in both pictures.
    for (std::size_t i = 0; i < shown.size(); ++i) changed += shown[i] != field[i];
    EXPECT_GT(changed, shown.size() / 2);
}

}  // namespace

/// The weapon button is offered where the profile holds a second gun of the level's kind; here it is shown outright.
class WeaponPanel : public PracticeLevel {
protected:
    void EnterWithButton(int level) {
        Enter(level);
        battle->shootView->btn_weapon->GetObject()->SetActive(true);
        StepSeconds(0.1f);
    }
    /// A tap on the dimmed battle beside the panel, where the pause button lies under it.
    void TapBeside() { Tap(engine::Interface::ScreenCentre(*engine::FindObject("ShootRootPanel/Pause")).value()); }
    // The button rests at 0 and slides to 150 while the panel is open.
    float ButtonX() const { return battle->shootView->btn_weapon->AnchoredPosition().x; }
    static const engine::Sprite* ButtonPicture() {
        return engine::FindObject("ShootRootPanel/Weapon/Icon")->GetComponent<engine::Image>()->GetSprite().get();
    }
};

TEST_F(WeaponPanel, ShowsARifleLevelsGunAndTheHintHandOnlyOnItsFirstShowing) {
    // The preference records that the hint has been given. Without it this counts as the first
    // showing, which then stores 1.
    engine::Preferences::DeleteKey("SHOP_TIPS");
    EnterWithButton(101);
    EXPECT_EQ(WeaponSystermEnter::weapon_Type, kestrix::data::Riflt);
    EXPECT_EQ(ButtonPicture(), engine::Resources::Load<engine::Sprite>("Hud/Practice/Rifle").get());
    EXPECT_TRUE(Shows("ShootRootPanel/Hand"));
    EXPECT_EQ(engine::Preferences::GetInt("SHOP_TIPS"), 1);
}

TEST_F(WeaponPanel, HoldsATimedLevelOnceItHasOpenedAndLetsItRunAgainFromItsBackground) {
    // Marks the hint as given, so the hand has to stay away.
    engine::Preferences::SetInt("SHOP_TIPS", 1);
    EnterWithButton(106);
    EXPECT_EQ(WeaponSystermEnter::weapon_Type, kestrix::data::Shotgun);
    EXPECT_EQ(ButtonPicture(), engine::Resources::Load<engine::Sprite>("Hud/Practice/Shotgun").get());
    EXPECT_FALSE(Shows("ShootRootPanel/Hand"));
    ShootView& view = *battle->shootView;
    ASSERT_TRUE(StepUntil([&] { return view.timerEnable; })) << "the clock starts after the countdown";
    Press("ShootRootPanel/Weapon");
    ASSERT_TRUE(Shows("WeaponSystermNew"));
    EXPECT_EQ(TextOf("WeaponSystermNew/Card/Title"), "Battle arsenal");

    // A tap while the panel still comes in changes nothing, and the hold still follows.
    TapBeside();
    EXPECT_TRUE(Shows("WeaponSystermNew"));
    // The clock stops once the panel has come in, not at the press, so the check waits until then.
    StepSeconds(0.6f);
    EXPECT_FALSE(view.timerEnable);
    EXPECT_EQ(ButtonX(), 150);
    const float held = view.elapsedTime;
    StepSeconds(2);
    EXPECT_EQ(view.elapsedTime, held);
    EXPECT_FALSE(battle->MatchEnded());

    // This tap closes the panel: the clock runs again at once, while the panel and the button take
    // another moment to move back.
    TapBeside();
    EXPECT_TRUE(view.timerEnable);
    StepSeconds(0.7f);
    EXPECT_FALSE(Shows("WeaponSystermNew"));
    EXPECT_EQ(ButtonX(), 0);
    StepSeconds(1);
    EXPECT_GT(view.elapsedTime, held);
}

namespace {

/// A provider of advertisements whose fake rewarded video loads when the test says, and pays as the test says.
class FakeVideoAds final : public kestrix::AdProvider {
public:
    // The provider claims to be ready but has no banner, no interstitial and no true rewarded
    // video, which leaves the fake rewarded one as its sole offer.
    bool IsSdkInitialized() const override { return true; }
    kestrix::AdState GetBannerState() const override { return kestrix::AdState::Nil; }
    void CreateBanner(std::function<void(const std::string&, float)>) override {}
    void DestoryBanner() override {}
    void SetBannerVisible(bool) override {}
    kestrix::AdState GetInterstitialAdState() const override { return kestrix::AdState::Nil; }
    void LoadInterstitialAd() override {}
    void ShowInterstitialAd(std::function<void()>) override {}
    bool HasLoadedRewardedAd() const override { return false; }
    void LoadRewardedAd() override {}
    void LoadAndShowRewardedAd(RewardCallback, float) override {}
    void CancelRewardedAdLoadAndPlay() override {}
    bool HasLoadedFakeRwdAd() const override { return loaded; }
    void LoadFakeRwdAd() override {}
    // Answers within the call, so a press on the button has its result before the next step. A
    // real video would answer later.
    void LoadAndShowFakeRwdAd(std::function<void(bool)> callback, float) override {
        ++shown;
        callback(pays);
    }
    void CancelFakeRwdAdLoadAndPlay() override {}
    void OnApplicationPause(bool) override {}
    bool IsShowing() const override { return false; }

    // Not loaded at first, so a test decides when the offer may appear; it pays unless told
    // otherwise.
    bool loaded = false, pays = true;
    int shown = 0;
};

/// A level with a provider that has videos for the bonus; the video is loaded only when the test says.
class VideoBonus : public PracticeLevel {
protected:
    // The base has loaded the data by now, and no level has been entered yet, so the battle meets
    // this provider from its start.
    VideoBonus() { kestrix::AdManager::Instance().Init(ads); }

    void Watch() {
        ads->loaded = true;
        // The offer does not follow in the same step: the button gets a little over half a second
        // to appear.
        StepSeconds(0.6f);
        ASSERT_TRUE(Shows("Rewards/Bonus"));
        Press("Rewards/Bonus");
        StepSeconds(1);
        ASSERT_TRUE(Shows("Rewards/Card/Panel"));
    }
    void Take() {
        Press("Card/Panel/Content/Take");
        StepSeconds(1.5f);
        EXPECT_FALSE(Shows("Rewards/Card")) << "the card goes once the bonus is given";
    }
    // Reached through its parent, because the picture is also asked for while the button itself is
    // hidden.
    const engine::Sprite* ButtonPicture() const {
        const auto rewards = engine::FindObject("ShootRootPanel/Rewards")->GetTransform();
        return rewards->Find("Bonus")->GetComponent<engine::Image>()->GetSprite().get();
    }
    static const engine::Sprite* Sprite(const char* path) {
        return engine::Resources::Load<engine::Sprite>(path).get();
    }

    std::shared_ptr<FakeVideoAds> ads = std::make_shared<FakeVideoAds>();
};

TEST_F(VideoBonus, ARifleLevelOffersTwoShotsOnceAndOnlyWhenAVideoIsThere) {
    Enter(102);
    StepSeconds(2);
    EXPECT_FALSE(Shows("Rewards/Bonus")) << "no video, no button";
    Watch();
    EXPECT_EQ(ButtonPicture(), Sprite("Hud/Practice/AdShots"));
    EXPECT_EQ(TextOf("Card/Panel/Content/Shots/Caption"), "+2 shots");
    EXPECT_FALSE(Shows("Rewards/Bonus"));
    // Read with the card open, since the shots are granted when the card is taken and not when the
    // video ends.
    const int shotsBefore = battle->CurPlayer->initedArrowCnt;
    // A second tap while the card closes gives nothing more.
    Press("Card/Panel/Content/Take");
    Take();
    EXPECT_EQ(battle->CurPlayer->initedArrowCnt, shotsBefore + 2);
    // Five shots of the level and two of the bonus.
    EXPECT_EQ(TextOf("Magazine/Rifle/Count"), "7");

    // Offered once a battle, though another video is there.
    StepSeconds(3);
    EXPECT_FALSE(Shows("Rewards/Bonus"));
    EXPECT_EQ(ads->shown, 1);
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(VideoBonus, AVideoThatFailsIsLoggedAndTheButtonStaysForAnotherTry) {
    Enter(104);
    ads->pays = false;
    ads->loaded = true;
    StepSeconds(0.6f);
    EXPECT_EQ(ButtonPicture(), Sprite("Hud/Practice/AdShots")) << "a single round of a shotgun earns shots too";
    {
        // This capture takes the log over from the fixture's for the length of the block, and at
        // its end the log goes back to neither: `log` gets no lines from then on.
        const support::LogCapture failed;
        Press("Rewards/Bonus");
        EXPECT_TRUE(failed.Contains("can not get ad"));
    }
    StepSeconds(1);
    EXPECT_FALSE(Shows("Rewards/Card"));
    EXPECT_TRUE(Shows("Rewards/Bonus"));

    // The same button is pressed again, and this time the video pays, so a failure has not used up
    // the offer.
    ads->pays = true;
    Press("Rewards/Bonus");
    StepSeconds(1);
    EXPECT_TRUE(Shows("Rewards/Card/Panel"));
}

TEST_F(VideoBonus, ATimedLevelOffersItOnlyWhileItsClockRunsAndHoldsTheClockOnTheCard) {
    // The video is there from the start, so its absence cannot be why the button is missing during
    // the countdown.
    ads->loaded = true;
    Enter(106);
    ShootView& view = *battle->shootView;
    EXPECT_FALSE(Shows("Rewards/Bonus")) << "not during the countdown";
    ASSERT_TRUE(StepUntil([&] { return view.timerEnable; }));
    StepSeconds(0.6f);
    EXPECT_EQ(ButtonPicture(), Sprite("Hud/Practice/AdTime"));
    Press("Rewards/Bonus");
    StepSeconds(1);
    const float held = view.elapsedTime;
    StepSeconds(2);
    EXPECT_EQ(view.elapsedTime, held) << "the battle holds on the card";

    const int limit = battle->CurPlayer->initedSecord;
    Take();
    // The bonus moves the limit by 15 s and leaves the elapsed time alone, which then runs on from
    // where the card held it.
    EXPECT_EQ(battle->CurPlayer->initedSecord, limit + 15);
    EXPECT_GT(view.elapsedTime, held);
}

TEST_F(VideoBonus, ARoundOfAShotgunWidensItsSpreadAndChangesItsCrosshair) {
    ads->loaded = true;
    // This level has two rounds, and there the shotgun gets a wider spread instead of more shots.
    Enter(109);
    Watch();
    EXPECT_EQ(ButtonPicture(), Sprite("Hud/Practice/AdSpread"));
    Take();
    EXPECT_EQ(Player::instance().shotgunRangeRatio(), 3);
    const auto crosshair = battle->shootView->shooter->crosshairCtrl;
    for (const auto& renderer : crosshair->list) {
        // The crosshair is made of a ring part and others, told apart by their names, and each
        // kind has a wide picture of its own.
        const bool ring = renderer->GetObject()->Name().find("Ring") != std::string::npos;
        EXPECT_EQ(renderer->GetSprite().get(), Sprite(ring ? "Hud/Crosshair/SpreadWide" : "Hud/Crosshair/DotWide"));
    }
}

TEST_F(VideoBonus, TheEndOfTheLevelTakesTheButtonAwayForGood) {
    ads->loaded = true;
    Enter(105);
    ASSERT_TRUE(Shows("Rewards/Bonus"));
    Shoot({40});
    ASSERT_TRUE(battle->MatchEnded());
    // Gone in the same moment as the match ends. The video is still loaded, so the second look, a
    // second later, shows that the button does not come back.
    EXPECT_FALSE(Shows("Rewards/Bonus"));
    StepSeconds(1);
    EXPECT_FALSE(Shows("Rewards/Bonus"));
}

/// A level entered with the prize that the entry lottery stored for it.
class LotteryPrize : public PracticeLevel {
protected:
    void EnterWith(int level, int prize) {
        // The prize is stored before the level is entered, because the battle looks for it as it
        // starts. Its kind is worked out from its number.
        RewardRandomInfo::SetRewardID(RewardRandomInfo::GetRewardType(prize), level, prize);
        Enter(level);
    }
    // The key is the level's number followed by REWARD, as in 102REWARD; an empty text means that
    // no prize is stored.
    static std::string Stored(int level) { return engine::Preferences::GetString(std::to_string(level) + "REWARD"); }
};

TEST_F(LotteryPrize, ATrialWeaponIsShownAndSwappedInForThisBattleAlone) {
    // Practice weapons are set to be kept here, so an unchanged weapon in the profile comes from
    // this one being on trial.
    Player::keepsPracticeWeapons = true;
    const int inUse = Player::instance().GetWeaponInUse(kestrix::data::Riflt);
    EnterWith(102, 30);
    ASSERT_TRUE(StepUntil([&] { return battle->CurPlayer->weapon()->id() == 30; }));
    EXPECT_EQ(StaticObjectManager::practiceWeaponId, 30);
    EXPECT_EQ(Stored(102), "") << "the prize is used up once it is in hand";
    EXPECT_EQ(TextOf("Magazine/Rifle/Count"), "5");
    EXPECT_EQ(Player::instance().GetWeaponInUse(kestrix::data::Riflt), inUse) << "a trial weapon is never saved";
    StepSeconds(1);
    EXPECT_LT(engine::FindObject("Lottery/Weapon")->GetTransform()->LocalScale().x, 0.01f)
        << "the picture has gone into the weapon button";
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(LotteryPrize, AMultiplierIsShownAndSettlesBesideTheScoreWithoutBeingUsedUp) {
    EnterWith(102, 200);
    const auto badge = engine::FindObject("Lottery/Buff");
    ASSERT_TRUE(badge);
    // The wheel has two sets of pictures, and the flag tells which of them is in use.
    EXPECT_EQ(
        badge->GetComponent<engine::Image>()->GetSprite().get(),
        engine::Resources::Load<engine::Sprite>(UIManager::isOpenBackPack ? "Practice/Times3New" : "Practice/Times3")
            .get())
        << "the wheel's own picture of the prize";
    const engine::Vec3 spot = engine::FindObject("Rewards/BuffSpot")->GetTransform()->Position();
    EXPECT_LT(engine::Distance(badge->GetTransform()->Position(), spot), 1.0f);
    // Unlike a trial weapon, the multiplier stays stored after it has been shown.
    EXPECT_EQ(Stored(102), "200");
    // A prize of this kind leaves the weapon in hand alone.
    EXPECT_EQ(battle->CurPlayer->weapon()->id(), StaticObjectManager::practiceWeaponId);
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

}  // namespace
