/*
 * Works out where a configuration table lies on disk and reads it whole. `versionPath` turns
 * `curVersion` into a folder, which `getBasePath` without an argument looks for under the writable
 * root before it settles for the package.
 */
#include "data/config_base.h"

#include <stdexcept>

#include "engine/platform/files.h"
#include "engine/platform/paths.h"

namespace QV::Data {
namespace {

constexpr char kConfigFolder[] = "ReadWritePath/Config/";

}  // namespace

std::string ConfigBase::ToString() const {
    return getBasePath() + "/" + versionPath() + configFileName();
}

std::string ConfigBase::configPath() const {
    // Stays on the default folder whatever `curVersion` is, unlike `ToString`.
    return kConfigFolder + configFileName();
}

std::string ConfigBase::versionPath() {
    // Variant 2 gives "ReadWritePath/v2/".
    return curVersion == 0 ? kConfigFolder : "ReadWritePath/v" + std::to_string(curVersion) + "/";
}

std::string ConfigBase::getBasePath(const std::string& fName) {
    const auto path = engine::Paths::InWritable(fName);
    return path && engine::Files::Exists(*path) ? *path : std::string();
}

std::string ConfigBase::getBasePath() {
    // A folder without files counts as not installed.
    const bool installed = !engine::Files::List(engine::Paths::Writable() + "/" + versionPath()).empty();
    return installed ? engine::Paths::Writable() : engine::Paths::Package();
}

std::string ConfigBase::ReadAll(const std::string& path) {
    auto bytes = engine::Files::Read(path, engine::Files::kTableLimit);
    if (!bytes) throw std::runtime_error("cannot read " + path);
    return std::move(*bytes);
}

}  // namespace QV::Data
