/*
 * Turns the lottery wheel in the dialog that opens before a practice level, and follows its prize
 * from the draw to the profile. The prize is drawn when the dialog opens, the spin only reveals
 * it, and it is stored when the wheel stops, so a dialog closed earlier leaves no trace. The tests
 * rewrite the realid of one level to choose the wheel's state: 5 is locked, 13 turns freely and 14
 * asks for a video first. That change has to come before the dialog opens. Whether weapons can be
 * won at all depends on the profile flag that the second fixture sets.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "data/data_service.h"
#include "data/profile/physical_contrl.h"
#include "data/records/Levels.pb.h"
#include "data/records/table_rows.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "framework/sound/sound_manager.h"
#include "support/game/layout.h"
#include "target_practice/battle/reward_random_info.h"
#include "target_practice/menus/enter_view_panel.h"
#include "target_practice/rewards/random_draw_manager.h"
#include "ui/menus/menu_test.h"

namespace {

using engine::Ref;

constexpr int kLevel = 101;

/// The practice map of a returning player, whose first level is the one from which the wheel turns.
class LevelLottery : public MenuTest {
protected:
    // The order matters: the map is built from the level's row as the table has it, and only then
    // does realid change, so the new value reaches the dialog alone.
    void SetUp() override {
        MenuTest::SetUp();
        OpenPracticeMenus();
        // The map stands; the dialog now takes its first level for the one from which the wheel turns.
        kestrix::DataService::Instance().levels().At(kLevel).set_realid(13);
    }

    /// The dialog of the first level, whose play button reports the level that it starts.
    Ref<RandomDrawManager> Open() {
        Press("Level101/Level");
        // The press brings up the panel, which is then opened again with a callback of the test's
        // own. The callback notes the level's id, so a test can tell which level was started.
        engine::FindComponent<EnterViewPanel>()->Open(
            *kestrix::DataService::Instance().challengeDataCfgs().Find(kLevel),
            [this](const ProChallengeData& level) { started = level.ID; });
        StepSeconds(1.5f);
        return engine::FindComponent<RandomDrawManager>();
    }

    // The wheel has one sound for turning and another for coming to rest. Both count, so false
    // means that the whole spin has fallen silent.
    static bool Rolling() {
        auto& sound = QV::Sound::SoundManager::Instance();
        return sound.IsPlaying("SE_ROLL") || sound.IsPlaying("SE_ROLL_STOP");
    }

    // Zero stands for no level started yet.
    int started = 0;
};

/// With a profile that keeps each practice weapon, as `--practice` has it.
class LevelLotteryOfWeapons : public LevelLottery {
protected:
    // The flag is set first because the base class already opens the menus.
    void SetUp() override {
        Player::keepsPracticeWeapons = true;
        LevelLottery::SetUp();
    }
};

TEST_F(LevelLotteryOfWeapons, TheWheelShowsThePrizeDrawnAtOpeningAndStoresItWhenItStops) {
    const auto wheel = Open();
    ASSERT_TRUE(wheel);
    // Read before the spin, so that the later checks prove that the wheel stores this very prize
    // and does not draw again.
    const int prize = wheel->Prize();
    EXPECT_EQ(prize, 30) << "the first lottery of a rifle level gives its top weapon";
    EXPECT_NE(wheel->Teaser(), prize);
    // The slots are named from 1, so Slot4 matches icons[3] of the draw, the place that is kept
    // for the prize.
    const auto fourth = engine::FindObject("Wheel/Strip/Slot4")->GetComponent<engine::Image>();
    EXPECT_EQ(fourth->GetSprite(), LotteryPrizeSprite(prize, "Weapon/WeaponDiagram/"));

    Press("Panel/Spin");
    // The two waits lie on either side of the stop. After one second the wheel still sounds and
    // nothing is stored; after six it is silent and the prize is in the profile.
    StepSeconds(1);
    EXPECT_TRUE(Rolling());
    EXPECT_EQ(RewardRandomInfo::GetRewardItemID(kLevel), 0) << "stored only once the wheel stops";
    StepSeconds(5);
    EXPECT_FALSE(Rolling());
    EXPECT_EQ(RewardRandomInfo::GetRewardItemID(kLevel), prize);
    // The count starts at 1, as the test of the closed dialog shows, and one stored prize takes it
    // to 2.
    EXPECT_EQ(RewardRandomInfo::RandomCount(), 2);
    ASSERT_TRUE(Shows("Prize/Enter"));

    PhysicalContrl::physicalVaule = 3;
    Press("Prize/Enter");
    EXPECT_EQ(started, kLevel);
}

// This fixture does not ask the profile to keep practice weapons. Each weapon then counts as
// owned, none is left to win, and the prize and the teaser can only be the buffs 100 and 200.
TEST_F(LevelLottery, WhereEveryWeaponCountsAsOwnedTheWheelGivesABuff) {
    const auto wheel = Open();
    EXPECT_THAT(wheel->Prize(), testing::AnyOf(100, 200));
    EXPECT_THAT(wheel->Teaser(), testing::AnyOf(100, 200));
}

TEST_F(LevelLottery, ADialogClosedMidSpinLeavesNoWheelSoundingAndNoPrize) {
    Open();
    Press("Panel/Spin");
    StepSeconds(1);
    ASSERT_TRUE(Rolling());
    Press("LeveLEnterInfo/Panel/Close");
    StepSeconds(1);
    EXPECT_FALSE(engine::FindComponent<RandomDrawManager>());
    EXPECT_FALSE(Rolling());
    EXPECT_EQ(RewardRandomInfo::GetRewardItemID(kLevel), 0);
    // The count still stands at its start, so a spin that was broken off does not use up the
    // lottery.
    EXPECT_EQ(RewardRandomInfo::RandomCount(), 1);
}

TEST_F(LevelLottery, PastTheFreeTurnAVideoClosedEarlySaysSoInTheDialogsOwnNotice) {
    // One level past the free turn, the spin button asks for a video before the wheel turns.
    // Closing that video early must lead to a notice and no prize.
    kestrix::DataService::Instance().levels().At(kLevel).set_realid(14);
    Open();
    Press("Panel/Spin");
    Step(10);
    Press("AdCard/Close");
    StepSeconds(5.5f);
    EXPECT_EQ(TextOf("LeveLEnterInfo/TipPurchase/Words"), "PLEASE TRY AGAIN LATER");
    EXPECT_EQ(RewardRandomInfo::GetRewardItemID(kLevel), 0);
}

TEST_F(LevelLottery, BelowTheLevelOfTheFreeTurnTheWheelsButtonOnlyShakesTheLock) {
    // Level 5 lies below the free turn at 13. The spin button is in view all the same, and its
    // press has to be answered by the lock alone.
    kestrix::DataService::Instance().levels().At(kLevel).set_realid(5);
    Open();
    ASSERT_TRUE(Shows("Wheel/Locked"));
    ASSERT_TRUE(Shows("Panel/Spin"));
    const auto wheel = engine::FindObject("LeveLEnterInfo/Panel/Wheel")->GetComponent<engine::ClipPlayer>();
    // Checked before the press, so that the clip found playing afterwards can only come from it.
    ASSERT_FALSE(wheel->IsPlaying("RandomLevelUnlock"));
    Press("Panel/Spin");
    Step(5);
    EXPECT_TRUE(wheel->IsPlaying("RandomLevelUnlock"));
    EXPECT_FALSE(Rolling());
    EXPECT_FALSE(engine::FindObject("AdCard")) << "no video is asked for";
    // Six seconds are enough for a free spin to stop and store its prize, as the first test shows,
    // so a spin started by mistake would be noticed here.
    StepSeconds(6);
    EXPECT_EQ(RewardRandomInfo::GetRewardItemID(kLevel), 0);
    EXPECT_TRUE(Shows("Panel/Play"));
}

TEST_F(LevelLottery, ALevelWithAPrizeShowsItInPlaceOfTheWheel) {
    // The prize is stored before the dialog opens, since the opening decides between the wheel and
    // the prize already won.
    RewardRandomInfo::SetRewardID(LotteryResults::RewardBuff, kLevel, 200);
    Open();
    EXPECT_FALSE(Shows("Wheel/Strip"));
    EXPECT_FALSE(Shows("Wheel/Locked")) << "the level of the free turn no longer says that the wheel is locked";
    EXPECT_TRUE(Shows("Wheel/Won/Buff"));
    EXPECT_FALSE(Shows("Wheel/Won/Picture"));
    const auto badge = engine::FindObject("Wheel/Won/Buff")->GetComponent<engine::Image>();
    EXPECT_EQ(badge->GetSprite(), LotteryPrizeSprite(200, ""));
}

/// Where the active node whose path ends so lies on the virtual screen.
engine::Rect OnScreen(std::string_view path) {
    return support::ScreenRect(*engine::FindObject(path));
}

TEST_F(LevelLottery, TheWheelsPrizesReadAtASizeAndLieClearOfEachOtherAndOfTheButtons) {
    // The free turn points at the spin button; later levels say that a video spins the wheel.
    for (const auto& [place, beside] : {std::pair{13, "Wheel/Hand"}, {14, "Wheel/Cue/Words"}}) {
        SCOPED_TRACE(place);
        kestrix::DataService::Instance().levels().At(kLevel).set_realid(place);
        Open();
        ASSERT_TRUE(Shows("Panel/Spin"));
        ASSERT_TRUE(Shows(beside));
        const engine::Rect panel = OnScreen("LeveLEnterInfo/Panel"), strip = OnScreen("Wheel/Strip");
        // The hand or the cue joins the list first and the seven slots follow, so the last loop
        // holds all eight to the same bounds.
        std::vector<std::string> parts = {beside};
        for (int slot = 1; slot <= 7; ++slot) {
            const std::string path = fmt::format("Wheel/Strip/Slot{}", slot);
            const engine::Rect prize = OnScreen(path);
            // A weapon's picture is twice as wide as it is high: at 540 x 960 this is 90 x 45 pixels.
            EXPECT_GE(prize.width, 180) << path;
            EXPECT_GE(prize.height, 90) << path;
            EXPECT_TRUE(support::Within(prize, strip)) << path;
            // Comparing a slot only with those before it covers each pair once: slot 3 is held
            // against 1 and 2, and slot 4 against 1, 2 and 3.
            for (int other = 1; other < slot; ++other)
                EXPECT_FALSE(support::Overlap(prize, OnScreen(fmt::format("Wheel/Strip/Slot{}", other)))) << path;
            parts.push_back(path);
        }
        for (const std::string& part : parts) {
            EXPECT_TRUE(support::Within(OnScreen(part), panel)) << part;
            for (const char* button : {"Panel/Spin", "Panel/Play"}) {
                // A button out of view has no place on the screen that a prize could cover.
                if (!Shows(button)) continue;
                EXPECT_FALSE(support::Overlap(OnScreen(part), OnScreen(button))) << part << " under " << button;
            }
        }
        // The first dialog is removed at once, because the second round finds its nodes by the
        // same path endings and could otherwise measure the old ones.
        engine::DestroyNow(engine::FindObject("LeveLEnterInfo"));
        Step(2);
    }
}

}  // namespace
