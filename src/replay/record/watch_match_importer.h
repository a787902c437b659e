#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "replay/format/match_record.h"

namespace QV::Record {

/// One record file of the "Rec" folder.
struct RecSimpleInfo {
    /// Nothing for a name without "#", or whose text before it is no tick count of a date.
    static std::optional<RecSimpleInfo> FromPath(const std::string& path);

    /// The recording time as the list shows it.
    std::string name;
    std::string file_name;
    /// The level played; 0 when the name does not say.
    int field_ID = 0;
};

/// Finds the records in the "Rec" folder and reads one of them, on the worker thread. "reca" tells that the list is
/// there, "reco" that a record has been read. Main thread only.
class WatchMatchImporter {
public:
    static WatchMatchImporter& getInstance();

    static constexpr std::string_view LoadFolder = "Rec";
    /// The largest record or envelope that is read: far above a long match's, which is some hundred kilobytes.
    static constexpr std::size_t kLargestRecord = std::size_t{16} << 20;

    /// Lists the records; a name or a file that is no record is left out with a warning. Nothing happens when the
    /// folder is missing. The list changes only once the whole folder has been read. What a write cut short by a
    /// crash has left in the folder is cleared away first.
    void loadAsyncRecSample();
    /// Reads that record on the worker thread; nothing happens when the file is missing.
    void loadOneRec(const RecSimpleInfo& one);
    /// Reads a record at once.
    void loadOneRec(std::string_view data);
    /// Reads the record inside the envelope at that path on the worker thread, and then, on the main thread, keeps it
    /// and sends "reco"; or, when the file is no envelope of a record, warns and calls `failed`.
    void loadEnvelope(const std::string& path, std::function<void()> failed);

    const std::vector<RecSimpleInfo>& allSnap() const { return allRec; }
    /// The files named as records that the last list left out, since they could not be read as one.
    int unreadable() const { return unreadRec; }
    /// The last record read; null when it was no record.
    std::shared_ptr<const Protobuf::ProMatch> match() const { return _match; }
    /// The first entry of that record; every record that is read has one.
    const Protobuf::ProMatchBegin* matchBegin() const;

    /// Null, with a warning naming `source`, for bytes that are no record or whose record does not begin a match.
    static std::shared_ptr<Protobuf::ProMatch> Decode(std::string_view bytes, std::string_view source);
    /// The record of the envelope at that path; null, with a warning, when there is none. Any thread.
    static std::shared_ptr<Protobuf::ProMatch> ReadEnvelope(const std::string& path);
    /// Reads the envelope on the worker thread and tells, on the main thread, whether it holds a record.
    static void CheckEnvelope(const std::string& path, std::function<void(bool)> done);
    /// The record of the file at that path; null, with a warning, when there is none. Any thread.
    static std::shared_ptr<Protobuf::ProMatch> ReadRecord(const std::string& path);

private:
    std::vector<RecSimpleInfo> allRec;
    int unreadRec = 0;
    std::shared_ptr<const Protobuf::ProMatch> _match;
};

}  // namespace QV::Record
