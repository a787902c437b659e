#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The key-value store in "preferences.json". A key holds one integer, float or text; asking for it as another
/// kind gives the fallback. Changes are saved at the end of the step that made them. Main thread only.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the file now if anything has changed. A failed write is tried again with the next change and at exit.
    static void Save();

private:
    friend class Platform;
    /// A damaged file is set aside, and the store starts empty.
    static void Open();
    static void Close();
};

}  // namespace engine
