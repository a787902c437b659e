#include "data/profile/kept_file.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "engine/core/background_work.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace nudra {
namespace {

namespace Files = engine::Files;
using engine::Log;

int backgroundScopes = 0;

/// Anything at all in that place, a link that leads nowhere among it.
bool Present(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::string Contents(const std::string& path) {
    return Files::Read(path, Files::kRecordLimit).value_or("");
}

}  // namespace

KeptFile::KeptFile(std::string filePath, const Reader& read, Writer writer)
    : path(std::move(filePath)), previous(path + ".previous"), write(std::move(writer)) {
    const bool current = Present(path);
    const std::string bytes = current ? Contents(path) : std::string();
    if (current && read(bytes)) return;
    // No file at all is a first start; a previous file alone, a write cut short between its two renames.
    if (!current && !Files::Exists(previous)) return;

    readInPlace = true;
    std::optional<std::string> aside;
    if (current) {
        aside = Files::SetAside(path);
        locked = !aside;
        if (aside) Log::Warning("{} is damaged; it is kept as {}", path, *aside);
    }
    if (Files::Exists(previous) && read(Contents(previous))) {
        if (current) Log::Warning("The save before it, {}, is read in its place", previous);
    } else {
        read(bytes);
        if (current) {
            lost = aside.value_or(path);
        } else if (const std::optional<std::string> kept = Files::SetAside(previous)) {
            // The only copy left is damaged: the next write but one would replace it.
            Log::Warning("{} is damaged; it is kept as {}", previous, *kept);
            lost = *kept;
        }
    }
}

KeptFile::~KeptFile() = default;

KeptFile::InBackground::InBackground() {
    ++backgroundScopes;
}

KeptFile::InBackground::~InBackground() {
    --backgroundScopes;
}

bool KeptFile::Sync() {
    if (locked) {
        Log::Error("Nothing is saved: {} is damaged and cannot be renamed", path);
        unsaved = true;
        return false;
    }
    if (backgroundScopes == 0) {
        writing = {};
        unsaved = !Files::WriteKeepingPrevious(path, write(), previous);
        return !unsaved;
    }

    // It logs its own failure.
    auto work = [path = path, previous = previous, text = write(), before = std::move(writing), failed = &unsaved,
                 held = std::optional(engine::BackgroundWork())]() mutable {
        before = {};
        *failed = !Files::WriteKeepingPrevious(path, text, previous);
        held.reset();
    };
    writing = std::async(std::launch::async, std::move(work));
    return true;
}

bool KeptFile::Retry() {
    if (!unsaved) return true;
    // Nothing frees the place of a file that could not be set aside.
    return !locked && Sync();
}

}  // namespace nudra
