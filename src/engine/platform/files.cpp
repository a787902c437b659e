#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>

#include "engine/core/log.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

/// Ends the name of a file that is still being written.
constexpr std::string_view kUnfinished = ".unfinished";

class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(number);
    }

    bool IsOpen() const { return number >= 0; }
    bool Sync() const { return fsync(number) == 0; }

    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    std::optional<std::string> ReadAll() const {
        std::string bytes;
        std::array<char, 1 << 16> piece;
        while (const ssize_t count = read(number, piece.data(), piece.size())) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) bytes.append(piece.data(), static_cast<std::size_t>(count));
        }
        return bytes;
    }

private:
    int number;
};

std::string FolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

bool ReportFailedWrite(const std::string& path) {
    Log::Error("Cannot write {}: {}", path, std::generic_category().message(errno));
    return false;
}

template <class Iterator, class Filter>
std::vector<std::string> Entries(const std::string& folder, Filter wanted) {
    std::vector<std::string> paths;
    std::error_code error;
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        if (wanted(*entry)) paths.push_back(entry->path().string());
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<std::string> Read(const std::string& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

bool Write(const std::string& path, std::string_view bytes) {
    const std::string folder = FolderOf(path);
    CreateFolders(folder);

    std::string temporary = fmt::format("{}.XXXXXX{}", path, kUnfinished);
    const Descriptor file(mkostemps(temporary.data(), kUnfinished.size(), O_CLOEXEC));
    if (!file.IsOpen()) return ReportFailedWrite(path);
    if (!file.Write(bytes) || !file.Sync() || rename(temporary.c_str(), path.c_str()) != 0) {
        ReportFailedWrite(path);
        unlink(temporary.c_str());
        return false;
    }
    // The file is whole by now, even on a file system that cannot sync a folder.
    Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).Sync();
    return true;
}

void RemoveUnfinishedWrites(const std::string& folder) {
    for (const std::string& path : List(folder, kUnfinished)) unlink(path.c_str());
}

bool Append(const std::string& path, std::string_view bytes) {
    CreateFolders(FolderOf(path));
    const Descriptor file(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600));
    return (file.IsOpen() && file.Write(bytes)) || ReportFailedWrite(path);
}

bool Copy(const std::string& from, const std::string& to) {
    const std::optional<std::string> bytes = Read(from);
    if (!bytes) Log::Error("Cannot read {}", from);
    return bytes && Write(to, *bytes);
}

bool CreateFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return IsFolder(path);
}

bool Remove(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !Exists(path);
}

std::optional<std::string> SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
    if (rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
}

std::vector<std::string> List(const std::string& folder, std::string_view suffix, Depth depth) {
    const auto wanted = [&](const fs::directory_entry& entry) {
        std::error_code error;
        return entry.is_regular_file(error) && entry.path().native().ends_with(suffix);
    };
    return depth == Depth::Recursive ? Entries<fs::recursive_directory_iterator>(folder, wanted)
                                     : Entries<fs::directory_iterator>(folder, wanted);
}

std::vector<std::string> ListFolders(const std::string& folder) {
    return Entries<fs::directory_iterator>(folder, [](const auto& entry) { return IsFolder(entry.path()); });
}

std::optional<std::string> Below(std::string_view root, std::string_view relative) {
    if (root.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path path = fs::path(relative).lexically_normal();
    if (path.is_absolute() || (!path.empty() && *path.begin() == "..")) return std::nullopt;
    return (fs::path(root) / path).string();
}

}  // namespace engine::Files
