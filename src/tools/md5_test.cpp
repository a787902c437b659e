/*
 * Records the digests of a folder's bundles in its engine configuration, and later compares the
 * bundles with that record. Writing collects and digests them, then places the manifest into the
 * text already in the file; checking takes the manifest out again and digests each listed bundle
 * anew. Both sides name bundles through NamedBundles, so the names agree only while the set of
 * bundles does: a second bundle with the same file name changes the names of both.
 */
#include "tools/md5_test.h"

#include <algorithm>
#include <map>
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

/// Every ".ab" file below the folder, in the order of their paths, named as the manifest names it: by its file name,
/// or, where two bundles would share that name, by its path below the folder.
std::vector<std::pair<std::string, std::filesystem::path>> NamedBundles(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    FileUtils::searchAllFiles(folder.string(), "*.ab", files);
    // Gives the manifest an order that does not hang on the order in which the search meets the
    // files.
    std::sort(files.begin(), files.end());
    std::map<std::string, int> sharing;
    for (const auto& file : files) ++sharing[std::filesystem::path(file).filename().string()];
    std::vector<std::pair<std::string, std::filesystem::path>> named;
    for (const std::filesystem::path file : files) {
        const auto bare = file.filename().string();
        // With a/x.ab, b/x.ab and c/y.ab the names are a/x.ab, b/x.ab and y.ab. The generic form
        // keeps forward slashes on each platform.
        named.emplace_back(sharing[bare] == 1 ? bare : file.lexically_relative(folder).generic_string(), file);
    }
    return named;
}

}  // namespace

ProManifestFamily CollectBundles(const std::filesystem::path& folder, const Progress& progress) {
    const auto bundles = NamedBundles(folder);
    std::vector<InstallManifest::Entry> entries;
    for (const auto& [name, file] : bundles) {
        // The digest is stored before the progress call, so the size of the list is the number of
        // bundles done.
        entries.push_back(InstallManifest::OfFile(name, file.string()));
        if (progress) progress(entries.size(), bundles.size());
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
    // A missing file and an empty one both leave the text empty, and the manifest is then the
    // whole content.
    if (text.empty()) return WriteWholeFile(file, bytes);
    const auto placed = InstallManifest::Place(text, manifest);
    if (!placed)
        throw ToolFileError(kEngineCfg.string() + " holds no whole engine configuration; it is left as it was");
    WriteWholeFile(file, *placed);
}

BundleCheck CheckBundles(const std::filesystem::path& folder, const Progress& progress) {
    const auto text = ReadWholeFile(folder / kEngineCfg);
    // Tested apart from the manifest so that the message tells which of the two the file lacks.
    if (!Data::EngineCfg::Parse(text)) throw ToolFileError(kEngineCfg.string() + " holds no engine configuration");
    const auto listed = InstallManifest::Take(text);
    if (!listed) throw ToolFileError(kEngineCfg.string() + " holds no manifest, or a damaged one");
    const auto bundles = NamedBundles(folder);
    const std::map<std::string, std::filesystem::path> present(bundles.begin(), bundles.end());
    BundleCheck check;
    std::set<std::string> names;
    for (std::size_t i = 0; i < listed->size(); ++i) {
        const auto& entry = (*listed)[i];
        names.insert(entry.name);
        const auto found = present.find(entry.name);
        // A listed path may no longer be a bundle's present name: once b/x.ab is gone, a/x.ab is
        // named x.ab, and the entry a/x.ab is found only as a path.
        const auto path = found != present.end() ? found->second : Within(folder, entry.name);
        if (!std::filesystem::exists(path)) {
            check.missing.push_back(entry.name);
        } else if (entry.md5.empty() || InstallManifest::OfFile(entry.name, path.string()).md5 != entry.md5) {
            // An entry without a digest counts as damaged, since there is nothing to compare the
            // file with.
            check.damaged.push_back(entry.name);
        }
        if (progress) progress(i + 1, listed->size());
    }
    for (const auto& [name, file] : bundles) {
        // The names were gathered from all entries, so a bundle already reported as damaged is not
        // reported here again.
        if (!names.contains(name)) check.unlisted.push_back(name);
    }
    return check;
}

}  // namespace QV::Test

void Md5Test::Describe(engine::Schema<Md5Test>&) {}

void Md5Test::Start() {
    QV::Test::generateAbMd5(DeviceInfo::PersistRootPath());
}
