#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

/// Why the game cannot start. The text is one line for the player, and says what to do.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The phone's services for one run. Paths, Preferences, Settings, Device, Application and Input answer while it
/// lives; there is one at a time.
class Platform {
public:
    struct Options {
        /// Empty: "package" beside the program, else "../share/marrowvane".
        std::string packageFolder;
        /// Empty: "marrowvane" in the user's data folder. Created if it is missing.
        std::string dataFolder;
        /// Makes new ids repeatable. Without it they come from the system's entropy.
        std::optional<std::uint64_t> seed;
        /// Such as "de_DE". Empty: the user's locale.
        std::string locale;
        /// Off, Application::OpenUrl only logs the address.
        bool opensUrls = false;
    };

    /// Throws StartupError if there is no package, or the data folder cannot be written or is in use.
    explicit Platform(const Options& options);
    /// Saves the preferences.
    ~Platform();

    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
};

}  // namespace engine
