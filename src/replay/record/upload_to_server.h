#pragma once

#include <string>
#include <string_view>

namespace QV::Record {

/// The way out of the device for a record. No server for records is configured, so it only prepares the text.
struct UploadToServer {
    /// The content of a record envelope above version 20: "<name>.so" and the Base64 of the record, gzipped and in
    /// Base64 again. An empty name leaves only the record's Base64; no record gives the empty text.
    static std::string upload(std::string_view record, int fps, std::string_view filename);
};

}  // namespace QV::Record
