/*
 * Appends reported calls to a file as lines of JSON and moves a full file aside. Record builds the
 * line before it looks at the file's size, so that the limit takes in the line about to be
 * written.
 */
#include "services/sdk/event_journal.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"

namespace EventJournal {
namespace {

std::string Line(std::string_view service, std::string_view call, std::string_view name,
                 const EventParameters& parameters) {
    EventParameters head = {{"service", std::string(service)}, {"call", std::string(call)}};
    if (!name.empty()) head.emplace_back("name", std::string(name));

    const std::string fields = ToJsonObject(head);
    // The outer braces of `fields` are cut off so that its members join the object that begins
    // with the time: {"call":"pause"} becomes "call":"pause". Empty parameters leave out their key
    // altogether.
    return fmt::format("{{\"time\":{},{}{}}}\n", static_cast<std::int64_t>(engine::Time::UnixNow()),
                       fields.substr(1, fields.size() - 2),
                       parameters.empty() ? "" : ",\"parameters\":" + ToJsonObject(parameters));
}

}  // namespace

void Record(std::string_view service, std::string_view call, std::string_view name, const EventParameters& parameters) {
    const std::filesystem::path folder = engine::Paths::Writable();
    const std::string line = Line(service, call, name, parameters);

    std::error_code error;
    // A file that does not exist yet sets `error`, which skips the move and lets Append begin the
    // file.
    const std::uintmax_t size = std::filesystem::file_size(folder / kFile, error);
    if (!error && size + line.size() > kMaxBytes) {
        std::filesystem::rename(folder / kFile, folder / kOlderFile, error);
        // The line is dropped here, so a file that cannot be moved does not grow past the limit.
        if (error) return engine::Log::Warning("{} is full and cannot be moved: {}", kFile, error.message());
    }
    if (!engine::Files::Append(folder / kFile, line)) engine::Log::Warning("An event could not be added to {}", kFile);
}

}  // namespace EventJournal
