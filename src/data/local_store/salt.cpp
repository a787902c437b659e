/*
 * Keeps the salt as raw bytes in a file under the persistent folder, made from
 * `Crypto::RandomBytes`.
 */
#include "data/local_store/salt.h"

#include <stdexcept>

#include "data/local_store/crypto.h"
#include "engine/platform/files.h"
#include "framework/device_info.h"

namespace QV::Data {

salt::salt() : saltPath(DeviceInfo::PersisitFullPath(SALT_NAME)) {}

bool salt::isSaltExist() const {
    return engine::Files::Exists(saltPath);
}

std::string salt::generateSalt() const {
    std::string bytes = Crypto::RandomBytes(SALT_LENGTH);
    // A salt that could not be stored is not handed out: records encrypted under it would be
    // unreadable in the next run.
    if (!engine::Files::Write(saltPath, bytes)) throw std::runtime_error("Cannot write " + saltPath);
    return bytes;
}

std::string salt::readSalt() const {
    std::optional<std::string> bytes = engine::Files::Read(saltPath, engine::Files::kRecordLimit);
    if (!bytes) throw std::runtime_error("Cannot read " + saltPath);
    // A longer file is cut to its first 14 bytes.
    bytes->resize(SALT_LENGTH);
    return *bytes;
}

}  // namespace QV::Data
