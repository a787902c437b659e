/*
 * Converts the player record, the global record and the loose named numbers to one JSON text and
 * back. The two field lists tie stored keys to members, and ReadRecord and WriteRecord both walk
 * them, so reading and writing stay in step. KeptFile calls back into Parse with text to read and
 * into Text for the text to write. Parse salvages what it can and reports whether anything was
 * dropped; SaveManager changes the public members and then calls Sync.
 */
#include "data/profile/save_file.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "data/records/field.h"
#include "engine/core/json_number.h"

// The quoted keys are the stored form. If one is renamed, ReadRecord finds nothing under the new
// name in older saves and the member keeps its default.
template <>
inline constexpr auto kFields<PlayerConfig> = std::tuple{
    JsonField("firstProperty", &PlayerConfig::firstProperty),
    JsonField("secondProperty", &PlayerConfig::secondProperty),
    JsonField("thirdProperty", &PlayerConfig::thirdProperty),
    JsonField("fourthProperty", &PlayerConfig::fourthProperty),
    JsonField("updateOrderId", &PlayerConfig::updateOrderId),
    JsonField("weaponState", &PlayerConfig::weaponState),
    JsonField("coins", &PlayerConfig::coins),
    JsonField("maxLevel", &PlayerConfig::maxLevel),
    JsonField("weaponInUse", &PlayerConfig::weaponInUse),
};

template <>
inline constexpr auto kFields<GlobalConfig> = std::tuple{
    JsonField("isSoundOn", &GlobalConfig::isSoundOn),
    JsonField("muteMask", &GlobalConfig::muteMask),
    JsonField("isLogined", &GlobalConfig::isLogined),
    JsonField("guide", &GlobalConfig::guide),
    JsonField("isEvaluate", &GlobalConfig::isEvaluate),
    JsonField("alertEvaluateLv", &GlobalConfig::alertEvaluateLv),
    JsonField("todayTime", &GlobalConfig::todayTime),
    JsonField("todayCount", &GlobalConfig::todayCount),
    JsonField("todayUpgardeAdCount", &GlobalConfig::todayUpgardeAdCount),
    JsonField("sendSignUp", &GlobalConfig::sendSignUp),
};

namespace nudra {
namespace {

using Json = nlohmann::json;

constexpr const char* kPlayerKey = "SaveVO";
constexpr const char* kGlobalKey = "GlobalConfig";

// Tells whether get<T> can read the value without loss of kind or range. An enumeration is checked
// only as an int, so a state of 7 passes here and is left to SaveManager to mend.
template <class T>
bool Holds(const Json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string();
    } else {
        using Number = std::conditional_t<std::is_enum_v<T>, int, T>;
        // A number written as 3.0 is not an integer to the JSON library, so an int field refuses
        // it, while a float field takes 3 as well as 3.5.
        const bool rightKind = std::numeric_limits<Number>::is_integer ? value.is_number_integer() : value.is_number();
        return rightKind && engine::JsonNumber<Number>(value).has_value();
    }
}

/// A field that is absent or unreadable keeps its default. False when one was unreadable.
template <class Record>
bool ReadRecord(const Json& object, std::optional<Record>& record) {
    // The record stays empty here, unlike an object without known fields, which yields a record of
    // defaults.
    if (!object.is_object()) return false;
    record.emplace();
    bool whole = true;
    ForEachField<Record>([&]<class T>(const Field<Record, T>& field) {
        const auto value = object.find(field.name);
        if (value == object.end()) return;
        if (Holds<T>(*value)) {
            (*record).*field.member = value->template get<T>();
        } else {
            whole = false;
        }
    });
    return whole;
}

template <class Record>
Json WriteRecord(const Record& record) {
    Json object;
    ForEachField<Record>([&](const auto& field) { object[field.name] = record.*field.member; });
    return object;
}

}  // namespace

// Both callbacks hold this object's address, so it has to stay where it was built.
SaveFile::SaveFile(std::string path)
    : kept(
          std::move(path), [this](const std::string& text) { return Parse(text); }, [this] { return Text(); }) {
    if (kept.ReadInPlace()) Sync();
}

bool SaveFile::Parse(const std::string& text) {
    // The contents are cleared first, so nothing from an earlier text mixes with this one.
    player.reset();
    global.reset();
    numbers.clear();
    // With exceptions off, malformed text gives a discarded value, which the object test below
    // turns away.
    const Json file = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!file.is_object()) return false;

    bool whole = true;
    // Reading goes on after a bad entry. With {"SaveVO":{"coins":"x","maxLevel":4},"a":1.5}, coins
    // stays 0, maxLevel becomes 4, numbers["a"] becomes 1.5, and the result is false.
    for (const auto& [key, value] : file.items()) {
        if (key == kPlayerKey) {
            whole &= ReadRecord(value, player);
        } else if (key == kGlobalKey) {
            whole &= ReadRecord(value, global);
        } else if (Holds<float>(value)) {
            numbers[key] = value.get<float>();
        } else {
            whole = false;
        }
    }
    return whole;
}

std::string SaveFile::Text() const {
    Json file = Json::object();
    for (const auto& [key, number] : numbers) {
        // JSON has no NaN or infinity: the library would write null, which Parse would then count
        // as damage.
        if (std::isfinite(number)) file[key] = number;
    }
    // The records go in after the numbers, so a number stored under the same key gives way to the
    // record.
    if (player) file[kPlayerKey] = WriteRecord(*player);
    if (global) file[kGlobalKey] = WriteRecord(*global);
    // Bytes that are not UTF-8 are replaced, where the library's default handler would throw and
    // stop the save.
    return file.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

}  // namespace nudra
