/*
 * Checks which touches become drags and how a simulated finger stands in for a real one. The Drag
 * fixture hooks callbacks to an InputManager that write one letter for each event, and Play runs a
 * script of actions, one step each, and returns the letters. The finger and the gate keep their
 * state between calls of Play, so a test can go on where its last script stopped.
 */
#include "engine/platform/input.h"
#include "gameplay/shooting/input_helper.h"
#include "gameplay/shooting/input_manager.h"
#include "support/game/game_test.h"

using namespace engine;
using QV::Util::DragProcessor;
using QV::Util::InputManager;

namespace {

class Drag : public support::GameTest {
protected:
    // The members below are initialised before this body runs, so the callbacks can already use
    // them.
    Drag() {
        input->SetEvent([this](Vec3) { heard += 's'; }, [this](Vec3) { heard += 'd'; },
                        [this](Vec3) {
                            heard += 'e';
                            return QV::Util::MoveEndStatus::None;
                        });
    }

    /// A step for each letter: v presses, ^ lifts, [ closes the gate, ] opens it, f forces a drag. Gives the starts,
    /// drag steps and ends that were raised.
    std::string Play(std::string_view script) {
        for (const char action : script) {
            if (action == 'v') Input::QueueTouchDown({500, 900});
            if (action == '^') Input::QueueTouchUp({500, 900});
            if (action == '[' || action == ']') DragProcessor::IsActivated = action == ']';
            if (action == 'f') input->ForceDragging();
            // The action comes before its step, so a gate closed by a letter already counts in
            // that same step.
            Step();
        }
        // Empties the record, so each call returns just the letters of its own script.
        return std::exchange(heard, "");
    }

    Ref<InputManager> input = Object::Create()->AddComponent<InputManager>();
    std::string heard;
};

TEST_F(Drag, AClosedGateFreezesADragAndHoldsItsEndBack) {
    // The press gives s and the waiting step d. The lift adds a last d and then e, although the
    // finger has never moved.
    EXPECT_EQ(Play("v.^."), "sdde");
    // The finger lifts behind the closed gate, and its end is raised once the gate opens in the
    // next script.
    EXPECT_EQ(Play("v.[.^.."), "sd");
    EXPECT_EQ(Play("]"), "e");
}

TEST_F(Drag, AFingerThatCameDownOnAClosedGateCountsOnlyWhenForced) {
    // Opening the gate later does not start a drag. The finger stays down for the next script,
    // where f starts one.
    EXPECT_EQ(Play("[v].."), "");
    EXPECT_EQ(Play("f^."), "sdde");
}

TEST_F(Drag, AShotgunAimsThroughAClosedGateButIsNotReleased) {
    DragProcessor::allowMoveInShoot = true;
    // Compared with the plain case, start and drag steps come through the closed gate and just the
    // end is kept back.
    EXPECT_EQ(Play("[v.^.."), "sdd");
    EXPECT_EQ(Play("]"), "e");
}

TEST_F(Drag, NothingIsHeardInAReplayOrAfterClearing) {
    DragProcessor::IsWatchMode = true;
    EXPECT_EQ(Play("v.^."), "");

    DragProcessor::IsWatchMode = false;
    input->Clear();
    // The script opens the gate first, so that the silence is due to the clearing and not to a
    // closed gate.
    EXPECT_EQ(Play("]v.^."), "");
}

}  // namespace

namespace {

namespace InputHelper = QV::Util::InputHelper;

TEST_F(Drag, ASimulatedFingerTakesThePlaceOfTheRealOnesUntilTheSimulationEnds) {
    // This real finger stays down throughout; its position must come back at the end.
    Input::QueueTouchDown({100, 100});
    Step();
    InputHelper::SimulateTouch({500, 900});
    EXPECT_TRUE(InputHelper::IsPressed());
    EXPECT_EQ(InputHelper::TouchPos(), (Vec3{500, 900, 0}));
    Step();
    InputHelper::SimulateTouch({530, 880});
    // The move is measured from the last simulated place, and a finger already down no longer
    // counts as newly pressed.
    EXPECT_EQ(InputHelper::TouchDelta(), (Vec2{30, -20}));
    EXPECT_FALSE(InputHelper::IsPressed());
    Step();
    EXPECT_TRUE(InputHelper::IsPress());
    // No new simulated place was given for this step, so the finger is held but has not moved.
    EXPECT_EQ(InputHelper::TouchDelta(), Vec2{});
    InputHelper::SimulateLift();
    // The real finger is still down, but it does not count while the simulation lasts.
    EXPECT_FALSE(InputHelper::IsPress());
    InputHelper::EndSimulation();
    EXPECT_EQ(InputHelper::TouchPos(), (Vec3{100, 100, 0}));
}

}  // namespace
