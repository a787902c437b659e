/*
 * Turns the files of the jobs into the final package and brings a folder on disk in line with it.
 * Assemble moves tables and bundles into two archives, collecting on the way the installed name
 * and MD5 of each file, and then builds Engine.cfg from the version codes and that list.
 * WritePackage deletes what is stale before it writes what has changed.
 */
#include "packer/package.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "data/install/install_manifest.h"
#include "engine/core/text.h"
#include "engine/core/value.h"
#include "engine/platform/files.h"
#include "packer/archive.h"
#include "packer/fingerprint.h"
#include "packer/json.h"

namespace packer {
namespace {

namespace Files = engine::Files;
namespace fs = std::filesystem;

/// Where the install unpacks a file of the archive: the bundles' archive loses its folder's name from every path.
std::string InstalledName(std::string_view folder, const std::string& path) {
    // "StreamingAssets/BG/archery.ab" is installed as "BG/archery.ab", while
    // "ReadWritePath/Config/String.cfg" keeps its whole path.
    if (folder != Output::kBundleFolder) return path;
    const std::vector<std::string> pieces = engine::Split(path, '/');
    std::string name;
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        if (!pieces[i].empty() && pieces[i] + '/' != folder) name += pieces[i] + '/';
    }
    return name + pieces.back();
}

/// Replaces the files below `folder` by an archive named after it, and gives their version code. Lists the archive
/// and each file in it, as the install leaves them, in `installed`.
int MoveIntoArchive(Output::Files& package, std::string_view folder, std::vector<InstallManifest::Entry>& installed) {
    Output::Files archived;
    Fingerprint fingerprint;
    // The map is sorted, so the paths with this prefix lie side by side from here on. That order
    // also keeps the fingerprint the same from run to run.
    auto file = package.lower_bound(std::string(folder));
    while (file != package.end() && file->first.starts_with(folder)) {
        fingerprint.Add(file->first).Add(file->second);
        installed.push_back({InstalledName(folder, file->first), InstallManifest::Md5(file->second)});
        // Extracting invalidates the iterator to the entry, so it has to move on first. The name
        // and bytes are read above, while the entry is still in the package.
        archived.insert(package.extract(file++));
    }
    const std::string archive = fmt::format("{}.zip", folder.substr(0, folder.size() - 1));
    package[archive] = Zip(folder, archived);
    installed.push_back({archive, InstallManifest::Md5(package[archive])});
    return fingerprint.Code();
}

void RemoveEmptyFolders(const std::string& parent) {
    for (const std::string& folder : Files::ListFolders(parent)) {
        // Children go first, so that a folder that held nothing but empty folders is removed too.
        RemoveEmptyFolders(folder);
        if (fs::is_empty(folder)) fs::remove(folder);
    }
}

}  // namespace

Output::Files Assemble(Output::Files made, const std::string& version) {
    engine::Value engineCfg = engine::Value::Map();
    // Extracting also keeps the settings file itself out of the package. Without one, Engine.cfg
    // starts from an empty map.
    if (const auto authored = made.extract(std::string(kEngineSettingsFile))) {
        engineCfg = engine::LoadValue(authored.mapped());
    }
    std::vector<InstallManifest::Entry> installed;
    engineCfg.Set("VersionName", version);
    engineCfg.Set("CfgVersionCode", MoveIntoArchive(made, Output::kConfigFolder, installed));
    engineCfg.Set("ResVersionCode", MoveIntoArchive(made, Output::kBundleFolder, installed));
    // Added after both archives are made, so it stays a loose file although its path begins with
    // the tables' folder. The manifest inside it cannot list it, as it would have to hold its own
    // checksum.
    made["ReadWritePath/Config/Engine.cfg"] =
        InstallManifest::Place(ToJson(engineCfg), InstallManifest::Make(installed)).value();
    return made;
}

void WritePackage(const std::string& folder, const Output::Files& files) {
    const std::string root = folder + '/';
    const std::string resources = root + std::string(Output::kResourceFolder);
    // Stands before the first deletion: a folder with content but without "resources/" is left
    // untouched.
    if (Files::Exists(folder) && !fs::is_empty(folder) && !Files::IsFolder(resources)) {
        throw std::runtime_error(fmt::format("{} is neither empty nor a package; name another folder", folder));
    }
    // Stale files and empty folders go before the writing, so that a file can take the place of a
    // former folder and the other way round.
    for (const std::string& path : Files::List(root, "", Files::Depth::Recursive)) {
        if (!files.contains(path.substr(root.size()))) fs::remove(path);
    }
    RemoveEmptyFolders(folder);
    // Made even if no resource was packed, since the check above looks for it on the next run.
    fs::create_directories(resources);
    for (const auto& [path, bytes] : files) WriteIfChanged(root + path, bytes);
}

void WriteIfChanged(const std::string& path, std::string_view bytes) {
    if (Files::Read(path) == bytes) return;
    Files::CreateFolders(fs::path(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush belongs to the test: an error that shows only when the buffer is written out would
    // otherwise be lost in the destructor.
    if (!(file << bytes << std::flush)) throw std::runtime_error(fmt::format("{} cannot be written", path));
}

}  // namespace packer
