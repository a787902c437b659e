/*
 * Checks the small displays of a running fight: the room strip, the player's life bar, the head
 * shot counter, the monsters' bars and the floating damage numbers. Each test starts in stage 1,
 * triggers a change through an event or a direct call, and reads the result back from scene
 * objects by path or component. Much of it is about timing, so the number of frames or seconds
 * stepped between two checks is part of what is tested.
 */
#include "combat/battle/battle_room_manager.h"
#include "combat/hud/float_damage_text.h"
#include "combat/hud/hp_manager.h"
#include "combat/hud/lifebar_manager.h"
#include "combat/hud/player_hp_bar_ctrl.h"
#include "combat/hud/practice_heamal_strans.h"
#include "data/data_service.h"
#include "data/records/Items.pb.h"
#include "data/records/Skills.pb.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/interface.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/slider.h"
#include "framework/facade/events.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "ui/hud/hud_test.h"

namespace {

using engine::Ref;
using kestrix::data::LifeBarState;
using SkillState = SkillController::SkillState;

class BattleHud : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        EnterStage(1);
    }

    // Takes the first enemy left in round 0; at() throws if there is none, which fails the test at
    // once.
    Ref<TargetObject> Monster() const { return view->targetMgr->GetRemainEnemyList(0).at(0); }
    static float SliderValue(std::string_view path) {
        return engine::FindObject(path)->GetComponent<engine::Slider>()->GetValue();
    }
    /// The share of its full width that a quad of a life bar has.
    static float Share(Ref<HpManager> bar, std::string_view quad) {
        const auto corners =
            bar->GetTransform()->Find(quad)->GetComponent<engine::MeshRenderer>()->GetMesh()->Positions();
        // The left edge stays at minus half the full width while the right edge moves in, so -2 *
        // left is the full width. With corners at -0.5 and 0 the share is 0.5 / 1 = 0.5.
        return (corners[2].x - corners[0].x) / (-2 * corners[0].x);
    }
};

TEST_F(BattleHud, NothingButItsButtonsStopsATouch) {
    // The hit, the buff and the head shot bring up their displays first, so that these too are in
    // the way of the rays.
    Messenger::Broadcast(Events::kHitPlayer, 1, true);
    Messenger::Broadcast(Events::kAddPlayerBuff, 5);
    view->OnHeadShot();
    Step(10);
    // Probes a grid of points 30 apart, starting at a height of 150; what lies below that is not
    // checked.
    for (float y = 150; y < 1920; y += 30) {
        for (float x = 15; x < 1080; x += 30) {
            for (const auto& hit : engine::Interface::Raycast({x, y})) {
                ASSERT_TRUE(hit.object->GetComponent<engine::Button>()) << hit.object->Path();
                ASSERT_NE(hit.object->Name(), "Take");
            }
        }
    }
}

TEST_F(BattleHud, EveryItemHasItsIcon) {
    for (const auto& [id, item] : kestrix::DataService::Instance().itemDatas()) {
        EXPECT_TRUE(engine::Resources::Exists<engine::Sprite>("UI/ItemIconAtlas/" + item->itemicon())) << id;
    }
}

TEST_F(BattleHud, TheStripShowsTheStagesRoomsAndMonsters) {
    const std::size_t rooms = BattleRoomManager::Instance().roomList().size();
    EXPECT_TRUE(Shows(fmt::format("Room{}", rooms)));
    // Looking for one room too many catches a strip with spare entries, which the check before
    // would let pass.
    EXPECT_FALSE(Shows(fmt::format("Room{}", rooms + 1)));
    EXPECT_TRUE(Shows("Room1/Reached"));
    EXPECT_FALSE(Shows("Room2/Reached"));

    const std::size_t monsters = view->targetMgr->FoundCurRoomEnemys(Fighter().maxRoundIndex).size();
    // Both places take the same number: with three monsters the text goes from 3/3 to 2/3 after
    // one death.
    EXPECT_EQ(TextOf("EnemyCount"), fmt::format("{0}/{0}", monsters));
    Monster()->Killed(0, 0, 100000);
    EXPECT_EQ(TextOf("EnemyCount"), fmt::format("{}/{}", monsters - 1, monsters));
}

TEST_F(BattleHud, ThePlayersTrailCatchesUpInAFrozenGame) {
    engine::Time::SetScale(0);
    engine::FindComponent<PlayerHpBarCtrl>()->SetPlayerHp(40);
    // The fill jumps to 0.4 at once while the trail glides down from 1. After 15 frames it is
    // halfway, at (1 + 0.4) / 2 = 0.7, and 16 more bring it home. With the scale at 0, only
    // unscaled time can move it.
    Step(15);
    EXPECT_FLOAT_EQ(SliderValue("LifeBar/Bar/Fill"), 0.4f);
    EXPECT_NEAR(SliderValue("LifeBar/Bar/Trail"), 0.7f, 0.01f);
    Step(16);
    EXPECT_FLOAT_EQ(SliderValue("LifeBar/Bar/Trail"), 0.4f);
}

