/*
 * Answers the rating prompts and the gift panel by pressing their buttons, then checks the state
 * they leave behind. RatingPrompt covers the combat prompt, two target practice prompts and the
 * built-in texts, and Gift covers the panel that hands out currency or a weapon. Levels, settings
 * and the player live in static or shared objects, so a test sets the values it starts from before
 * it opens a screen.
 */
#include "combat/menus/evaluate_controller.h"
#include "data/profile/player.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/text_layout.h"
#include "framework/global.h"
#include "target_practice/menus/giving_weapons_panel.h"
#include "ui/menus/menu_test.h"
#include "ui/menus/multiple_languages_info.h"

namespace {

class RatingPrompt : public MenuTest {
protected:
    void Answer(std::string_view button) {
        StepSeconds(0.4f);
        Press(button);
    }

    /// The stages at which the combat prompt opens for a player who always answers so.
    std::vector<int> StagesAsked(std::string_view button) {
        // Resetting the shared config lets one test walk the stages twice: without it, the answers
        // of the "Later" run would still count in the "Rate" run.
        SaveManager::Instance().globalConfig.DefaultValue();
        std::vector<int> asked;
        for (int stage = 0; stage <= 60; ++stage) {
            PassStages(stage);
            // DoEvaluate both decides and opens: true means that a prompt now waits for an answer.
            if (!EvaluateController::DoEvaluate()) continue;
            asked.push_back(stage);
            Answer(button);
            EXPECT_FALSE(engine::FindComponent<EvaluateController>());
            // Asking again at the same stage must be refused, so one stage cannot bring up the
            // prompt twice.
            EXPECT_FALSE(EvaluateController::DoEvaluate());
        }
        return asked;
    }
};

TEST_F(RatingPrompt, ReturnsTwiceWhenPutOffAndNeverAfterTheStore) {
    EXPECT_EQ(StagesAsked("Later"), (std::vector{6, 24, 49}));
    EXPECT_EQ(StagesAsked("Rate"), (std::vector{6}));
}

TEST_F(RatingPrompt, OfTargetPracticeMovesOnToItsNextLevel) {
    UIManager::isNewEvaluate = true;
    // "Later" at 7 moves the level to 25, at 100 it ends the asking with -1, and at 30 it leaves
    // the level alone. "Rate" gives -1 straight from 7.
    const struct {
        int before;
        const char* button;
        int after;
    } cases[] = {{7, "Later", 25}, {100, "Later", -1}, {30, "Later", 30}, {7, "Rate", -1}};
    for (const auto& [before, button, after] : cases) {
        Global::SetAssessmentLevel(before);
        const auto prompt = Spawn("UnPack/EvaluationOfPromptNew");
        Answer(button);
        EXPECT_EQ(Global::assessmentLevel(), after) << button << " at " << before;
        // The reference turns false once its object is destroyed, so this checks that the answer
        // closed the prompt.
        EXPECT_FALSE(prompt);
    }
}

TEST_F(RatingPrompt, WithStarsWaitsForAChoiceAndReturnsOnlyAfterFive) {
    const struct {
        const char* star;
        bool offersStore;
        // Both cases start from level 25. Star indices begin at 0, so Stars/4 is the fifth star,
        // which offers the store and moves the level to 50, while Stars/2 gives -1.
        int after;
    } cases[] = {{"Stars/4", true, 50}, {"Stars/2", false, -1}};
    for (const auto& [star, offersStore, after] : cases) {
        Global::SetAssessmentLevel(25);
        const auto prompt = Spawn("UnPack/EvaluationPanel");
        // No star is chosen yet, so this press must not lead on to the feedback.
        Answer("Rate");
        EXPECT_FALSE(Shows("Feedback"));

        Press(star);
        Press("Rate");
        EXPECT_EQ(Shows("Store/Face/Label"), offersStore);
        Tap({540, 1700});
        EXPECT_EQ(Global::assessmentLevel(), after);
        EXPECT_FALSE(prompt);
    }
}

TEST_F(RatingPrompt, HasEveryBuiltInTextInGlyphsThatAreInstalled) {
    using namespace MultipleLanguagesInfo;
    EXPECT_EQ(languageDic().size(), 19u);
    EXPECT_EQ(Find(languageDic(), engine::SystemLanguage::Polish), nullptr);

    for (const auto& [language, row] : languageDic()) {
        const LanguageInfo* like = Find(languageDicNewVersion(), language);
        // An assertion rather than an expectation, because the loop below dereferences the row.
        ASSERT_TRUE(like);
        for (const std::string_view text :
             {row.inviteLanguage, row.toEvaluate, row.laterHints, row.giveHints, row.rateOnStore, row.goStore,
              row.acknowledgments, row.congratulation, row.equip, row.watchingVideo, row.adsPreparing,
              row.watchVideoGetAdvancedWeapons, row.watchingVideoRewards, like->inviteLanguage, like->toEvaluate,
              like->laterHints}) {
            // An empty text has no glyphs to miss, so it would pass the next check unnoticed.
            EXPECT_FALSE(text.empty()) << "beside " << row.inviteLanguage;
            EXPECT_FALSE(engine::LayOutText(text, {}, {900, 300}).HasMissingGlyphs()) << text;
        }
    }
}

class Gift : public MenuTest {
protected:
    // The flag is static and outlives the test, hence the destructor that puts it back to false.
    Gift() { Player::keepsPracticeWeapons = true; }
    ~Gift() override { Player::keepsPracticeWeapons = false; }

    engine::Ref<GivingWeaponsPanel> Open() {
        const auto panel = Spawn("UnPack/GiveGiftsPanel")->GetComponent<GivingWeaponsPanel>();
        Step(1);
        return panel;
    }
};

TEST_F(Gift, OfCurrencyIsNamedAndOfAWeaponSaysSo) {
    const auto currency = Open();
    currency->isWeapon = false;
    currency->OnGiveCurrency();
    Step(1);
    EXPECT_EQ(TextOf("Panel/Name"), "GIFT");
    EXPECT_FALSE(Shows("Panel/Caption"));
    // TextOf and Shows take a path and no panel, so the first panel has to go before the second
    // one opens under the same names.
    engine::DestroyNow(currency->GetObject());

    Open()->OnGiveWeapon(16, true);
    Step(1);
    EXPECT_EQ(TextOf("Panel/Name"), "Nightjar");
    EXPECT_TRUE(Shows("Panel/Caption"));
}

TEST_F(Gift, OfAWeaponOwnsItAndPutsItInUseWithoutTouchingTheCombatGun) {
    Player& player = Player::instance();
    const int combatGun = player.GetWeaponInUseCS();
    // If weapon 16 were in use already, the check after the press would pass even if the panel did
    // nothing.
    ASSERT_NE(player.GetWeaponInUse(kestrix::data::Riflt), 16);
    Open()->OnGiveWeapon(16, true);
    Press("Panel/Take");
    Step(2);
    EXPECT_FALSE(Shows("GiveGiftsPanel"));
    EXPECT_TRUE(player.IsWeaponOwn(16));
    EXPECT_EQ(player.GetWeaponInUse(kestrix::data::Riflt), 16);
    EXPECT_EQ(player.GetWeaponInUseCS(), combatGun);
}

}  // namespace
