/*
 * Reads the JSON envelope and unpacks the record bytes from its content; damaged input gives an
 * empty result, not an exception.
 */
#include "replay/format/record_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_number.h"
#include "framework/util/compression.h"

namespace QV::Protobuf {
namespace {

constexpr int kLastUncompressedVersion = 20;
constexpr std::string_view kSeparator = ".so";

}  // namespace

// Text that is not JSON makes `parse` throw, and JSON that is no object makes `value` throw; both
// end as nothing.
std::optional<RecordData> RecordData::Parse(std::string_view json) {
    try {
        const auto object = nlohmann::json::parse(json);
        return RecordData{engine::NumberOr(object, "group", 0), engine::NumberOr(object, "fps", 0),
                          engine::NumberOr(object, "version", 0), object.value("content", "")};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> RecordData::RecordBytes() const {
    try {
        // Version 20 is used as it stands, version 21 is unpacked first.
        const std::string payload = version > kLastUncompressedVersion ? Util::GZip::Decompress(content) : content;
        const std::size_t nameEnd = payload.find(kSeparator);
        if (nameEnd == std::string::npos) return std::nullopt;
        const std::string_view rest = std::string_view(payload).substr(nameEnd + kSeparator.size());
        // Cuts at a second separator if there is one; otherwise `find` gives npos and `substr`
        // takes all the rest. "a.soQUJD" yields the bytes "ABC".
        return Util::Base64::Decode(rest.substr(0, rest.find(kSeparator)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace QV::Protobuf
