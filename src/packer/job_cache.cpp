/*
 * Keeps the files of each job as one serialized map in a file named after the fingerprint. Find
 * notes each path it is asked for, and Prune later deletes the entries without such a note, so it
 * must wait until the lookups of all threads are done.
 */
#include "packer/job_cache.h"

#include <fmt/core.h>

#include "engine/core/value.h"
#include "engine/platform/files.h"
#include "packer/package.h"

namespace packer {
namespace {

namespace Files = engine::Files;

constexpr std::string_view kExtension = ".job";

std::string EntryPath(const std::string& folder, const std::string& fingerprint) {
    return fmt::format("{}/{}{}", folder, fingerprint, kExtension);
}

std::optional<Output::Files> ReadEntry(const std::string& path) {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) return std::nullopt;
    try {
        const engine::Value entry = engine::LoadValue(*bytes);
        Output::Files files;
        for (const engine::Value& file : entry.AsMap()) files[file.Key()] = file.AsText();
        return files;
    } catch (const engine::ContentError&) {
        // A damaged entry counts as a miss; the job then runs and Store writes the entry anew.
        return std::nullopt;
    }
}

}  // namespace

JobCache::JobCache(std::string folder, std::string borrowedFolder)
    : folder(std::move(folder)), borrowedFolder(std::move(borrowedFolder)) {}

std::optional<Output::Files> JobCache::Find(const std::string& fingerprint) {
    const std::string path = EntryPath(folder, fingerprint);
    {
        // The lock covers the shared set alone, so threads can read their entries at the same
        // time.
        const std::lock_guard lock(mutex);
        // Noted even on a miss, so that the entry stored afterwards survives Prune.
        wanted.insert(path);
    }
    std::optional<Output::Files> files = ReadEntry(path);
    if (!files && !borrowedFolder.empty()) files = ReadEntry(EntryPath(borrowedFolder, fingerprint));
    return files;
}

void JobCache::Store(const std::string& fingerprint, const Output::Files& files) {
    engine::Value entry = engine::Value::Map();
    for (const auto& [path, bytes] : files) entry.Set(path, bytes);
    WriteIfChanged(EntryPath(folder, fingerprint), engine::SaveValue(entry));
}

void JobCache::Prune() {
    for (const std::string& path : Files::List(folder, kExtension)) {
        // Paths are compared as text, so the listing must spell them as EntryPath does.
        if (!wanted.contains(path)) Files::Remove(path);
    }
}

}  // namespace packer
