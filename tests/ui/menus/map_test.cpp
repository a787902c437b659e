/*
 * Checks the campaign map, from the plan of its pages to the panel on the screen. The stage types
 * and the player's progress are set first and the panel is spawned afterwards, since it shows them
 * as they were at its opening. Positions are compared on the screen, so scrolling and layout count
 * as well.
 */
#include <gmock/gmock.h>

#include <map>

#include "combat/shop/chenge_wepoan_panel.h"
#include "data/data_service.h"
#include "data/records/Stages.pb.h"
#include "data/ui_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "gameplay/battle/level_start.h"
#include "support/game/layout.h"
#include "ui/menus/level_item.h"
#include "ui/menus/map_page_item.h"
#include "ui/menus/map_view.h"
#include "ui/menus/menu_test.h"
#include "ui/widgets/fly_icon_anim.h"

namespace {

namespace data = kestrix::data;
using engine::Ref;
using testing::ElementsAre;

TEST(MapPages, TakeTheirKindsInTurnUntilTheStagesRunOut) {
    const std::vector<MapPagePlan> pages = PlanMapPages(PageTemplates(3, std::vector<engine::Vec2>(4)), 25);
    // Each plan begins with the kind of page, the index of its first stage and the number of
    // stages. With 25 stages and four places to a page, six pages take 24 and the seventh holds
    // the one left over, while the kinds run 0, 1, 2 and begin again.
    const std::vector<MapPagePlan> expected{{0, 0, 4, false},  {1, 4, 4, false}, {2, 8, 4, true}, {0, 12, 4, true},
                                            {1, 16, 4, false}, {2, 20, 4, true}, {0, 24, 1, true}};
    EXPECT_EQ(pages, expected);
    // Templates without places could never use up the stages, so the plan is empty.
    EXPECT_TRUE(PlanMapPages(PageTemplates(2), 25).empty());
}

class CampaignMap : public MenuTest {
protected:
    static void SetType(int stage, data::StageDisplayType type) {
        kestrix::DataService::Instance().stageDatas().At(stage).set_stagetype(type);
    }
    static int StageCount() { return kestrix::DataService::Instance().stageDatas().size(); }

    // Progress is set before the panel is spawned, and the old panel is destroyed at once, so that
    // searches by name or type find the new one alone.
    void Open(int stagesPassed) {
        PassStages(stagesPassed);
        engine::DestroyNow(panel);
        panel = Spawn("UnPack/MainMapPanel");
        Step(2);
    }

    static Ref<LevelItem> Cell(int stage) {
        // Returns null when no cell stands for the stage, so callers ask for stages near the part
        // of the map that is open.
        for (const auto& cell : engine::FindComponents<LevelItem>()) {
            if (cell->StageId() == stage) return cell;
        }
        return nullptr;
    }
    static bool CellShows(int stage, std::string_view part) {
        return Cell(stage)->GetTransform()->FindDeep(part)->GetObject()->ActiveInHierarchy();
    }
    static engine::Vec2 OnScreen(Ref<engine::Object> node) { return engine::Interface::ScreenCentre(*node).value(); }

