#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files by full path. Nothing here throws, and all of it may be used from any thread.
namespace engine::Files {

// What Read takes whole, by kind of file: far above anything the game writes. A larger file reads as damaged.
/// Saves, preferences, settings, ids and other records.
inline constexpr std::size_t kRecordLimit = std::size_t{4} << 20;
/// Tables and configuration.
inline constexpr std::size_t kTableLimit = std::size_t{64} << 20;
/// Archives, bundles and the package's resources.
inline constexpr std::size_t kAnyLimit = std::size_t{1} << 30;

/// Keeps every write and removal below `root` inside it, from now on: a link there that leads out of it is neither
/// followed nor read through. Writing replaces such a link by a file or a folder of its own. Empty: no such folder.
/// Set once, before other threads use Files.
void ConfineTo(const std::string& root);

bool Exists(const std::string& path);
bool IsFolder(const std::string& path);

/// The bytes of a regular file of at most `limit` bytes; nothing if it is missing, cannot be read, is a device, a
/// pipe or a folder, is larger, or is below the confined folder and reached through a link that leads out of it.
std::optional<std::string> Read(const std::string& path, std::size_t limit = kAnyLimit);

/// Writes a lasting file, creating its folders. After a crash or a power cut the file holds either all of its old
/// bytes or all of the new ones. A failure is logged as an error and leaves the old file as it was. A link in the
/// file's place is replaced, never written through.
[[nodiscard]] bool Write(const std::string& path, std::string_view bytes);

/// As Write, and the file's old bytes, when there was one, become `previous`. After a crash there is at least one
/// of the two, and whichever is there is whole.
[[nodiscard]] bool WriteKeepingPrevious(const std::string& path, std::string_view bytes, const std::string& previous);

/// Creates or truncates a file for writing in pieces, with its folders, and gives its descriptor; -1 on failure.
/// A link in its place is replaced by the new file.
int CreateForWriting(const std::string& path);

/// Clears away what a crash during Write has left directly in that folder. Nobody may be writing there.
void RemoveUnfinishedWrites(const std::string& folder);

/// Adds to the end of a log-like file, creating it if needed. Makes no promise about a crash. A link in its place is
/// replaced by a new file.
[[nodiscard]] bool Append(const std::string& path, std::string_view bytes);

/// Replaces `to` as Write does.
[[nodiscard]] bool Copy(const std::string& from, const std::string& to);

/// True if the folder exists afterwards. Below the confined folder, a link on the way that leads out of it is
/// replaced by a folder.
bool CreateFolders(const std::string& path);

/// Removes a file, or a folder with all in it. True if nothing is there afterwards.
bool Remove(const std::string& path);

/// Renames a damaged file to the first free one of "<path>.damaged", "<path>.damaged-2" ..., and gives that path.
std::optional<std::string> SetAside(const std::string& path);

enum class Depth { TopLevel, Recursive };

/// Full paths of the files whose names end in `suffix`, sorted. A missing folder has none.
std::vector<std::string> List(const std::string& folder, std::string_view suffix = {}, Depth depth = Depth::TopLevel);

/// Full paths of the folders directly in `folder`, sorted.
std::vector<std::string> ListFolders(const std::string& folder);

/// `relative` joined to `root`; nothing if it is absolute, holds a NUL or climbs out of `root`.
std::optional<std::string> Below(std::string_view root, std::string_view relative);

}  // namespace engine::Files
