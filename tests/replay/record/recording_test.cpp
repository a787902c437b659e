/*
 * Plays matches into WatchMatchExporter call by call and reads back the file it writes, then
 * checks the frame rate, the upload text and the times in record names. The exporter keeps the
 * open match, round and touch between calls, so the order of the calls decides what is recorded.
 * MatchEnd hands the writing to a background worker, which is why Finish steps the engine before
 * it reads the file.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <future>

#include "data/proto_serializer.h"
#include "engine/core/background_work.h"
#include "engine/platform/files.h"
#include "framework/async_task.h"
#include "replay/format/record_data.h"
#include "replay/record/record_names.h"
#include "replay/record/shoot_fps.h"
#include "replay/record/upload_to_server.h"
#include "replay/record/watch_match_exporter.h"
#include "support/game/game_test.h"

namespace QV::Record {
namespace {

using Protobuf::ProBtnEnum;
using Protobuf::ProMatch;
using Protobuf::ProMatchBegin;
using Protobuf::ProRoundBegin;
using Protobuf::ProTouch;

struct Recording : support::GameTest {
    WatchMatchExporter& recorder = WatchMatchExporter::getInstance();

    /// Ends the match and reads back what was written.
    std::shared_ptr<ProMatch> Finish() {
        recorder.MatchEnd();
        Step(3);
        const auto bytes = engine::Files::Read(recorder.LastWritten());
        if (!bytes) return nullptr;
        return Data::ProtoSerializer::deserialize(*bytes);
    }

    // A wrong index or a wrong kind of entry throws, by at() or by the cast to a reference, so the
    // test fails instead of reading the wrong object.
    template <class T>
    static const T& Entry(const ProMatch& match, std::size_t index) {
        return dynamic_cast<const T&>(*match.rec.at(index));
    }
};

TEST_F(Recording, AMatchIsWrittenIntoTheRecordFolderWithEveryStepOfEachTouch) {
    recorder.MatchBegin(1, 100, 101, 102, 12);
    recorder.RoundBegin(0, {0.5f, -1, 7});
    // Six steps of 1/60 second put the beginning of the touch at 0.1 s; the 45 steps of the loop
    // bring its end to 51/60 = 0.85 s.
    Step(6);
    recorder.TouchBegin({300, 400, 0}, false);
    for (int i = 0; i < 45; ++i) {
        // Aim moves stop after 25 steps while screen moves go on, so the touch holds 25 pairs and
        // its track 45 points.
        if (i < 25) recorder.TouchMove({300.0f + i, 400}, {299.0f + i, 400});
        recorder.ScreenMove({300.0f + i, 400, 0});
        Step();
    }
    recorder.TouchEnd({325, 400, 0});
    // The value given here is written into the entry that RoundBegin made, as s.
    recorder.RoundEnd(9);
    recorder.BtnRecord(ProBtnEnum::BTN_PAUSE);

    const auto match = Finish();
    ASSERT_TRUE(match);
    EXPECT_THAT(recorder.LastWritten(), testing::MatchesRegex(".*/Rec/[0-9]+#12\\.so"));
    ASSERT_EQ(match->rec.size(), 3u);
    const auto& begin = Entry<ProMatchBegin>(*match, 0);
    EXPECT_EQ(std::tuple(begin.aid, begin.bid, begin.cid, begin.arid, begin.fid), std::tuple(1, 100, 101, 102, 12));
    const auto& round = Entry<ProRoundBegin>(*match, 1);
    EXPECT_EQ(std::tuple(round.r, round.w.x, round.w.y, round.s), std::tuple(0, 0.5f, -1.0f, 9));

    const auto& touch = Entry<ProTouch>(*match, 2);
    EXPECT_NEAR(touch.begin.t, 0.1f, 1e-4f);
    EXPECT_NEAR(touch.end.t, 0.85f, 1e-4f);
    EXPECT_EQ(touch.end.pos.x, 325);
    EXPECT_EQ(touch.move.frameInv, 10);
    ASSERT_EQ(touch.move.v1.size(), 25u);
    ASSERT_EQ(touch.move.v2.size(), 25u);
    EXPECT_EQ(touch.move.v1[24].x, 324);
    EXPECT_EQ(touch.move.v2[24].x, 323);

    ASSERT_EQ(match->trec.size(), 1u);
    EXPECT_EQ(match->trec[0]->t, touch.begin.t);
    EXPECT_EQ(match->trec[0]->m.size(), 45u);
    ASSERT_EQ(match->brec.size(), 1u);
    EXPECT_EQ(match->brec[0]->b, ProBtnEnum::BTN_PAUSE);
}

