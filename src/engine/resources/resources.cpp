/*
 * Finds resource files under a mounted folder, decodes them and shares the results through a
 * cache. `Load` looks in the cache, reads and decodes on a miss, and stores the outcome even when
 * it is null. Decoders may call `Load` again for what they depend on, and `beingDecoded` stops
 * such a chain from running in a circle.
 */
#include "engine/resources/resources.h"

#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine {
namespace {

std::string root;
/// By file name. A null entry stands for a missing or damaged resource.
std::unordered_map<std::string, std::shared_ptr<Asset>> cache;
std::unordered_set<std::string> beingDecoded;

std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension) {
    const std::vector<std::string> pieces = Split(path, '/');
    // Empty pieces are refused along with "..", since joining an absolute path would discard
    // `root`.
    const bool escapes = std::ranges::any_of(pieces, [](const auto& piece) { return piece.empty() || piece == ".."; });
    if (escapes || path.find('\0') != std::string_view::npos) return std::nullopt;

    const auto file = std::filesystem::path(root) / ToLower(path).append(extension);
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) ? std::optional(file) : std::nullopt;
}

}  // namespace

void Resources::Mount(std::string folder) {
    root = std::move(folder);
    // The keys do not contain the folder, so old entries would answer for the new one.
    cache.clear();
}

bool Resources::Exists(std::string_view path, std::string_view extension) {
    return FindFile(path, extension).has_value();
}

std::optional<std::string> Resources::ReadBytes(std::string_view path, std::string_view extension) {
    const auto file = FindFile(path, extension);
    if (!file) return std::nullopt;
    std::error_code error;
    const auto size = std::filesystem::file_size(*file, error);
    // On an error `file_size` returns the largest possible number, which must not become the
    // string's length.
    std::string bytes(error ? 0 : size, '\0');
    if (error || !std::ifstream(*file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        Log::Error("Cannot read the resource \"{}\"", path);
        return std::nullopt;
    }
    return bytes;
}

std::shared_ptr<Asset> Resources::Load(std::string_view path, std::string_view extension, Decoder decode) {
    const std::string key = ToLower(path).append(extension);
    // A null entry is an answer too: a missing or damaged resource is not tried again until the
    // next `Mount`.
    if (const auto known = cache.find(key); known != cache.end()) return known->second;
    if (!beingDecoded.insert(key).second) {
        Log::Error("The resource \"{}\" depends on itself", path);
        return nullptr;
    }

    std::shared_ptr<Asset> asset;
    try {
        if (const auto bytes = ReadBytes(path, extension)) asset = decode(*bytes);
    } catch (const std::exception& error) {
        Log::Error("{} (in the resource \"{}\")", error.what(), path);
    }
    // Comes after the catch, so that a failed decode does not leave its key marked.
    beingDecoded.erase(key);

    if (asset) {
        asset->path = path;
        // "ui/coin" gives "coin". Without a slash `rfind` returns `npos`, and adding 1 wraps to 0,
        // which takes the whole path.
        if (asset->name.empty()) asset->name = path.substr(path.rfind('/') + 1);
    }
    // The entry is made only after decoding, as nested loads may have changed the cache meanwhile.
    return cache[key] = asset;
}

void Resources::ReleaseUnused() {
    // A count of 1 means that only the cache holds it. Null entries count 0, so they stay and are
    // not dereferenced. Dropping a sprite can bring its texture down to 1, which the next pass
    // then removes.
    const auto unused = [](const auto& entry) { return entry.second.use_count() == 1 && entry.second->MayRelease(); };
    // One asset may have been the last holder of another.
    while (std::erase_if(cache, unused) > 0) {
    }
    malloc_trim(0);
}

}  // namespace engine
