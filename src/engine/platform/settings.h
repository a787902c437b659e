#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace engine {

/// A setting as the game declares it: its dotted key, the value it takes when it is missing or unusable, and, for
/// a number, the range it must lie in. The game's settings are declared in framework/settings/game_settings.h.
template <class T>
struct Setting {
    std::string_view key;
    T fallback{};
    T least = std::numeric_limits<T>::lowest();
    T most = std::numeric_limits<T>::max();
};

/// A switch has no range.
template <>
struct Setting<bool> {
    std::string_view key;
    bool fallback = false;
};

/// A text has no range. Its fallback is never a key, token or pass phrase: those come from the package alone.
template <>
struct Setting<std::string_view> {
    std::string_view key;
    std::string_view fallback = {};
};

/// Hosts, keys and switches that an installation may change: the package's "settings.json" (from
/// content/settings.yaml) overridden, key by key, by "settings.json" in the writable root. A dot in a key steps into
/// a group: "ads.fill".
///
/// A value of another kind, out of its range, null, or hidden by a group set to something else ("ads": null) is
/// ignored after a warning, once a key until the next `Reload`: an installed one gives way to the package's, the
/// package's to the declared fallback. A missing key quietly gives the package's value, else the fallback. The
/// warning shows a number or switch, never a text, which may be a key. Readable from any thread.
class Settings {
public:
    static std::string Get(const Setting<std::string_view>& setting);
    static bool Get(const Setting<bool>& setting);
    static int Get(const Setting<int>& setting);
    static float Get(const Setting<float>& setting);

    /// Reads both files again. A damaged one is ignored with a warning that shows none of its text.
    static void Reload();
};

}  // namespace engine
