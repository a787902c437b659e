/*
 * Collects a match in memory on the main thread and hands it to a worker to be written. Rounds and
 * touches share one sequence in the order they happen, headed by the match's beginning, while
 * screen tracks and button presses have lists of their own. A touch is gathered in the exporters
 * and enters the lists only when it ends. At the match's end the lists are copied, named and
 * submitted, and the worker serializes and writes them.
 */
#include "replay/record/watch_match_exporter.h"

#include <functional>
#include <mutex>

#include <fmt/format.h>

#include "data/proto_serializer.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/files.h"
#include "framework/async_task.h"
#include "framework/mono_async_task.h"
#include "framework/singleton.h"
#include "replay/record/record_names.h"
#include "replay/record/shoot_fps.h"
#include "replay/record/upload_to_server.h"

namespace QV::Record {
namespace {

// Guards the path below, which the worker sets and the main thread reads.
std::mutex writtenMutex;
std::string lastWritten;

bool InTouch(TouchStatus status) {
    return status == TouchStatus::TouchBegin || status == TouchStatus::TouchMove;
}

/// Keeps the low 16 bits, as the record does.
std::int16_t Wrap16(int value) {
    // Going through the unsigned types wraps the value modulo 65536: 70000 becomes 4464, and -1
    // stays -1.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned>(value)));
}

/// Hands the job to the worker, and asks again a step later while it is busy.
void Submit(std::function<void()> job) {
    // The job is passed without a move, so that after a refusal it is still whole for the next
    // try.
    if (Util::AsyncTask::Instance().RunAsync(job)) return;
    Util::MonoAsyncTask::Instance()->QueueOnMainThread([job = std::move(job)] { Submit(job); });
}

}  // namespace

WatchMatchExporter& WatchMatchExporter::getInstance() {
    return Singleton<WatchMatchExporter>::Instance();
}

float WatchMatchExporter::Elapsed() const {
    return engine::Time::Now() - tMatchBegin;
}

void WatchMatchExporter::MatchBegin(int armId, int bowId, int crosshairId, int arrowId, int fieldId) {
    tMatchBegin = engine::Time::Now();
    mStatus = MatchStatus::Match_Start_Record;
    curStatus = TouchStatus::None;
    sampleSequenceCon.clear();
    sampleScreenMove.clear();
    sampleBtnCon.clear();
    move.Clear();
    sample_round = nullptr;
    OneMatch = std::make_shared<Protobuf::ProMatch>();
    // A new object for each match, as the copy given to the worker shares its records with the
    // lists here and may still be in use.
    sample_match = std::make_shared<Protobuf::ProMatchBegin>();
    sample_match->aid = armId;
    sample_match->bid = bowId;
    sample_match->cid = crosshairId;
    sample_match->arid = arrowId;
    sample_match->fid = fieldId;
    sampleSequenceCon.push_back(sample_match);
}

void WatchMatchExporter::RoundBegin(int roundindex, engine::Vec3 wind) {
    // With the status reset, the end of a touch begun in the previous round is ignored, so that
    // touch never enters the sequence.
    curStatus = TouchStatus::None;
    sample_round = std::make_shared<Protobuf::ProRoundBegin>();
    sample_round->r = Wrap16(roundindex);
    sample_round->w = Vec3Extend::toProVec2(wind);
    // The round goes in before its score is known; the pointer kept in sample_round lets RoundEnd
    // fill it in later.
    sampleSequenceCon.push_back(sample_round);
}

void WatchMatchExporter::RoundEnd(int score) {
    if (sample_round) sample_round->s = Wrap16(score);
}

void WatchMatchExporter::TouchBegin(engine::Vec3 pos, bool touchUI) {
    // A second beginning during a touch is ignored, and the first keeps its time and place.
    if (curStatus != TouchStatus::None && curStatus != TouchStatus::TouchEnd) return;
    curStatus = TouchStatus::TouchBegin;
    move.Clear();
    begin.sample(Elapsed(), pos);
    begin.TouchUI = touchUI;
    ptMove = std::make_shared<Protobuf::ProTMove>();
    // The track carries the touch's starting time; its points have none of their own.
    ptMove->t = Elapsed();
}

void WatchMatchExporter::TouchMove(engine::Vec2 r, engine::Vec2 pr) {
    if (!InTouch(curStatus)) return;
    curStatus = TouchStatus::TouchMove;
    move.sample2(r, pr);
}

void WatchMatchExporter::ScreenMove(engine::Vec3 pos) {
    // A track point leaves the status alone, so a touch without aim steps stays at TouchBegin
    // until it ends.
    if (InTouch(curStatus)) move.sample(Elapsed(), pos);
}

void WatchMatchExporter::TouchEnd(engine::Vec3 pos) {
    if (!InTouch(curStatus)) return;
    curStatus = TouchStatus::TouchEnd;
    end.sample(Elapsed(), pos);
    auto touch = std::make_shared<Protobuf::ProTouch>();
    touch->begin = begin.toProto();
    touch->end = end.toProto();
    touch->move = move.toProto();
    // The touch and its track are added in the same call, so the nth touch of the sequence belongs
    // to the nth track.
    sampleSequenceCon.push_back(std::move(touch));
    ptMove->m = move.ScreenMove();
    sampleScreenMove.push_back(std::move(ptMove));
}

void WatchMatchExporter::BtnRecord(Protobuf::ProBtnEnum btn) {
    auto press = std::make_shared<Protobuf::ProBtnRec>();
    press->t = Elapsed();
    press->b = btn;
    sampleBtnCon.push_back(std::move(press));
}

void WatchMatchExporter::MatchEnd() {
    // The status starts out as recording, so it is the null checks that turn away a call before
    // the first MatchBegin.
    if (mStatus != MatchStatus::Match_Start_Record || !OneMatch || !sample_match) return;
    mStatus = MatchStatus::Match_Flush_Record;

    // The worker gets a copy of its own, so that the next match may begin at once.
    auto match = std::make_shared<Protobuf::ProMatch>();
    // Copying the lists copies pointers, not the records themselves.
    match->rec = sampleSequenceCon;
    match->trec = sampleScreenMove;
    match->brec = sampleBtnCon;
    // This also stops the frame counter, which gives 0 if it was not started.
    match->fr = ShootFps::Instance().End();
    // At Unix time 0 on level 3 the name would be 621355968000000000#3.so.
    std::string name =
        fmt::format("{}#{}{}", TicksOfUnixTime(engine::Time::UnixNow()), sample_match->fid, kRecordExtension);
    OneMatch = match;
    // The last round is closed; a late score would reach the worker's copy.
    sample_round = nullptr;
    Submit([match, name = std::move(name)] { Write(match, name); });
}

// Runs on the worker, and being static it works only from its arguments and the guarded path.
void WatchMatchExporter::Write(std::shared_ptr<const Protobuf::ProMatch> match, std::string name) {
    const std::string bytes = Data::ProtoSerializer::serialize(*match);
    const std::string path = RecordFolder() + "/" + name;
    // Records are written by this worker alone, so what a write there has left unfinished is a crash's.
    engine::Files::RemoveUnfinishedWrites(RecordFolder());
    // After a failed write LastWritten goes on giving the previous record's path.
    if (!engine::Files::Write(path, bytes)) return;
    UploadToServer::upload(bytes, match->fr, name);
    engine::Log::Info("The match is recorded in {}", path);
    const std::lock_guard lock(writtenMutex);
    lastWritten = path;
}

std::string WatchMatchExporter::LastWritten() const {
    // The copy returned is made under the lock, so the worker may replace the path right
    // afterwards.
    const std::lock_guard lock(writtenMutex);
    return lastWritten;
}

}  // namespace QV::Record
