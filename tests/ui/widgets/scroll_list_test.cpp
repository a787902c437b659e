/*
 * Tests scrolling lists built from YAML: a grid that reuses its cells, a view that turns page by
 * page, and the cue for content below the viewport. A ScrollList test calls Make, then Bind, and
 * reads back which items the cells hold and where they stand. Make must come first, since it sets
 * the reference that the other helpers use.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <numeric>

#include "engine/ui/scroll_view.h"
#include "support/game/game_test.h"
#include "ui/widgets/page_view.h"
#include "ui/widgets/scrollable_cell.h"

namespace {

using engine::Ref;
using engine::Vec2;
using testing::ElementsAre;

std::vector<int> Range(int first, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

/// A list of 500 by 500 in the middle of the screen, whose items are numbers.
class ScrollList : public support::GameTest {
protected:
    void Make(std::string_view kind, std::string_view fields, bool horizontal, std::string_view cellSize) {
        // Doubled braces come out as single ones, and the numbered fields are filled in below.
        // Cell sits beside List and not inside it, so the helpers that search the list do not
        // count the prefab.
        constexpr std::string_view kTemplate = R"(
extends: Kit/Screen
children:
  Cell: {{active: false, rect: {{size: {3}, pivot: [0, 1]}}, components: {{ScrollableCell: {{}}}}}}
  List:
    rect: {{size: [500, 500]}}
    components:
      Image: {{}}
      ScrollView: {{content: Content, horizontal: {2}, vertical: {4}, inertia: false}}
      {0}: {{cellPrefab: Cell, mapCell: Cell, canvasRec: .., {1}}}
    children:
      Content: {{rect: {{anchor: top-left, pivot: [0, 1], size: [500, 500]}}}})";
        list = SpawnYaml(fmt::format(kTemplate, kind, fields, horizontal, cellSize, !horizontal))
                   ->GetComponentInChildren<ScrollableAreaController>();
        list->Init();
    }

    void Bind(const std::vector<int>& items) {
        // The items are wrapped as int, the exact type that ShownItems must ask for, as any_cast
        // throws on another.
        list->InitializeWithData(std::vector<std::any>(items.begin(), items.end()));
        Step();
    }

    // Passing true takes in the inactive cells too, so this counts what has been created, while
    // ShownItems looks at what is active.
    std::vector<Ref<ScrollableCell>> Cells() const { return list->GetComponentsInChildren<ScrollableCell>(true); }

    std::vector<int> ShownItems() const {
        std::vector<int> items;
        for (const auto& cell : list->GetComponentsInChildren<ScrollableCell>()) {
            items.push_back(std::any_cast<int>(cell->DataObject()));
        }
        // Reused cells stand in no particular order among the children.
        std::ranges::sort(items);
        return items;
    }

    Vec2 PlaceOf(int index) const {
        for (const auto& cell : Cells()) {
            if (cell->DataIndex() == index) return cell->GetTransform()->LocalPosition().XY();
        }
        throw std::out_of_range("no cell has that item");
    }

    void ScrollTo(float y) {
        list->setContentAnchoredPosition({0, y});
        Step();
    }

    Ref<ScrollableAreaController> list;
};

TEST_F(ScrollList, ReusesItsCellsFromOneEndToTheOther) {
    Make("ScrollableAreaController", "NUMBER_OF_COLUMNS: 2", false, "[250, 100]");
    // Two columns make 100 rows, the last with one item. The viewport holds five rows of 100 and
    // one more is kept, which makes 12 cells.
    Bind(Range(0, 199));
    EXPECT_EQ(ShownItems(), Range(0, 12));

    // At the very end the six rows are 94 to 99, items 188 to 198, and the last row is one short.
    // Item 197 is in row 98, second column, so at (250, -9800).
    ScrollTo(9500);
    EXPECT_EQ(ShownItems(), Range(188, 11));
    EXPECT_EQ(PlaceOf(197), (Vec2{250, -9800}));

    // 350 down, row 3 is the first in sight, so items 6 to 17 are shown, still by the same 12
    // cells.
    ScrollTo(350);
    EXPECT_EQ(ShownItems(), Range(6, 12));
    EXPECT_EQ(PlaceOf(6), (Vec2{0, -300}));
    EXPECT_EQ(Cells().size(), 12u);

    ScrollTo(0);
    // Binding fewer items must hide the cells left over from the longer list.
    Bind(Range(70, 3));
    EXPECT_THAT(ShownItems(), ElementsAre(70, 71, 72));
    Bind({});
    EXPECT_THAT(ShownItems(), ElementsAre());
}

TEST_F(ScrollList, FitsAsManyColumnsAsThereIsRoomForAndAtLeastOne) {
    const struct {
        const char* cellSize;
        Vec2 first, second;
    } cases[] = {{"[110, 100]", {7.5f, 0}, {132.5f, 0}}, {"[600, 100]", {-50, 0}, {-50, -100}}};
    for (const auto& [cellSize, first, second] : cases) {
        Make("ScrollableAreaController", "adapationType: ModifyColumns", false, cellSize);
        Bind(Range(0, 50));
        EXPECT_EQ(PlaceOf(0), first) << cellSize;
        EXPECT_EQ(PlaceOf(1), second) << cellSize;
    }
}

TEST_F(ScrollList, APageViewTurnsOnALongEnoughDragAndKnowsOnlyItsLatestPages) {
    Make("PageView", "sensitivity: 0.8", true, "[500, 500]");
    const auto pages = list->GetComponent<PageView>();
    std::vector<int> turns;
    pages->OnPageChanged = [&](int page) { turns.push_back(page); };
    const auto drag = [&](float by) {
        // The events are empty, so the length of the drag comes from moving the content between
        // them. The wait afterwards lets the page glide into place.
        pages->OnBeginDrag({});
        list->setContentAnchoredPosition(list->getContentAnchoredPosition() + Vec2{by, 0});
        pages->OnEndDrag({});
        StepSeconds(0.3f);
        return list->getContentAnchoredPosition().x;
    };

    Bind(Range(0, 3));
    // Binding again replaces the three pages, and only with five can the long drag below stop at
    // -2000, page 4.
    Bind(Range(0, 5));
    // There is no page before the first, so the content returns to 0. Of the drags to the left,
    // 125 turns the page and 40 springs back.
    EXPECT_NEAR(drag(125), 0, 0.1f);
    EXPECT_NEAR(drag(-125), -500, 0.1f);
    EXPECT_NEAR(drag(-40), -500, 0.1f);
    EXPECT_NEAR(drag(-1500), -2000, 0.1f);
    // Pages run from 0 to 4, so asking for 5 turns nothing and leaves no entry in turns.
    pages->PageTo(5);
    pages->SetPage(2);
    // Read without a step in between: SetPage moves the content at once.
    EXPECT_NEAR(list->getContentAnchoredPosition().x, -1000, 0.1f);
    EXPECT_THAT(turns, ElementsAre(1, 4, 2));
    EXPECT_EQ(Cells().size(), 2u);
}

}  // namespace

namespace {

/// A viewport of 500 over content of some height, and the cue that says whether more lies below.
class ScrollCueOfAList : public support::GameTest {
protected:
    void Make(int contentHeight) {
        // ScrollCue sits on More and switches its child Cue, so hiding the cue leaves the
        // component itself active to show it again.
        constexpr std::string_view kTemplate = R"(
extends: Kit/Screen
children:
  List:
    rect: {{size: [500, 500]}}
    components:
      Image: {{}}
      Mask: {{}}
      ScrollView: {{content: Content, horizontal: false, inertia: false}}
    children:
      Content: {{rect: {{anchor: top-stretch, pivot: [0.5, 1], size: [0, {0}]}}}}
  More:
    components: {{ScrollCue: {{list: List, cue: Cue}}}}
    children:
      Cue: {{}})";
        screen = SpawnYaml(fmt::format(kTemplate, contentHeight));
        Step();
    }
    bool CueShows() const { return screen->GetTransform()->FindDeep("Cue")->GetObject()->ActiveSelf(); }
    Ref<engine::ScrollView> List() const { return screen->GetComponentInChildren<engine::ScrollView>(); }

    Ref<engine::Object> screen;
};

TEST_F(ScrollCueOfAList, ShowsWhileMoreLiesBelowAndGoesAtTheEnd) {
    Make(1200);
    EXPECT_TRUE(CueShows());
    // Position 1 is the top and 0 the bottom. With 1200 in a viewport of 500 there are 700 to
    // scroll, so 350 still lie below at 0.5.
    List()->SetVerticalPosition(0.5f);
    Step();
    EXPECT_TRUE(CueShows()) << "halfway down";
    List()->SetVerticalPosition(0);
    Step();
    EXPECT_FALSE(CueShows()) << "the last row is in sight";
    List()->SetVerticalPosition(1);
    Step();
    EXPECT_TRUE(CueShows()) << "scrolled back up";
}

TEST_F(ScrollCueOfAList, StaysAwayFromAListThatFitsItsViewport) {
    // 480 is less than the 500 of the viewport, so nothing lies below even at the top.
    Make(480);
    EXPECT_FALSE(CueShows());
}

}  // namespace