    Ref<engine::Object> panel;
};

TEST_F(CampaignMap, OpensWithTheMarkerOnTheNextStageClearOfTheButtonAndTheCounter) {
    // The loop includes StageCount itself, the state in which each stage is passed. There is then
    // no next stage, so just the marker's height is checked.
    for (int passed = 0; passed <= StageCount(); ++passed) {
        SCOPED_TRACE(passed);
        Open(passed);
        const engine::Vec2 marker = OnScreen(engine::FindObject("Marker"));
        EXPECT_THAT(marker.y, testing::AllOf(testing::Gt(450), testing::Lt(1600)));
        if (passed == StageCount()) continue;
        EXPECT_LT((OnScreen(Cell(passed + 1)->GetObject()) - marker).Length(), 3);
    }
}

TEST_F(CampaignMap, OpensWithNoBossOrFirepowerPictureCutByTheHeader) {
    for (int passed = 0; passed <= StageCount(); ++passed) {
        SCOPED_TRACE(passed);
        Open(passed);
        const engine::Rect map = support::ScreenRect(*engine::FindObject("MainMapPanel/Map"));
        for (const auto& cell : engine::FindComponents<LevelItem>()) {
            for (const char* part : {"Boss", "Firepower"}) {
                const auto picture = cell->GetTransform()->FindDeep(part);
                if (!picture || !picture->GetObject()->ActiveInHierarchy()) continue;
                const engine::Rect rect = support::ScreenRect(*picture->GetObject());
                // Screen y grows upwards here, so y plus height is an upper edge. With the map's
                // edge at 1600, a picture from 1550 to 1650 is cut, while one that starts at 1610
                // lies wholly beyond it and is not counted.
                const bool cut = rect.y < map.y + map.height && rect.y + rect.height > map.y + map.height;
                EXPECT_FALSE(cut) << "stage " << cell->StageId() << "'s " << part;
            }
        }
    }
}

TEST_F(CampaignMap, ACellShowsItsTypeAndWhetherItIsPassed) {
    const struct {
        data::StageDisplayType type;
        std::vector<std::string> parts;
    } stages[] = {{data::CommonStage, {"Number", "Passed"}}, {data::GoldStage, {"Number", "Passed"}},
                  {data::GoldStage, {"Number", "Gold"}},     {data::BossStage, {"Boss"}},
                  {data::UnlimitedFirepower, {"Firepower"}}, {data::CommonStage, {"Number"}}};
    // Stage ids start at 1 and the array at 0. With two stages passed below, the second gold stage
    // shows its gold but the first does not. Boss and firepower stages show their picture in place
    // of the number.
    for (int id = 1; id <= std::ssize(stages); ++id) SetType(id, stages[id - 1].type);
    Open(2);

    for (int id = 1; id <= std::ssize(stages); ++id) {
        std::vector<std::string> shown;
        for (const char* part : {"Number", "Passed", "Gold", "Boss", "Firepower"}) {
            if (CellShows(id, part)) shown.emplace_back(part);
        }
        EXPECT_EQ(shown, stages[id - 1].parts) << "stage " << id;
    }
}

TEST_F(CampaignMap, ATapOnAStageLeavesTheMapAsItIs) {
    Open(3);
    // Stage 4 is the next one to play after three passed, so this is the cell where a tap would be
    // most likely to start something.
    Tap(OnScreen(Cell(4)->GetObject()));
    StepSeconds(1);
    EXPECT_TRUE(Shows("MainMapPanel"));
    EXPECT_FALSE(engine::FindComponent<ChengeWepoanPanel>());
    EXPECT_TRUE(LevelStart::Combat(1)) << "no other start was under way";
}

TEST_F(CampaignMap, TakesItsPicturesInTurnWhenThereAreFewerThanKindsOfPage) {
    // Extends the real panel and replaces just the list of pictures, so everything else behaves as
    // in the game.
    const char* twoPictures = R"(
extends: UnPack/MainMapPanel
children: {Map: {components: {MapView: {BgImages: [Map/Necropolis, Map/Swamp]}}}})";
    std::map<int, std::shared_ptr<engine::Sprite>> pictures;
    // One opening need not have each page active. Opening at the start, the middle and the end
    // gathers more of them, stored under their page index.
    for (const int passed : {0, StageCount() / 2, StageCount()}) {
        PassStages(passed);
        engine::DestroyNow(panel);
        panel = SpawnYaml(twoPictures);
        Step(2);
        for (const auto& page : engine::FindComponents<MapPageItem>()) {
            if (!page->GetObject()->ActiveInHierarchy()) continue;
            const auto picture = page->GetTransform()->FindDeep("Picture")->GetComponent<engine::Image>()->GetSprite();
            ASSERT_TRUE(picture) << "page " << page->DataIndex();
            pictures[page->DataIndex()] = picture;
        }
        EXPECT_TRUE(engine::FindObject("NextPage")->GetComponent<engine::Image>()->GetSprite());
    }
    ASSERT_GE(pictures.size(), 3u);
    // Two pictures alternate, so even pages share the picture of page 0 and odd pages have the
    // other.
    for (const auto& [page, picture] : pictures) EXPECT_EQ(picture == pictures.at(0), page % 2 == 0) << page;
}

TEST_F(CampaignMap, AGoldStagesCoinsReachTheCounterOnlyAfterTheirFlight) {
    SetType(3, data::GoldStage);
    Player::instance().SetCoins(1000, "test");
    // Of the 1000 coins, 300 are still to arrive, so the counter opens at 1000 - 300 = 700.
    UIManager::TempGolds = 300;
    Open(3);
    const auto flight = engine::FindComponent<FlyIconAnim>()->GetTransform();
    // Counted before the flight starts: the child at this index is then the first flying coin, and
    // the same count at the end shows that the coins were cleared away.
    const int nodesAtRest = flight->ChildCount();
    EXPECT_EQ(TextOf("Coins/Amount"), "700");

    StepSeconds(0.4f);
    // The waiting amount is taken when the flight begins, while the counter follows as the coins
    // land.
    EXPECT_EQ(UIManager::TempGolds, 0);
    EXPECT_TRUE(CellShows(3, "Gold"));
    EXPECT_LT((OnScreen(flight->Child(nodesAtRest)->GetObject()) - OnScreen(Cell(3)->GetObject())).Length(), 250);

    EXPECT_TRUE(StepUntil([] { return TextOf("Coins/Amount") == "1000"; }, 3));
    EXPECT_FALSE(CellShows(3, "Gold"));
    EXPECT_EQ(flight->ChildCount(), nodesAtRest);
}

TEST_F(CampaignMap, TheMainPanelsStripStartsTwoStagesBackAndMarksOnlyWhatIsToCome) {
    // The types are set by hand so that the strip does not depend on what the stage table holds.
    for (const int stage : {4, 7}) SetType(stage, data::BossStage);
    for (const int stage : {5, 6, 8}) SetType(stage, data::CommonStage);
    PassStages(5);
    Spawn("UnPack/Dungeon/PracticeMainPanelVertical");
    Step(2);
    ASSERT_TRUE(engine::FindObject("Screen/Progress"));

    // Five passed makes 6 the next stage. The strip starts two before it, so its slots run from 4
    // to 8, and the third is the enlarged current one.
    EXPECT_EQ(TextOf("Slot1/Circle/Number"), "4");
    EXPECT_EQ(TextOf("Slot5/Circle/Number"), "8");
    EXPECT_FLOAT_EQ(engine::FindObject("Slot3/Circle")->GetTransform()->LocalScale().x, 1.1f);
    EXPECT_THAT((std::array{Shows("Slot1/Holder"), Shows("Slot3/Holder"), Shows("Slot4/Holder")}),
                ElementsAre(false, false, true));
}

}  // namespace
