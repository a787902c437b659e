#include "engine/platform/settings.h"

#include "engine/core/log.h"
#include "engine/platform/json_file.h"
#include "engine/platform/paths.h"

namespace engine {
namespace {

using Json = nlohmann::json;

/// By dotted key.
Json entries = Json::object();

void Overlay(const Json& group, const std::string& prefix) {
    for (const auto& [name, value] : group.items()) {
        if (value.is_object()) {
            Overlay(value, prefix + name + '.');
        } else {
            entries[prefix + name] = value;
        }
    }
}

template <class T>
T Get(std::string_view key, bool (Json::*isRightKind)() const noexcept, T fallback) {
    const auto entry = entries.find(key);
    return entry != entries.end() && ((*entry).*isRightKind)() ? entry->get<T>() : fallback;
}

}  // namespace

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, &Json::is_string, std::string(fallback));
}

int Settings::GetInt(std::string_view key, int fallback) {
    return Get(key, &Json::is_number_integer, fallback);
}

float Settings::GetFloat(std::string_view key, float fallback) {
    return Get(key, &Json::is_number, fallback);
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    return Get(key, &Json::is_boolean, fallback);
}

void Settings::Reload() {
    entries.clear();
    for (const std::string& folder : {Paths::Package(), Paths::Writable()}) {
        const std::string path = folder + "/settings.json";
        if (const std::optional<Json> file = ReadJsonObject(path)) {
            Overlay(*file, "");
        } else {
            Log::Warning("{} is not a JSON object, and is ignored", path);
        }
    }
}

}  // namespace engine
