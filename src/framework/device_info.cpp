/*
 * Forwards path and device queries to the engine, and derives a lasting id from a text stored in
 * the writable root. The text is generated when the file is absent; its digest is then kept in
 * memory.
 */
#include "framework/device_info.h"

#include <stdexcept>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "framework/singleton.h"
#include "framework/util/message_digest_algorithm.h"

namespace {

std::string ReadOrGenerateIdentity(const std::string& path) {
    if (engine::Files::Exists(path)) {
        if (const auto text = engine::Files::Read(path, engine::Files::kRecordLimit)) return *text;
        // An existing but unreadable file must not be replaced, since a new text would change the
        // device's id.
        throw std::runtime_error("cannot read " + path);
    }
    const std::string text = engine::Device::NewGuid();
    // An unsaved text is not returned: the next run would generate a different one.
    if (!engine::Files::Write(path, text)) throw std::runtime_error("cannot write " + path);
    return text;
}

}  // namespace

const std::string& DeviceInfo::StreamingPath() {
    return engine::Paths::Package();
}
const std::string& DeviceInfo::PersistRootPath() {
    return engine::Paths::Writable();
}
std::string DeviceInfo::PersisitFullPath(std::string_view name) {
    return engine::Paths::InWritable(name).value_or("");
}
std::string DeviceInfo::GUID() {
    return UniqueGUID::getInstance().getUniqueIdetify();
}
std::string DeviceInfo::GetDeviceUniqueID() {
    return engine::Device::UniqueId();
}

UniqueGUID& UniqueGUID::getInstance() {
    return Singleton<UniqueGUID>::Instance();
}

const std::string& UniqueGUID::getUniqueIdetify() {
    // The file is needed only until the first success; after an exception `_unique` is still empty
    // and the next call tries again.
    if (_unique.empty()) {
        _unique = MessageDigest_Algorithm::getMd5Hash(ReadOrGenerateIdentity(DeviceInfo::PersisitFullPath("id.bin")));
    }
    return _unique;
}
