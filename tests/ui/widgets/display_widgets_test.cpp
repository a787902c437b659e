/*
 * Plays input and time against three display widgets: a paged strip, a turntable and a flip book.
 * The strip is called directly and reports through callbacks that the fixture records, the
 * turntable gets queued touches, and the flip book is sampled at fixed times.
 */
#include <gmock/gmock.h>

#include "engine/platform/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "support/game/game_test.h"
#include "ui/widgets/scroll_view_3d_util.h"
#include "ui/widgets/touch_help.h"

namespace {

using engine::Input;
using testing::ElementsAre;

class Carousel : public support::GameTest {
protected:
    Carousel() {
        // The limit is set before the callbacks are added, so whatever it might report stays out
        // of the records.
        strip->SetMaxIndex(3);
        strip->OnPageChange.Add([this](int page) { pages.push_back(page); });
        strip->OnClickToChange.Add([this] { ++announced; });
    }

    // The first delta arrives with the start of the drag and the second during it. The wait lets
    // the strip come to rest before the next swipe.
    void Swipe(float first, float then) {
        const auto moved = [](float x) {
            engine::PointerEvent event;
            event.delta = {x, 0};
            return event;
        };
        strip->OnBeginDrag(moved(first));
        strip->OnDrag(moved(then));
        strip->OnEndDrag(moved(0));
        StepSeconds(0.6f);
    }

    engine::Ref<ScrollView3DUtil> strip =
        SpawnYaml("components: {ScrollView3DUtil: {transContent: ., SingleItemWidth: 2}}")
            ->GetComponent<ScrollView3DUtil>();
    std::vector<int> pages;
    int announced = 0;
};

TEST_F(Carousel, ArrowsStopAtTheEndsAndWaitForAMoveToFinish) {
    strip->SetIndex(3);
    strip->MoveLeft();
    EXPECT_EQ(announced, 0);

    // The three arrow calls come with no time between them, and together they move the strip one
    // page, from 2 to 1. With items 2 wide, page 1 lies at x = -2.
    strip->SetIndex(2);
    strip->MoveRight();
    strip->MoveLeft();
    strip->MoveLeft();
    StepSeconds(1);
    EXPECT_THAT(pages, ElementsAre(2, 1));
    EXPECT_EQ(announced, 2);
    EXPECT_FLOAT_EQ(strip->GetTransform()->LocalPosition().x, -2);
}

TEST_F(Carousel, ASwipeGoesTheWayItBeganIfItIsFastEnough) {
    // Steps of 5 are too slow to turn a page, and the fast swipe to the right finds nothing before
    // the first page.
    Swipe(-5, -5);
    Swipe(30, 30);
    EXPECT_THAT(pages, testing::IsEmpty());
    Swipe(-1, 6);
    Swipe(-30, 0);
    Swipe(-30, 0);
    Swipe(30, 0);
    EXPECT_THAT(pages, ElementsAre(1, 2, 1));
    // Turns made by swiping reach OnPageChange but not OnClickToChange.
    EXPECT_EQ(announced, 0);
}

using Display = support::GameTest;

TEST_F(Display, ATurntableIsSpunByASwipeAndSettlesTurningThatWay) {
    const auto model = SpawnYaml("components: {TouchHelp: {}}");
    // Starting from 180 leaves 180 degrees of room either way before the angle reaches 0 or 360,
    // so the difference keeps its sign.
    const auto degreesInASecond = [&] {
        model->GetTransform()->SetLocalEuler({0, 180, 0});
        StepSeconds(1);
        return model->GetTransform()->LocalEuler().y - 180;
    };
    EXPECT_NEAR(degreesInASecond(), -8, 0.5);

    Input::QueueTouchDown({900, 500});
    // One move of 20 per frame, from 880 down to 220, makes a steady swipe to the left.
    for (float x = 880; x > 200; x -= 20) {
        Step();
        Input::QueueTouchMove({x, 500});
    }
    Input::QueueTouchUp({200, 500});
    EXPECT_GT(degreesInASecond(), 90);
    // The fast spin needs time to die down. What remains is the idle speed of 8 degrees a second,
    // now opposite in sign to the -8 at the start.
    StepSeconds(2);
    EXPECT_NEAR(degreesInASecond(), 8, 1);

    model->GetComponent<TouchHelp>()->canRotate = false;
    EXPECT_NEAR(degreesInASecond(), 0, 0.01);
}

TEST_F(Display, AFlipBookLoopsWithoutItsFirstFrameOrRestsOnItsLast) {
    const std::vector<std::string> icons = {"Coin", "Star", "Bolt", "Ammo", "Gift",
                                            "Home", "Info", "Lock", "Play", "Plus"};
    std::string sprites;
    for (const std::string& icon : icons) sprites += "Icons/" + icon + ",";

    // The digits are indices into the icons. After 9 the looping book goes on with 1, not 0, while
    // the other one stays on 9.
    for (const auto& [loop, expected] : {std::pair{"true", "0123456789123"}, {"false", "0123456789999"}}) {
        const auto book = SpawnYaml(fmt::format(
            "{{rect: {{size: 9}}, components: {{Image: {{}}, SequentialFrameAnimation: {{m_auto: true, m_loop: {}, "
            "m_spriteList: [{}]}}}}}}",
            loop, sprites));
        std::string shown;
        // Starting 0.1 s in and sampling every 0.2 s keeps each reading away from the moment at
        // which the picture changes.
        StepSeconds(0.1f);
        for (int frame = 0; frame < 13; ++frame, StepSeconds(0.2f)) {
            const auto sprite = book->GetComponent<engine::Image>()->GetSprite();
            const auto isShown = [&](const std::string& icon) {
                return engine::Resources::Load<engine::Sprite>("Icons/" + icon) == sprite;
            };
            // A sprite that is not among the icons gives 10, which spoils the string and fails the
            // comparison.
            shown += std::to_string(std::ranges::find_if(icons, isShown) - icons.begin());
        }
        EXPECT_EQ(shown, expected);
    }
}

}  // namespace
