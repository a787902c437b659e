/*
 * Records a short drag as a match, reads the written file back and checks the touches in it. The
 * recorder must have a match and a round open before the MatchRecording component is added, and
 * the component needs a step before the drag begins. DragProcessor's events then reach the
 * recorder until the component's object is destroyed.
 */
#include <gmock/gmock.h>

#include "data/proto_serializer.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"
#include "gameplay/battle/match_replay.h"
#include "gameplay/shooting/drag_processor.h"
#include "replay/record/watch_match_exporter.h"
#include "support/game/game_test.h"

namespace {

using QV::Protobuf::ProTouch;
using QV::Record::WatchMatchExporter;
using QV::Util::DragProcessor;

struct MatchReplayHooks : support::GameTest {};

TEST_F(MatchReplayHooks, TheTouchesThatReachTheShooterAreRecordedWithEachStepAndTheOneBefore) {
    WatchMatchExporter& recorder = WatchMatchExporter::getInstance();
    recorder.MatchBegin(1, 100, 100, 100, 101);
    recorder.RoundBegin(0, {});
    const auto recording = engine::Object::Create("Shooter")->AddComponent<MatchRecording>();
    Step();

    DragProcessor::OnDragStart({100, 500, 0});
    for (const float x : {110.0f, 130.0f, 160.0f}) {
        Step();
        DragProcessor::OnDragging({x, 500, 0});
    }
    Step();
    DragProcessor::OnDragEnd({160, 500, 0});
    engine::DestroyNow(recording->GetObject());
    // Comes after the recording object is gone, so it must leave no trace; a second touch would
    // break the counts below.
    DragProcessor::OnDragStart({1, 1, 0});

    recorder.MatchEnd();
    // Gives the recorder a few steps after the match ends before the file is read.
    Step(3);
    const auto match = QV::Data::ProtoSerializer::deserialize(*engine::Files::Read(recorder.LastWritten()));
    ASSERT_TRUE(match);
    ASSERT_EQ(match->rec.size(), 3u);
    const auto& touch = dynamic_cast<const ProTouch&>(*match->rec[2]);
    EXPECT_EQ(touch.begin.pos.x, 100);
    ASSERT_EQ(touch.move.v1.size(), 3u);
    EXPECT_EQ(touch.move.v1[2].x, 160);
    // v1 holds the position of a step and v2 the one before it: the moves to 110, 130 and 160 are
    // paired with 100, 110 and 130.
    EXPECT_EQ(touch.move.v2[2].x, 130);
    EXPECT_EQ(touch.move.v2[0].x, 100);
    // Three steps in the loop and one before the end make four steps of 1/60 s.
    EXPECT_NEAR(touch.end.t - touch.begin.t, 4.0f / 60, 1e-4f);
    ASSERT_EQ(match->trec.size(), 1u);
    EXPECT_EQ(match->trec[0]->m.size(), 3u);
}

}  // namespace
