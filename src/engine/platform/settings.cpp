#include "engine/platform/settings.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <mutex>
#include <set>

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

std::mutex warnedMutex;
/// The keys already warned about, since a setting may be read in every battle.
std::set<std::string, std::less<>> warned;

/// What a value is, without the value itself, which may be a key.
std::string_view KindOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::string: return "a text";
        case Json::value_t::boolean: return "true or false";
        case Json::value_t::number_float: return "a number with a fraction";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "a whole number";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "a group";
        default: return "empty";
    }
}

template <class T>
T Refuse(std::string_view key, std::string_view what, std::string_view wanted, T fallback) {
    const std::lock_guard lock(warnedMutex);
    if (warned.emplace(key).second) {
        Log::Warning("The setting \"{}\" is {}, not {}; {} is used in its place", key, what, wanted,
                     Json(fallback).dump());
    }
    return fallback;
}

/// A group on the key's way that is set to something else, as "record": "yes" for "record.enabled".
const Json* GroupThatIsNone(std::string_view key, std::string& group) {
    for (std::size_t dot = key.find('.'); dot != std::string_view::npos; dot = key.find('.', dot + 1)) {
        const auto entry = entries.find(key.substr(0, dot));
        if (entry != entries.end()) {
            group = key.substr(0, dot);
            return &*entry;
        }
    }
    return nullptr;
}

/// The entry of the key, or the fallback after a warning when the entry is of another kind.
template <class T>
T Get(std::string_view key, bool (Json::*isRightKind)() const noexcept, std::string_view kind, T fallback) {
    const auto entry = entries.find(key);
    if (entry == entries.end()) {
        std::string group;
        if (const Json* none = GroupThatIsNone(key, group)) {
            return Refuse(key, fmt::format("missing, as \"{}\" is {}", group, KindOf(*none)), "set", fallback);
        }
        return fallback;
    }
    if (!((*entry).*isRightKind)()) return Refuse(key, KindOf(*entry), kind, fallback);
    return entry->get<T>();
}

}  // namespace

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, &Json::is_string, "a text", std::string(fallback));
}

int Settings::GetInt(std::string_view key, int fallback) {
    const auto whole = Get<std::int64_t>(key, &Json::is_number_integer, "a whole number", fallback);
    // A number beyond an int would wrap; the unsigned ones above the signed range read as negative here.
    const auto entry = entries.find(key);
    const bool tooLarge = entry != entries.end() && entry->is_number_unsigned() &&
                          entry->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (tooLarge || whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) {
        return Refuse(key, "too large a whole number", "one within ±2147483647", fallback);
    }
    return static_cast<int>(whole);
}

float Settings::GetFloat(std::string_view key, float fallback) {
    return Get(key, &Json::is_number, "a number", fallback);
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    return Get(key, &Json::is_boolean, "true or false", fallback);
}

void Settings::Reload() {
    entries.clear();
    {
        const std::lock_guard lock(warnedMutex);
        warned.clear();
    }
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
