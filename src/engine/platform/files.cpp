/*
 * Reads, replaces, appends, lists and removes files by path, reporting failure through return
 * values. Whole-file writes go to a temporary file that is synced and then renamed into place.
 * ConfineTo sets two shared paths, which the reading, writing and removing functions consult
 * through LeadsOut to catch links that leave the confined folder. Writers prepare the folder
 * first, since that step also replaces such links.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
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

// Owns one descriptor and closes it at the end of its scope. A negative number, as a failed open
// gives, is held but not closed, so callers test IsOpen before use.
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

    // One call may take only part of the bytes, so the rest is offered again until none is left.
    // An interrupted call is simply repeated.
    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    /// Nothing unless it is a regular file of at most `limit` bytes, also while it is being read.
    std::optional<std::string> ReadAll(std::size_t limit) const {
        struct stat status {};
        if (fstat(number, &status) != 0 || !S_ISREG(status.st_mode) ||
            static_cast<std::uintmax_t>(status.st_size) > limit) {
            return std::nullopt;
        }
        std::string bytes;
        std::array<char, 1 << 16> piece;
        // Only a count of 0, the end of the file, stops the loop; a negative count enters the
        // body, where an interruption leads to another read.
        while (const ssize_t count = read(number, piece.data(), piece.size())) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) bytes.append(piece.data(), static_cast<std::size_t>(count));
            // The size is checked again because the file may grow after fstat. At most one piece
            // beyond the limit is ever held.
            if (bytes.size() > limit) return std::nullopt;
        }
        return bytes;
    }

private:
    int number;
};

/// The confined folder, by name and by where it truly lies.
fs::path confinedByName;
fs::path confinedTruly;

// Works on the text alone and follows no link: "/data/a/../b" becomes "/data/b" even if "a" is a
// link.
fs::path Lexical(const std::string& path) {
    std::error_code error;
    return fs::absolute(path, error).lexically_normal();
}

// Compares whole path pieces, so "/data2" is not within "/data": its relative path is "../data2".
// The root itself gives "." and counts as within. An empty root contains nothing, which is how
// confinement is off by default.
bool Within(const fs::path& root, const fs::path& path) {
    if (root.empty()) return false;
    const fs::path relative = path.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

/// The path is named below the confined folder, but a link on its way leads out of it.
bool LeadsOut(const std::string& path) {
    const fs::path lexical = Lexical(path);
    if (!Within(confinedByName, lexical)) return false;
    std::error_code error;
    // Links are resolved as far as the path exists and the rest is appended, so a file yet to be
    // created can be checked too. A path that cannot be resolved counts as leading out.
    const fs::path real = fs::weakly_canonical(lexical, error);
    return error || !Within(confinedTruly, real);
}

std::string FolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

// Reads errno, so it must run before any cleanup call that could change it. It returns false so
// that a caller can return its result directly.
bool ReportFailedWrite(const std::string& path) {
    Log::Error("Cannot write {}: {}", path, std::generic_category().message(errno));
    return false;
}

/// Creates the folder, and refuses one that leads out of the confined folder.
bool PrepareFolder(const std::string& folder) {
    if (CreateFolders(folder) && !LeadsOut(folder)) return true;
    // Gives the caller's log message a fitting reason, since no failed system call has set one
    // here.
    if (LeadsOut(folder)) errno = ELOOP;
    return false;
}

/// Opens a regular file for writing. A link, a pipe or a device in its place is replaced by the file; not blocking,
/// a pipe is never waited on.
int OpenNotFollowing(const std::string& path, int flags) {
    flags |= O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int number = open(path.c_str(), flags, 0600);
        struct stat status {};
        if (number >= 0 && fstat(number, &status) == 0 && S_ISREG(status.st_mode)) {
            // Non-blocking mode was only needed for the opening, so later writes get an ordinary
            // descriptor.
            fcntl(number, F_SETFL, fcntl(number, F_GETFL) & ~O_NONBLOCK);
            return number;
        }
        // O_NOFOLLOW reports a link as ELOOP, and a pipe without a reader gives ENXIO; a pipe with
        // a reader or a device may open but fails the regular-file test. This is decided before
        // close can change errno. Other errors, such as a folder in the place, are not cured by
        // unlinking.
        const bool inTheWay = number >= 0 || errno == ELOOP || errno == ENXIO;
        if (number >= 0) close(number);
        if (!inTheWay || attempt > 0 || unlink(path.c_str()) != 0) break;
        Log::Warning("{} was no regular file; it is replaced by one", path);
    }
    return -1;
}

bool WriteFile(const std::string& path, std::string_view bytes, const std::string* previous) {
    const std::string folder = FolderOf(path);
    if (!PrepareFolder(folder)) return ReportFailedWrite(path);

    // The temporary file lies in the target's own folder, because rename cannot cross file
    // systems. mkostemps fills in the six X's within this string and needs the suffix length to
    // leave the ending alone, by which RemoveUnfinishedWrites finds leftovers.
    std::string temporary = fmt::format("{}.XXXXXX{}", path, kUnfinished);
    const Descriptor file(mkostemps(temporary.data(), kUnfinished.size(), O_CLOEXEC));
    if (!file.IsOpen()) return ReportFailedWrite(path);
    if (!file.Write(bytes) || !file.Sync()) {
        ReportFailedWrite(path);
        unlink(temporary.c_str());
        return false;
    }
    // The new file is whole before the old one steps aside, so that one of the two is always there.
    if (previous && rename(path.c_str(), previous->c_str()) != 0 && errno != ENOENT) {
        // Not fatal: the new bytes still go into place, but the old ones are not kept. ENOENT is
        // passed over, as a first write has no old file.
        Log::Warning("{} cannot become {}: {}", path, *previous, std::generic_category().message(errno));
    }
    // Rename swaps the name in one step, so a reader finds either the old file or the new one; a
    // link at the path is itself replaced.
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        ReportFailedWrite(path);
        unlink(temporary.c_str());
        return false;
    }
    // The file is whole by now, even on a file system that cannot sync a folder.
    Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).Sync();
    return true;
}

template <class Iterator, class Filter>
std::vector<std::string> Entries(const std::string& folder, Filter wanted) {
    std::vector<std::string> paths;
    std::error_code error;
    // The error-code forms are used because a range-based loop could throw while advancing. A
    // missing folder gives an empty list, and an error midway ends the list with what was found so
    // far.
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        if (wanted(*entry)) paths.push_back(entry->path().string());
    }
    // Directory order is unspecified, so sorting makes results repeatable.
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

void ConfineTo(const std::string& root) {
    std::error_code error;
    confinedByName = root.empty() ? fs::path() : Lexical(root);
    // If the root cannot be resolved this stays empty, and then every path named below the root
    // counts as leading out.
    confinedTruly = root.empty() ? fs::path() : fs::weakly_canonical(confinedByName, error);
}

std::optional<std::string> Read(const std::string& path, std::size_t limit) {
    if (LeadsOut(path)) return std::nullopt;
    // Not blocking, so that a pipe is refused rather than waited for.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    return file.IsOpen() ? file.ReadAll(limit) : std::nullopt;
}

bool Write(const std::string& path, std::string_view bytes) {
    return WriteFile(path, bytes, nullptr);
}

bool WriteKeepingPrevious(const std::string& path, std::string_view bytes, const std::string& previous) {
    return WriteFile(path, bytes, &previous);
}

// Truncates in place, so old bytes are gone at once, unlike with Write. The caller owns the
// descriptor and must close it.
int CreateForWriting(const std::string& path) {
    if (!PrepareFolder(FolderOf(path))) return -1;
    return OpenNotFollowing(path, O_TRUNC);
}

void RemoveUnfinishedWrites(const std::string& folder) {
    for (const std::string& path : List(folder, kUnfinished)) unlink(path.c_str());
}

bool Append(const std::string& path, std::string_view bytes) {
    if (!PrepareFolder(FolderOf(path))) return ReportFailedWrite(path);
    // With O_APPEND the kernel moves to the end at each write, even if another writer has added
    // bytes meanwhile.
    const Descriptor file(OpenNotFollowing(path, O_APPEND));
    return (file.IsOpen() && file.Write(bytes)) || ReportFailedWrite(path);
}

bool Copy(const std::string& from, const std::string& to) {
    const std::optional<std::string> bytes = Read(from, kAnyLimit);
    if (!bytes) Log::Error("Cannot read {}", from);
    return bytes && Write(to, *bytes);
}

bool CreateFolders(const std::string& path) {
    std::error_code error;
    const fs::path lexical = Lexical(path);
    if (Within(confinedByName, lexical)) {
        // Walks from the root downwards: for "/data/a/b" below "/data" it checks "/data/a", then
        // "/data/a/b". Removing a link leaves its target alone, and links that stay inside are
        // kept.
        fs::path step = confinedByName;
        for (const fs::path& piece : lexical.lexically_relative(confinedByName)) {
            step /= piece;
            if (fs::is_symlink(step, error) && LeadsOut(step) && fs::remove(step, error)) {
                Log::Warning("{} led out of the data folder; it is replaced by a folder", step.string());
            }
        }
    }
    fs::create_directories(path, error);
    // Asks for the outcome, since create_directories also returns false when the folder was
    // already there.
    return IsFolder(path);
}

bool Remove(const std::string& path) {
    // A link itself may go, but nothing that lies beyond one.
    if (LeadsOut(FolderOf(path))) return false;
    std::error_code error;
    fs::remove_all(path, error);
    // Exists follows links, so a dangling link would look like nothing; the second test catches
    // it.
    return !Exists(path) && !fs::is_symlink(path, error);
}

std::optional<std::string> SetAside(const std::string& path) {
    if (LeadsOut(FolderOf(path))) return std::nullopt;
    std::string aside = path + ".damaged";
    // Counts up until a name is free, because rename would overwrite an earlier damaged copy.
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
    if (rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
}

std::vector<std::string> List(const std::string& folder, std::string_view suffix, Depth depth) {
    const auto wanted = [&](const fs::directory_entry& entry) {
        std::error_code error;
        // A link to a regular file counts as one, and an empty suffix matches every name.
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
    // Normalizing first lets inner steps cancel: "a/../b" becomes "b" and is accepted, while
    // "a/../../b" becomes "../b" and is refused. Only the text is judged; links are not looked at.
    const fs::path path = fs::path(relative).lexically_normal();
    if (path.is_absolute() || (!path.empty() && *path.begin() == "..")) return std::nullopt;
    return (fs::path(root) / path).string();
}

}  // namespace engine::Files