TEST_F(Recording, TouchesOutOfOrderAndTouchesCutByARoundAreLeftOut) {
    recorder.MatchBegin(1, 100, 100, 100, 3);
    // Neither a round nor a touch is open yet, so this call and the next leave nothing behind.
    recorder.RoundEnd(5);
    recorder.TouchEnd({1, 1, 0});
    // The number is kept in 16 bits: 40000 becomes 40000 - 65536 = -25536.
    recorder.RoundBegin(40000, {});
    recorder.TouchBegin({10, 10, 0}, true);
    // A touch is already open, so this beginning is ignored and the next end closes the touch at x
    // = 10.
    recorder.TouchBegin({20, 20, 0}, false);
    recorder.TouchEnd({11, 11, 0});
    recorder.TouchBegin({30, 30, 0}, false);
    // The new round cuts off the touch at x = 30: it leaves neither an entry nor a track, and its
    // end is ignored too.
    recorder.RoundBegin(2, {});
    recorder.TouchEnd({31, 31, 0});
    recorder.RoundEnd(40001);
    // A second end of the same round replaces the first value; in 16 bits 70000 is 4464.
    recorder.RoundEnd(70000);

    const auto match = Finish();
    ASSERT_TRUE(match);
    ASSERT_EQ(match->rec.size(), 4u);
    EXPECT_EQ(Entry<ProRoundBegin>(*match, 1).r, static_cast<std::int16_t>(40000));
    const auto& touch = Entry<ProTouch>(*match, 2);
    EXPECT_EQ(touch.begin.pos.x, 10);
    EXPECT_TRUE(touch.begin.ti);
    EXPECT_EQ(Entry<ProRoundBegin>(*match, 3).s, static_cast<std::int16_t>(70000));
    EXPECT_EQ(match->trec.size(), 1u);
}

TEST_F(Recording, AMatchFinishedWhileTheWorkerIsBusyIsWrittenOnceItIsFree) {
    std::promise<void> started, mayEnd;
    ASSERT_TRUE(Util::AsyncTask::Instance().RunAsync([&] {
        started.set_value();
        mayEnd.get_future().wait();
    }));
    // Once the worker is known to be inside the task, the match that follows cannot be written
    // before mayEnd is set.
    started.get_future().wait();

    recorder.MatchBegin(1, 100, 100, 100, 4);
    recorder.MatchEnd();
    // A second end of the same match must not give a second file.
    recorder.MatchEnd();
    const std::string before = recorder.LastWritten();
    mayEnd.set_value();
    Step(3);
    EXPECT_NE(recorder.LastWritten(), before);
    EXPECT_EQ(engine::Files::List(dataFolder / "Rec", ".so").size(), 1u);
}

TEST_F(Recording, TheFrameRateIsTheRoundedMeanOfTheClosedPeriods) {
    ShootFps& fps = ShootFps::Instance();
    EXPECT_EQ(fps.End(), 0);
    fps.Start();
    for (int i = 0; i < 120; ++i) {
        Step();
        fps.Update();
    }
    EXPECT_EQ(fps.End(), 60);
    // End also clears the count, so asking again gives 0.
    EXPECT_EQ(fps.End(), 0);
}

TEST_F(Recording, TheUploadTextIsTheContentOfAnEnvelopeThatGivesTheRecordBack) {
    const std::string record = "\x12\x04\x52\x02\x10\x02";
    // The upload text is put between the quotes as it stands, so it must hold no character that
    // JSON would need escaped.
    const auto envelope = Protobuf::RecordData::Parse(
        R"({"version": 21, "content": ")" + UploadToServer::upload(record, 60, "638000000000000000#7.so") + "\"}");
    ASSERT_TRUE(envelope);
    EXPECT_EQ(envelope->RecordBytes(), record);
    EXPECT_EQ(UploadToServer::upload("", 60, "1#1.so"), "");
}

TEST(RecordNames, TicksAreListedInThePlayersLocalTimeAndOnlyWithinTheCalendar) {
    const struct {
        const char* zone;
        std::string_view listed;
    } zones[] = {{"UTC0", "2026-12-29 00:00:00"}, {"JST-9", "2026-12-29 09:00:00"}, {"EST5", "2026-12-28 19:00:00"}};
    for (const auto& each : zones) {
        setenv("TZ", each.zone, 1);
        tzset();
        EXPECT_EQ(ListedTime(639340992000000000), each.listed) << each.zone;
    }
    // EST5 is still set from the loop, so tick 0, the start of year 1, is listed five hours
    // earlier, in the year before.
    EXPECT_EQ(ListedTime(0), "0000-12-31 19:00:00");
    unsetenv("TZ");
    tzset();
    EXPECT_EQ(ListedTime(-1), std::nullopt);
    // This is the first tick of the year 10000, one past the last that the calendar holds.
    EXPECT_EQ(ListedTime(3'155'378'976'000'000'000), std::nullopt);
    EXPECT_EQ(TicksOfUnixTime(1798502400), 639340992000000000);
}

}  // namespace
}  // namespace QV::Record
