#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Hosts, keys and switches that an installation may change: the package's "settings.json" (from
/// content/settings.yaml) overridden, key by key, by "settings.json" in the writable root. A dot in a key steps into
/// a group: "ads.fill". A key that is missing gives the fallback. So does one of another kind, a whole number beyond
/// an int, or a key whose group is set to something else ("ads": "yes"), after a warning, once a key until the next
/// `Reload`. Readable from any thread.
class Settings {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static bool GetBool(std::string_view key, bool fallback = false);

    /// Reads both files again. A damaged one is ignored with a warning that shows none of its text.
    static void Reload();
};

}  // namespace engine
