#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

// What the generated records cannot do by themselves, their maps being lists of entries. In all of these a key that
// comes again replaces the value and keeps its first place. Writing, sizing and copying are the generated operations.
namespace kestrix::data {

using Record = google::protobuf::Message;

/// Replaces `record`. On malformed data it is left empty.
[[nodiscard]] bool ParseRecord(Record& record, std::string_view bytes);
/// On malformed data `record` is left as it was.
[[nodiscard]] bool MergeRecord(Record& record, std::string_view bytes);
void MergeRecord(Record& record, const Record& other);

/// Floats compare by their bits, and unknown fields count.
bool RecordsEqual(const Record& a, const Record& b);
std::size_t HashRecord(const Record& record);
/// For logs.
std::string RecordToJson(const Record& record);

}  // namespace kestrix::data
