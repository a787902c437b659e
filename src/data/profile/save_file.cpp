#include "data/profile/save_file.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "data/records/field.h"
#include "engine/core/background_work.h"
#include "engine/core/json_number.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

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

using engine::Log;
using Json = nlohmann::json;

constexpr const char* kPlayerKey = "SaveVO";
constexpr const char* kGlobalKey = "GlobalConfig";

int backgroundScopes = 0;

template <class T>
bool Holds(const Json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string();
    } else {
        using Number = std::conditional_t<std::is_enum_v<T>, int, T>;
        const bool rightKind = std::numeric_limits<Number>::is_integer ? value.is_number_integer() : value.is_number();
        return rightKind && engine::JsonNumber<Number>(value).has_value();
    }
}

/// A field that is absent or unreadable keeps its default. False when one was unreadable.
template <class Record>
bool ReadRecord(const Json& object, std::optional<Record>& record) {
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

SaveFile::SaveFile(std::string filePath) : path(std::move(filePath)), previous(path + ".previous") {
    namespace Files = engine::Files;
    const bool current = Files::Exists(path);
    if (current && Parse(Files::Read(path, Files::kRecordLimit).value_or(""))) return;
    // No file at all is a first start; a previous file alone, a write cut short between its two renames.
    if (!current && !Files::Exists(previous)) return;

    std::optional<std::string> aside;
    if (current) {
        aside = Files::SetAside(path);
        locked = !aside;
        if (aside) Log::Warning("{} is damaged; it is kept as {}", path, *aside);
    }
    std::optional<PlayerConfig> partPlayer = std::exchange(player, std::nullopt);
    std::optional<GlobalConfig> partGlobal = std::exchange(global, std::nullopt);
    std::map<std::string, float> partNumbers = std::exchange(numbers, {});
    if (Files::Exists(previous) && Parse(Files::Read(previous, Files::kRecordLimit).value_or(""))) {
        if (current) Log::Warning("The save before it, {}, is read in its place", previous);
    } else {
        player = std::move(partPlayer);
        global = std::move(partGlobal);
        numbers = std::move(partNumbers);
        if (current) lost = aside.value_or(path);
    }
    Sync();
}

bool SaveFile::Parse(const std::string& text) {
    player.reset();
    global.reset();
    numbers.clear();
    const Json file = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!file.is_object()) return false;

    bool whole = true;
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

SaveFile::InBackground::InBackground() {
    ++backgroundScopes;
}

SaveFile::InBackground::~InBackground() {
    --backgroundScopes;
}

bool SaveFile::Sync() {
    if (locked) {
        Log::Error("Nothing is saved: {} is damaged and cannot be renamed", path);
        unsaved = true;
        return false;
    }
    if (backgroundScopes == 0) {
        writing = {};
        unsaved = !engine::Files::WriteKeepingPrevious(path, Text(), previous);
        return !unsaved;
    }

    // It logs its own failure.
    auto write = [path = path, previous = previous, text = Text(), before = std::move(writing), failed = &unsaved,
                  work = std::optional(engine::BackgroundWork())]() mutable {
        before = {};
        *failed = !engine::Files::WriteKeepingPrevious(path, text, previous);
        work.reset();
    };
    writing = std::async(std::launch::async, std::move(write));
    return true;
}

std::string SaveFile::Text() const {
    Json file = Json::object();
    for (const auto& [key, number] : numbers) {
        if (std::isfinite(number)) file[key] = number;
    }
    if (player) file[kPlayerKey] = WriteRecord(*player);
    if (global) file[kGlobalKey] = WriteRecord(*global);
    return file.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

}  // namespace nudra
