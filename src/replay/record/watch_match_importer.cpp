/*
 * Loads match records on a worker thread and hands the results back to the main thread. Each job
 * goes through `Submit` and touches no field of the importer; what it found travels through
 * `OnMainThread`, which stores it in the singleton before sending the notification, so the fields
 * need no lock. Plain files and envelopes both end in `Decode`, which passes only records that
 * open with a match beginning. `loadOneRec` notifies after a failed read too, so listeners must
 * test `match()` for null.
 */
#include "replay/record/watch_match_importer.h"

#include <charconv>
#include <functional>

#include "data/proto_serializer.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "framework/async_task.h"
#include "framework/facade/app_facade.h"
#include "framework/mono_async_task.h"
#include "framework/singleton.h"
#include "replay/format/record_data.h"
#include "replay/record/record_names.h"

namespace QV::Record {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The text must be a number to its last character: "12a" stops early and fails the `end` test,
    // and a value too large for the type comes back as an error.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

/// Hands the job to the worker, and asks again a step later while it is busy.
void Submit(std::function<void()> job) {
    // The job is passed without a move, because a refusal needs it again below. Waiting jobs keep
    // no order: one submitted later may find the worker free first.
    if (Util::AsyncTask::Instance().RunAsync(job)) return;
    Util::MonoAsyncTask::Instance()->QueueOnMainThread([job = std::move(job)] { Submit(job); });
}

void OnMainThread(std::function<void()> job) {
    Util::MonoAsyncTask::Instance()->QueueOnMainThread(std::move(job));
}

}  // namespace

// From "Rec/T#12#x" T becomes the listed time and 12 the level. `file_name` keeps the whole path,
// which `loadOneRec` opens later.
std::optional<RecSimpleInfo> RecSimpleInfo::FromPath(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    std::string_view stem = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    if (stem.ends_with(kRecordExtension)) stem.remove_suffix(kRecordExtension.size());
    const std::size_t hash = stem.find('#');
    if (hash == std::string_view::npos) return std::nullopt;

    // A name whose time is no count of ticks, or one too large for them, would list its raw text as the time.
    const std::optional<std::int64_t> ticks = Parse<std::int64_t>(stem.substr(0, hash));
    std::optional<std::string> listed = ticks ? ListedTime(*ticks) : std::nullopt;
    if (!listed) return std::nullopt;

    RecSimpleInfo info;
    info.file_name = path;
    info.name = std::move(*listed);
    const std::string_view rest = stem.substr(hash + 1);
    // Without a second "#" `find` gives `npos`, and `substr` then takes all that is left. A level
    // that is no number becomes 0 and does not reject the file.
    info.field_ID = Parse<int>(rest.substr(0, rest.find('#'))).value_or(0);
    return info;
}

WatchMatchImporter& WatchMatchImporter::getInstance() {
    return Singleton<WatchMatchImporter>::Instance();
}

// The pointer belongs to the kept record, so do not hold it across a load, which replaces
// `_match`.
const Protobuf::ProMatchBegin* WatchMatchImporter::matchBegin() const {
    if (!_match || _match->rec.empty()) return nullptr;
    return dynamic_cast<const Protobuf::ProMatchBegin*>(_match->rec.front().get());
}

std::shared_ptr<Protobuf::ProMatch> WatchMatchImporter::Decode(std::string_view bytes, std::string_view source) {
    std::shared_ptr<Protobuf::ProMatch> match;
    try {
        match = Data::ProtoSerializer::deserializeProtoObj<Protobuf::ProMatch>(bytes);
    } catch (const std::exception& error) {
        engine::Log::Warning("{} is no match record: {}", source, error.what());
        return nullptr;
    }
    // The empty test must come before `front()`. The type test is what lets `matchBegin` find its
    // entry in a record that was kept.
    if (!match || match->rec.empty() || !dynamic_cast<const Protobuf::ProMatchBegin*>(match->rec.front().get())) {
        engine::Log::Warning("{} is no match record: it does not begin a match", source);
        return nullptr;
    }
    return match;
}

