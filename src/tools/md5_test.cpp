#include "tools/md5_test.h"

#include <algorithm>

#include <set>

#include "data/install/install_manifest.h"
#include "data/records/engine_cfg.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "framework/device_info.h"
#include "framework/util/file_utils.h"
#include "tools/tool_files.h"

namespace QV::Test {
namespace {

const std::filesystem::path kEngineCfg = "ReadWritePath/Config/Engine.cfg";

std::vector<std::string> BundlesBelow(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    FileUtils::searchAllFiles(folder.string(), "*.ab", files);
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

ProManifestFamily CollectBundles(const std::filesystem::path& folder, const Progress& progress) {
    const auto files = BundlesBelow(folder);
    std::vector<InstallManifest::Entry> entries;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto name = std::filesystem::path(files[i]).lexically_relative(folder).generic_string();
        entries.push_back(InstallManifest::OfFile(name, files[i]));
        if (progress) progress(i + 1, files.size());
    }
    return InstallManifest::Make(entries);
}

void generateAbMd5(const std::filesystem::path& folder, const Progress& progress) {
    const auto manifest = CollectBundles(folder, progress);
    const auto bytes = InstallManifest::Encode(manifest);
    engine::Log::Info("len - {}", bytes.size());
    const auto file = folder / kEngineCfg;
    std::string text;
    if (std::filesystem::exists(file)) text = ReadWholeFile(file);
    const auto placed = InstallManifest::Place(text, manifest);
    WriteWholeFile(file, placed ? *placed : bytes);
}

BundleCheck CheckBundles(const std::filesystem::path& folder, const Progress& progress) {
    const auto text = ReadWholeFile(folder / kEngineCfg);
    if (!Data::EngineCfg::Parse(text)) throw ToolFileError(kEngineCfg.string() + " holds no engine configuration");
    const auto listed = InstallManifest::Take(text);
    if (!listed) throw ToolFileError(kEngineCfg.string() + " holds no manifest, or a damaged one");
    BundleCheck check;
    std::set<std::string> names;
    for (std::size_t i = 0; i < listed->size(); ++i) {
        const auto& entry = (*listed)[i];
        names.insert(entry.name);
        const auto path = Within(folder, entry.name);
        if (!std::filesystem::exists(path)) {
            check.missing.push_back(entry.name);
        } else if (entry.md5.empty() || InstallManifest::OfFile(entry.name, path.string()).md5 != entry.md5) {
            check.damaged.push_back(entry.name);
        }
        if (progress) progress(i + 1, listed->size());
    }
    for (const auto& file : BundlesBelow(folder)) {
        const auto name = std::filesystem::path(file).lexically_relative(folder).generic_string();
        if (!names.contains(name)) check.unlisted.push_back(name);
    }
    return check;
}

}  // namespace QV::Test

void Md5Test::Describe(engine::Schema<Md5Test>&) {}

void Md5Test::Start() {
    QV::Test::generateAbMd5(DeviceInfo::PersistRootPath());
}
