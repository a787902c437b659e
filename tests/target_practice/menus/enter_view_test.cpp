/*
 * Opens the older level entry dialog on chosen levels and checks its reward box, its play button
 * and its closing. The box draws a random reward, so a test that needs a certain one seeds the
 * random source just before the draw. The reward is kept in the static Global::awardDic under the
 * level's id, outside the dialog, while a started level reaches the fixture through the callback
 * given to Open.
 */
#include <gmock/gmock.h>

#include "data/data_service.h"
#include "data/profile/physical_contrl.h"
#include "data/records/table_rows.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "framework/global.h"
#include "target_practice/menus/enter_view.h"
#include "ui/menus/menu_spawn.h"
#include "ui/menus/menu_test.h"

namespace {

/// The older entry dialog over the practice map, opened on a level whose play button reports what it starts.
class OlderEntryDialog : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenPracticeMenus();
    }
    // The dictionary is static and outlives the dialog; an entry left here would break a later
    // test that expects it to be empty.
    void TearDown() override { Global::awardDic.clear(); }

    engine::Ref<EnterView> Open(int levelId) {
        const auto dialog = SpawnScreen("UnPack/LevelEntryBox");
        const auto view = dialog->GetComponent<EnterView>();
        view->Open(*kestrix::DataService::Instance().challengeDataCfgs().Find(levelId),
                   [this](const ProChallengeData& level) { started = level.ID; });
        StepSeconds(1.5f);
        return view;
    }
    static std::string TextAt(std::string_view path) {
        const auto node = engine::FindObject(path);
        return node ? node->GetComponent<engine::Text>()->GetText() : "";
    }
    /// A seed whose first draw of the box is `r`.
    static std::uint64_t SeedDrawing(int r) {
        // Tries 1, 2, 3 and so on until one fits. `r` must be a number that Range(1, 4) can
        // return, or the loop does not end.
        std::uint64_t seed = 1;
        while (engine::RandomSource(seed).Range(1, 4) != r) ++seed;
        return seed;
    }

    // Stays 0 until the play callback runs, so 0 means that no level was started.
    int started = 0;
};

TEST_F(OlderEntryDialog, TheBoxGrantsBulletsSecondsOrSpreadByTheLevelAndKeepsThemForTheBattle) {
    struct Case {
        int levelId;
        std::string_view shown, text;
        int kept;
        float spreadRatio;
    };
    const Case cases[] = {
        {101, "Box/Bullets", "X3", 3, 1},       // rifle
        {104, "Box/Spread", "+15%", 15, 2.5f},  // shotgun
        {106, "Box/Seconds", "+15s", 15, 1},    // a timed shotgun level counts its seconds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelId);
        // An entry of another level, which must be gone at the end: the comparison below allows
        // the new entry alone.
        Global::awardDic[1] = 9;
        const auto view = Open(c.levelId);
        // Seeded after the dialog has opened, so that nothing drawn while opening can use up the
        // 3. That draw is worth 3 bullets on the rifle level but 15 percent or 15 seconds on the
        // others.
        engine::Random::Seed(SeedDrawing(3));
        view->SetAwardType();
        EXPECT_TRUE(Shows(c.shown));
        EXPECT_EQ(TextAt(std::string(c.shown) + "/Amount"), c.text);
        EXPECT_EQ(Global::awardDic, (std::map<int, int>{{c.levelId, c.kept}}));
        EXPECT_EQ(Player::instance().shotgunRangeRatio(), c.spreadRatio);
        engine::DestroyNow(view->GetObject());
    }
}

// Ids start at 101, so 105 is the fifth level and 107 the seventh.
TEST_F(OlderEntryDialog, TheBoxIsLockedBeforeTheSeventhLevelAndOpensThereWithoutAVideo) {
    auto view = Open(105);
    EXPECT_TRUE(Shows("LevelEntryBox/Panel/Play"));
    Press("LevelEntryBox/Panel/Open");
    StepSeconds(1);
    EXPECT_TRUE(Global::awardDic.empty());
    EXPECT_TRUE(Shows("Box/Locked"));
    engine::DestroyNow(view->GetObject());

    view = Open(107);
    // Where the box can be opened, Play stays away until that is done. The reward is stored at the
    // press itself, and Play follows within the second after it.
    EXPECT_FALSE(Shows("LevelEntryBox/Panel/Play"));
    EXPECT_FALSE(Shows("Box/Locked"));
    Press("LevelEntryBox/Panel/Open");
    EXPECT_EQ(Global::awardDic.size(), 1);
    StepSeconds(1);
    ASSERT_TRUE(Shows("LevelEntryBox/Panel/Play"));
    PhysicalContrl::physicalVaule = 3;
    Press("LevelEntryBox/Panel/Play");
    EXPECT_EQ(started, 107);
}

TEST_F(OlderEntryDialog, CloseGoesAfterItsClip) {
    Open(109);
    Press("LevelEntryBox/Panel/Close");
    // The dialog does not go at the press but once its closing clip has had time to play.
    StepSeconds(1);
    EXPECT_FALSE(engine::FindComponent<EnterView>());
    EXPECT_EQ(started, 0);
}

}  // namespace
