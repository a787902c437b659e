/*
 * Settles the package and data folders and claims the data folder for one running game. Open makes
 * both paths absolute, tests them, tries the lock and then prepares the data folder. The getters
 * and the In functions read the two strings that Open sets, so they are of use from then on. Close
 * gives up the claim but leaves the strings as they are.
 */
#include "engine/platform/paths.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/platform/files.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string package;
std::string writable;
/// The data folder, open and locked. The system lifts the lock when the process ends, however it ends.
int claim = -1;

std::string Absolute(const fs::path& folder) {
    std::error_code error;
    const fs::path path = fs::absolute(folder, error).lexically_normal();
    // A path with a closing slash has no file name, and its parent is the same path without the
    // slash: "/data/game/" becomes "/data/game".
    return (path.has_filename() ? path : path.parent_path()).string();
}

bool IsPackage(const fs::path& folder) {
    return Files::IsFolder(folder / "resources");
}

fs::path DefaultPackageFolder() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path installed = programFolder.parent_path() / "share/marrowvane";
    const fs::path beside = programFolder / "package";
    // For /opt/bin/game the two are /opt/share/marrowvane and /opt/bin/package. The one beside
    // wins if both exist, and is also the answer if neither does.
    return !IsPackage(beside) && IsPackage(installed) ? installed : beside;
}

fs::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG standard asks.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "marrowvane";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share/marrowvane";
    throw StartupError("There is no home folder to keep saved games in; name a folder with --data-dir.");
}

/// Tries it: permissions do not tell of a read-only or special file system.
bool CanWriteIn(const std::string& folder) {
    // mkstemp writes the chosen name over the X's, so probe then names the file to unlink.
    std::string probe = folder + "/.probe-XXXXXX";
    const int file = mkstemp(probe.data());
    if (file < 0) return false;
    close(file);
    unlink(probe.c_str());
    return true;
}

}  // namespace

std::string Paths::DefaultPackage() {
    return Absolute(DefaultPackageFolder());
}

const std::string& Paths::Package() {
    return package;
}

const std::string& Paths::Writable() {
    return writable;
}

std::optional<std::string> Paths::InPackage(std::string_view relative) {
    return Files::Below(package, relative);
}

std::optional<std::string> Paths::InWritable(std::string_view relative) {
    return Files::Below(writable, relative);
}

void Paths::Open(const std::string& packageFolder, const std::string& dataFolder) {
    // The lock belongs to the open descriptor, so an earlier claim of this same process would
    // block the new one too.
    Close();
    package = Absolute(packageFolder.empty() ? DefaultPackageFolder() : fs::path(packageFolder));
    if (!IsPackage(package)) {
        throw StartupError(fmt::format("The game's package is missing from {}; build it with ./run.sh.", package));
    }
    writable = Absolute(dataFolder.empty() ? DefaultDataFolder() : fs::path(dataFolder));
    if (!Files::CreateFolders(writable) || !CanWriteIn(writable)) {
        throw StartupError(
            fmt::format("The data folder {} cannot be written; name another with --data-dir.", writable));
    }

    // O_CLOEXEC keeps the lock out of programs started from here, which could otherwise hold it
    // after the game ends.
    claim = open(writable.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Any other failure is a file system without locks, which is no reason not to play.
    if (flock(claim, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        Close();
        throw StartupError(fmt::format(
            "The game is already running on the data folder {}; close it, or name another with --data-dir.", writable));
    }
    // Comes after the lock test, since a copy that holds the lock may be writing here.
    Files::ConfineTo(writable);
    Files::RemoveUnfinishedWrites(writable);
}

void Paths::Close() {
    // The exchange leaves -1 behind, so a second Close does not close a descriptor number that has
    // been reused.
    if (claim >= 0) close(std::exchange(claim, -1));
    Files::ConfineTo("");
}

}  // namespace engine
