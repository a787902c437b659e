/*
 * Reads, writes and searches bundle files. Open loads the whole file and has Unpack split it into
 * entries held in memory; LoadAsset then finds an entry by name and decodes it on demand. Pack
 * writes the same layout that Unpack reads, so the two must change together.
 */
#include "data/loading/asset_bundle.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "data/length_prefix.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"

namespace QV::Loader {
namespace {

constexpr std::string_view kSignature = "MVAB";

// An entry cut short rejects the whole file, not just its tail. The signature with nothing behind
// it is valid and gives an empty list.
std::optional<std::vector<AssetBundle::Entry>> Unpack(std::string_view file) {
    if (!file.starts_with(kSignature)) return std::nullopt;
    file.remove_prefix(kSignature.size());

    std::vector<AssetBundle::Entry> entries;
    while (!file.empty()) {
        const auto name = LengthPrefix::Take(file);
        const auto bytes = name ? LengthPrefix::Take(file) : std::nullopt;
        if (!bytes) return std::nullopt;
        entries.push_back({std::string(*name), std::string(*bytes)});
    }
    return entries;
}

/// A template is held by its root alone, so it has to be kept here for the run: once, however often it is loaded.
AssetPtr Decode(const AssetKind& kind, const AssetBundle::Entry& entry) {
    static std::map<std::pair<std::string, std::string>, AssetPtr> kept;

    // The bytes are part of the key, so two bundles that hold different contents under the same
    // name do not get each other's asset.
    const std::pair key(entry.name, entry.bytes);
    if (const auto known = kept.find(key); known != kept.end()) return known->second;

    const AssetPtr asset = kind.decode(entry.bytes);
    // A name set by the decoder wins. Otherwise the extension is cut off: "Gate.template" has 13
    // characters, less 9 for ".template" leaves "Gate".
    if (asset->name.empty()) asset->name = entry.name.substr(0, entry.name.size() - kind.extension.size());
    // An asset that may be released is not kept, so loading it again decodes it again.
    if (!asset->MayRelease()) kept.emplace(key, asset);
    return asset;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::string& path) {
    const std::optional<std::string> file = engine::Files::Read(path);
    if (!file) return nullptr;
    auto entries = Unpack(*file);
    if (!entries) {
        engine::Log::Error("The bundle {} is damaged", path);
        return nullptr;
    }

    auto bundle = std::make_shared<AssetBundle>();
    bundle->path = path;
    bundle->entries = std::move(*entries);
    return bundle;
}

std::string AssetBundle::Pack(const std::vector<Entry>& entries) {
    std::string file(kSignature);
    for (const Entry& entry : entries) file += LengthPrefix::Add(entry.name) + LengthPrefix::Add(entry.bytes);
    return file;
}

AssetPtr AssetBundle::LoadAsset(const AssetKind& kind, std::string_view name) const {
    // The extension is appended unchanged but compared with a lower-case entry name, so a kind's
    // extension must be lower case to match. If several entries match, the first in file order is
    // taken.
    const std::string wanted = engine::ToLower(name).append(kind.extension);
    const auto entry = std::ranges::find(entries, wanted, [](const Entry& each) { return engine::ToLower(each.name); });
    if (entry == entries.end()) return nullptr;

    // Turns a decoder's exception into a logged null, so one bad entry does not affect the rest of
    // the bundle.
    try {
        return Decode(kind, *entry);
    } catch (const std::exception& error) {
        engine::Log::Error("{} (in \"{}\" of the bundle {})", error.what(), entry->name, path);
        return nullptr;
    }
}

std::vector<std::string> AssetBundle::Names(const AssetKind& kind) const {
    std::vector<std::string> names;
    for (const Entry& entry : entries) {
        // Only the copy used for the test is lowered; the returned name keeps its stored case.
        if (!engine::ToLower(entry.name).ends_with(kind.extension)) continue;
        names.push_back(entry.name.substr(0, entry.name.size() - kind.extension.size()));
    }
    return names;
}

}  // namespace QV::Loader
