/*
 * Keeps the preferences as one JSON object in memory and writes it out whole. Lookups go through
 * Entry and new values through Set, and a real change raises the flag that Save checks. Open has
 * to come first: until it sets the path, Save writes nothing.
 */
#include "engine/platform/preferences.h"

#include "engine/core/json_number.h"
#include "engine/platform/json_file.h"
#include "engine/platform/paths.h"

namespace engine {
namespace {

using Json = nlohmann::json;

Json entries = Json::object();
/// Empty while no platform is open.
std::string filePath;
bool changed = false;
bool lastSaveFailed = false;

const Json& Entry(std::string_view key) {
    // One shared null stands for a missing key, so a null in the file reads as absent too.
    static const Json kAbsent;
    const auto entry = entries.find(key);
    return entry == entries.end() ? kAbsent : *entry;
}

void Set(std::string_view key, Json value) {
    const Json& old = Entry(key);
    // JSON compares 1 and 1.0 as equal, so the kind is compared as well; otherwise SetFloat of 1.0
    // over an integer 1 would be skipped, and GetFloat would go on giving the fallback.
    if (old == value && old.is_number_float() == value.is_number_float()) return;
    entries[std::string(key)] = std::move(value);
    changed = true;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json& entry = Entry(key);
    return entry.is_number_integer() ? JsonNumber<int>(entry).value_or(fallback) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json& entry = Entry(key);
    return entry.is_number_float() ? JsonNumber<float>(entry).value_or(fallback) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json& entry = Entry(key);
    return entry.is_string() ? entry.get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

bool Preferences::HasKey(std::string_view key) {
    return !Entry(key).is_null();
}

void Preferences::DeleteKey(std::string_view key) {
    if (entries.erase(std::string(key)) > 0) changed = true;
}

void Preferences::DeleteAll() {
    if (!entries.empty()) changed = true;
    entries.clear();
}

void Preferences::Save() {
    if (!changed || filePath.empty()) return;
    // Cleared even if the write then fails, so later calls do not repeat it until something
    // changes or Close raises the flag again.
    changed = false;
    lastSaveFailed = !WriteJson(filePath, entries);
}

void Preferences::Open() {
    const std::string path = Paths::Writable() + "/preferences.json";
    entries = ReadJsonObjectOrSetAside(path);
    filePath = path;
    changed = lastSaveFailed = false;
}

void Preferences::Close() {
    if (lastSaveFailed) changed = true;
    // Has to precede the clearing, which takes away both the entries and the path.
    Save();
    entries.clear();
    filePath.clear();
}

}  // namespace engine
