#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files by full path. Nothing here throws, and all of it may be used from any thread.
namespace engine::Files {

bool Exists(const std::string& path);
bool IsFolder(const std::string& path);

/// The file's bytes; nothing if it is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);

/// Writes a lasting file, creating its folders. After a crash or a power cut the file holds either all of its old
/// bytes or all of the new ones. A failure is logged as an error and leaves the old file as it was.
[[nodiscard]] bool Write(const std::string& path, std::string_view bytes);

/// Clears away what a crash during Write has left directly in that folder. Nobody may be writing there.
void RemoveUnfinishedWrites(const std::string& folder);

/// Adds to the end of a log-like file, creating it if needed. Makes no promise about a crash.
[[nodiscard]] bool Append(const std::string& path, std::string_view bytes);

/// Replaces `to` as Write does.
[[nodiscard]] bool Copy(const std::string& from, const std::string& to);

/// True if the folder exists afterwards.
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
