#include "replay/record/upload_to_server.h"

#include "framework/util/compression.h"

namespace QV::Record {

std::string UploadToServer::upload(std::string_view record, int, std::string_view filename) {
    if (record.empty()) return {};
    // The file name already ends in ".so", which the reader cuts at.
    const std::string payload = std::string(filename) + Util::Base64::Encode(record);
    return Util::GZip::Compress(payload);
}

}  // namespace QV::Record