TEST_F(BattleHud, HeadShotsAreCountedAndShowForFiveSeconds) {
    // Plenty of life keeps the monsters from ending the fight during the six seconds of waiting.
    Fighter().curHp = 100000;
    view->OnHeadShot();
    StepSeconds(1);
    EXPECT_EQ(TextOf("Point/Count"), "x1");
    view->OnHeadShot();
    // The second head shot starts the five seconds anew: the counter still shows 4.8 seconds after
    // it, which is 5.8 after the first, and is gone at 5.1.
    StepSeconds(4.8f);
    EXPECT_EQ(TextOf("Point/Count"), "x2");
    StepSeconds(0.3f);
    EXPECT_FALSE(Shows("Point/Count"));
    EXPECT_EQ(Fighter().headShot, 2);
}

TEST_F(BattleHud, AMonstersBarShowsFromItsFirstHitToItsDeath) {
    Monster()->SetLife(200);
    const auto bar = view->lifeBarManager->CreatLifebar(Monster());
    const auto shown = [bar] { return bar->GetObject()->ActiveSelf(); };
    // A skill that would show the bar at its end has no effect before the first hit.
    bar->OnLaunchSkill(SkillState::End, LifeBarState::ShowEnd);
    EXPECT_FALSE(shown());

    bar->OnAttacked(100);
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(Share(bar, "Life"), 0.5f);
    // The life quad drops to 100 / 200 at once, while the loss quad stays full for a moment and
    // then follows.
    EXPECT_FLOAT_EQ(Share(bar, "Loss"), 1);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Share(bar, "Loss"), 0.5f);

    // HideStart answers to the start of a skill only, so its end leaves the bar as it is.
    bar->OnLaunchSkill(SkillState::End, LifeBarState::HideStart);
    EXPECT_TRUE(shown());
    bar->OnLaunchSkill(SkillState::Start, LifeBarState::HideStart);
    EXPECT_FALSE(shown());

    bar->OnDie();
    bar->OnLaunchSkill(SkillState::End, LifeBarState::ShowEnd);
    EXPECT_FALSE(shown());
}

TEST_F(BattleHud, BarsSurviveAFullLifeOfZero) {
    const auto monster = Monster();
    monster->SetLife(0);
    const auto bar = view->lifeBarManager->CreatLifebar(monster);
    bar->OnAttacked(5);
    // Dividing by a full life of zero could give NaN, which equals nothing and would fail this
    // check.
    EXPECT_EQ(Share(bar, "Life"), 0);
    view->lifeBarManager->CreatEnemyLifebar(monster)->OnMonsterAttacked(5);
    EXPECT_EQ(SliderValue("Sliders/Fill"), 0);
}

TEST_F(BattleHud, EveryDamageNumberGoesBackToItsPool) {
    // A dodge reads "miss" whatever the damage, a critical hit is drawn at 30 instead of 25, and a
    // shot without a target still gets its number.
    const struct {
        int score;
        bool dodged, critical, hasTarget;
        const char* text;
        float size;
    } hits[] = {{0, false, false, true, "42", 25},
                {1, false, true, true, "42", 30},
                {1, true, false, true, "miss", 25},
                {0, false, false, false, "42", 25}};

    Ref<FloatDamageText> first;
    for (const auto& [score, dodged, critical, hasTarget, text, size] : hits) {
        ShootResult hit;
        hit.hitScore = score;
        hit.isDodge = dodged;
        hit.hitDamage = 42;
        ShootData shot;
        shot.isCrit = critical;
        view->lifeBarManager->CreatFloatText(hit, shot, hasTarget ? Monster() : nullptr);

        const auto number = engine::FindComponent<FloatDamageText>();
        if (!first) first = number;
        // Getting the same object each round proves that the number was put back and reused, not
        // created afresh.
        EXPECT_EQ(number, first);
        const auto label = number->GetComponentInChildren<engine::MeshText>();
        EXPECT_EQ(label->GetText(), text);
        EXPECT_EQ(label->FontSize(), size);
        EXPECT_GT(label->GetTransform()->WorldScale().x, 0.25f);
        // The number must be gone before the next round, or the search there could find the old
        // one.
        StepSeconds(0.9f);
        ASSERT_FALSE(engine::FindComponent<FloatDamageText>());
    }
}

}  // namespace
