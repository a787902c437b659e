#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The game's two folders, as absolute paths without a closing slash. Readable from any thread.
class Paths {
public:
    /// The read-only application package.
    static const std::string& Package();
    /// The package that is opened when none is named: "package" beside the program, or the installed one. Before
    /// the platform is made too.
    static std::string DefaultPackage();
    /// The writable root: installed tables, saves, preferences.
    static const std::string& Writable();

    /// The full path of `relative` below that folder; nothing if it is absolute or would climb out.
    static std::optional<std::string> InPackage(std::string_view relative);
    static std::optional<std::string> InWritable(std::string_view relative);

private:
    friend class Platform;
    /// Keeps other copies of the game out of the data folder until `Close`.
    static void Open(const std::string& packageFolder, const std::string& dataFolder);
    static void Close();
};

}  // namespace engine
