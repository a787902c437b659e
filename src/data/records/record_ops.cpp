/*
 * Parses, merges, compares and prints protobuf records through reflection. Maps are held as
 * repeated entry messages, so parsing or merging can leave a key twice; `ParseRecord` and both
 * forms of `MergeRecord` therefore pass through `FoldMaps`, where the last entry wins. Comparison
 * and hashing work on the serialized bytes.
 */
#include "data/records/record_ops.h"

#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "data/records/FieldData.pb.h"

namespace kestrix::data {
namespace {

using google::protobuf::FieldDescriptor;

// The key is the entry's first declared field. One that is not text must be an `int32`, the only
// type `GetInt32` accepts.
std::string KeyOf(const Record& entry) {
    const FieldDescriptor* key = entry.GetDescriptor()->field(0);
    if (key->type() == FieldDescriptor::TYPE_STRING) return entry.GetReflection()->GetString(entry, key);
    return std::to_string(entry.GetReflection()->GetInt32(entry, key));
}

void FoldRepeatedKeys(Record& record, const FieldDescriptor* map) {
    const auto* reflection = record.GetReflection();
    const int count = reflection->FieldSize(record, map);
    std::unordered_map<std::string, int> places;
    for (int i = 0; i < count; ++i) {
        const std::string key = KeyOf(reflection->GetRepeatedMessage(record, map, i));
        // A new key gets the next free place at the front, a known one its old place. Entries A1,
        // B1, A2, C1 become A2, B1, A1, C1 and then A2, B1, C1, A1; three keys were seen, so the
        // last entry is removed.
        const int place = places.try_emplace(key, static_cast<int>(places.size())).first->second;
        if (place != i) reflection->SwapElements(&record, map, place, i);
    }
    for (int i = count; i > std::ssize(places); --i) reflection->RemoveLast(&record, map);
}

void FoldMaps(Record& record) {
    const auto* reflection = record.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    // Lists only fields that are present, so the mutable access below creates no empty messages.
    reflection->ListFields(record, &fields);
    for (const FieldDescriptor* field : fields) {
        if (!field->message_type()) continue;
        if (!field->is_repeated()) {
            FoldMaps(*reflection->MutableMessage(&record, field));
            continue;
        }
        // The type name's ending marks a map. Folding comes before the descent, so dropped entries
        // are not visited.
        if (field->message_type()->name().ends_with("Entry")) FoldRepeatedKeys(record, field);
        for (int i = 0; i < reflection->FieldSize(record, field); ++i) {
            FoldMaps(*reflection->MutableRepeatedMessage(&record, field, i));
        }
    }
}

}  // namespace

bool ParseRecord(Record& record, std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<int>::max() ||
        !record.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        record.Clear();
        return false;
    }
    // Records from other schema files keep their unknown fields, which then count in comparison
    // and hashing.
    if (record.GetDescriptor()->file() == ::FieldData::descriptor()->file()) record.DiscardUnknownFields();
    FoldMaps(record);
    return true;
}

bool MergeRecord(Record& record, std::string_view bytes) {
    // Parsing joined encodings is a merge in which a written zero overwrites, too.
    const std::unique_ptr<Record> merged(record.New());
    // The new bytes come last so that their values win. Parsing into a separate object leaves
    // `record` unchanged on failure.
    if (!ParseRecord(*merged, record.SerializeAsString().append(bytes))) return false;
    record.CopyFrom(*merged);
    return true;
}

void MergeRecord(Record& record, const Record& other) {
    // Copies only what is set in `other`, and appends its map entries, which `FoldMaps` then
    // reduces to one a key.
    record.MergeFrom(other);
    FoldMaps(record);
}

bool RecordsEqual(const Record& a, const Record& b) {
    // Types are compared too, as empty records of different types have the same bytes. The order
    // of map entries counts.
    return a.GetDescriptor() == b.GetDescriptor() && a.SerializeAsString() == b.SerializeAsString();
}

std::size_t HashRecord(const Record& record) {
    return std::hash<std::string>{}(record.SerializeAsString());
}

std::string RecordToJson(const Record& record) {
    std::string json;
    const auto status = google::protobuf::util::MessageToJsonString(record, &json);
    // On failure the caller gets the status text in place of JSON.
    return status.ok() ? json : status.ToString();
}

}  // namespace kestrix::data
