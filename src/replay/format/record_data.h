#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QV::Protobuf {

/// The JSON envelope in which a match record travels.
struct RecordData {
    /// Nothing if the text is no such object.
    static std::optional<RecordData> Parse(std::string_view json);

    /// The bytes of the `ProMatch` inside. Nothing if the content is damaged or holds no record.
    std::optional<std::string> RecordBytes() const;

    /// The A/B group of the player who recorded it.
    int group = 0;
    int fps = 0;
    int version = 0;
    /// "<record name>.so<Base64 of the record>"; above version 20, that text gzipped and in Base64 again.
    std::string content;
};

}  // namespace QV::Protobuf