std::shared_ptr<Protobuf::ProMatch> WatchMatchImporter::ReadRecord(const std::string& path) {
    const std::optional<std::string> bytes = engine::Files::Read(path, kLargestRecord);
    if (!bytes) {
        engine::Log::Warning("{} cannot be read, or is larger than {} MB", path, kLargestRecord >> 20);
        return nullptr;
    }
    return Decode(*bytes, path);
}

std::shared_ptr<Protobuf::ProMatch> WatchMatchImporter::ReadEnvelope(const std::string& path) {
    const std::optional<std::string> text = engine::Files::Read(path, kLargestRecord);
    if (!text) {
        engine::Log::Warning("{} cannot be read, or is larger than {} MB", path, kLargestRecord >> 20);
        return nullptr;
    }
    const std::optional<Protobuf::RecordData> envelope = Protobuf::RecordData::Parse(*text);
    const std::optional<std::string> record = envelope ? envelope->RecordBytes() : std::nullopt;
    if (!record) {
        engine::Log::Warning("{} is no record envelope", path);
        return nullptr;
    }
    return Decode(*record, path);
}

void WatchMatchImporter::CheckEnvelope(const std::string& path, std::function<void(bool)> done) {
    Submit([path, done = std::move(done)] {
        // Only the outcome crosses to the main thread; the record is dropped and `_match` stays as
        // it was.
        const bool holdsARecord = ReadEnvelope(path) != nullptr;
        OnMainThread([done, holdsARecord] { done(holdsARecord); });
    });
}

void WatchMatchImporter::loadEnvelope(const std::string& path, std::function<void()> failed) {
    Submit([path, failed = std::move(failed)] {
        std::shared_ptr<const Protobuf::ProMatch> match = ReadEnvelope(path);
        OnMainThread([match = std::move(match), failed] {
            // A failed load leaves the earlier record in place and sends no notification, unlike
            // `loadOneRec`.
            if (!match) {
                if (failed) failed();
                return;
            }
            getInstance()._match = match;
            AppFacade::Instance().SendNotification(EventsEnum::kRecordRead);
        });
    });
}

void WatchMatchImporter::loadAsyncRecSample() {
    const std::string folder = RecordFolder();
    if (!engine::Files::IsFolder(folder)) return;
    // Records are written by the same worker, so nothing is being written there while the job runs.
    Submit([folder] {
        engine::Files::RemoveUnfinishedWrites(folder);
        std::vector<RecSimpleInfo> found;
        int unreadable = 0;
        for (const std::string& path : engine::Files::List(folder, kRecordExtension)) {
            std::optional<RecSimpleInfo> info = RecSimpleInfo::FromPath(path);
            if (!info) {
                engine::Log::Warning("{} is not named as a match record is", path);
                continue;
            }
            // The record is decoded only to prove that it can be, and `loadOneRec` reads it anew.
            // A file with a wrong name was skipped above and does not add to the unreadable count.
            if (ReadRecord(path)) {
                found.push_back(std::move(*info));
            } else {
                ++unreadable;
            }
        }
        // `mutable` lets the list be moved out of the closure instead of copied. Both fields are
        // set before the notification, so a listener sees a list and a count of the same pass.
        OnMainThread([found = std::move(found), unreadable]() mutable {
            getInstance().allRec = std::move(found);
            getInstance().unreadRec = unreadable;
            AppFacade::Instance().SendNotification(EventsEnum::kRecordsListed);
        });
    });
}

void WatchMatchImporter::loadOneRec(const RecSimpleInfo& one) {
    if (!engine::Files::Exists(one.file_name)) return;
    // The path is copied, since `one` may be an entry of a list that is replaced before the job
    // runs.
    Submit([path = one.file_name] {
        std::shared_ptr<const Protobuf::ProMatch> match = ReadRecord(path);
        OnMainThread([match = std::move(match)] {
            // Stored even when null, so after a failed read the record before it is gone.
            getInstance()._match = match;
            AppFacade::Instance().SendNotification(EventsEnum::kRecordRead);
        });
    });
}

// Decodes on the calling thread, so a load still under way on the worker stores its result later
// and replaces this one.
void WatchMatchImporter::loadOneRec(std::string_view data) {
    _match = Decode(data, "The envelope's record");
    AppFacade::Instance().SendNotification(EventsEnum::kRecordRead);
}

}  // namespace QV::Record
