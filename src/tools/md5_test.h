#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/records/manifest.h"
#include "engine/scene/component.h"

namespace QV::Test {

/// Told how many of how many bundles are done.
using Progress = std::function<void(std::size_t done, std::size_t total)>;

/// The digest of every ".ab" file in the folder and below it, in the order of their paths. Each is named by its file
/// name alone ("settype001_bow.ab"); where two bundles would share that name, each of them by its path below the folder
/// ("BG/v2/field.ab"), so that no entry is ambiguous.
ProManifestFamily CollectBundles(const std::filesystem::path& folder, const Progress& progress = {});

/// Writes the digests of the bundles below `folder` into "ReadWritePath/Config/Engine.cfg" there, behind the whole
/// JSON object of the engine configuration, which the game reads as before. The manifest alone fills a missing or empty
/// file. Logs "len - " and the manifest's size. Throws, leaving the file as it was, when it holds something other than
/// a whole JSON object at its start (a cut file), or when it cannot be written.
void generateAbMd5(const std::filesystem::path& folder, const Progress& progress = {});

/// What a check of the bundles against the manifest found.
struct BundleCheck {
    /// Those whose digest differs, and those listed but missing.
    std::vector<std::string> damaged, missing;
    /// Bundles that the manifest does not list.
    std::vector<std::string> unlisted;
    bool Passed() const { return damaged.empty() && missing.empty() && unlisted.empty(); }
};

/// Checks the bundles below `folder` against the manifest in its "Engine.cfg", as the game checks its installed files.
/// Throws when the file holds no engine configuration or no readable manifest.
BundleCheck CheckBundles(const std::filesystem::path& folder, const Progress& progress = {});

}  // namespace QV::Test

/// Writes the manifest of the bundles in the data folder when it first becomes active.
class Md5Test : public engine::Component {
public:
    static void Describe(engine::Schema<Md5Test>& schema);
    void Start() override;
};
