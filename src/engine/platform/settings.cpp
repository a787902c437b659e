#include "engine/platform/settings.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/json_file.h"
#include "engine/platform/paths.h"

namespace engine {
namespace {

using Json = nlohmann::json;

/// One file's entries by dotted key. A group is an empty object beside the entries of its members, so that a key
/// that names a group can be told from a missing one.
struct Layer {
    Json entries = Json::object();
};

/// The writable root's file first: its entries hide the package's.
std::array<Layer, 2> layers;
constexpr std::size_t kInstalled = 0;
constexpr std::size_t kPackage = 1;

void Overlay(Json& entries, const Json& group, const std::string& prefix) {
    for (const auto& [name, value] : group.items()) {
        if (value.is_object()) {
            entries[prefix + name] = Json::object();
            Overlay(entries, value, prefix + name + '.');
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

/// Why a value cannot serve: "what it is, not what it should be".
struct Fault {
    std::string what;
    std::string wanted;
};

/// The entry of the key in one file, or why that file's word on it is unusable; nothing when the file is silent.
struct Look {
    const Json* entry = nullptr;
    std::optional<Fault> fault = std::nullopt;
};

Look Find(const Json& entries, std::string_view key) {
    const auto entry = entries.find(key);
    if (entry != entries.end()) return {.entry = &*entry};
    // A group on the key's way that is set to something else, as "record": null for "record.enabled".
    for (std::size_t dot = key.find('.'); dot != std::string_view::npos; dot = key.find('.', dot + 1)) {
        const auto group = entries.find(key.substr(0, dot));
        if (group != entries.end() && !group->is_object()) {
            return {.fault = Fault{fmt::format("missing, as \"{}\" is {}", key.substr(0, dot), KindOf(*group)), "set"}};
        }
    }
    return {};
}

std::optional<std::string> Accept(const Setting<std::string_view>&, const Json& value, Fault& fault) {
    if (value.is_string()) return value.get<std::string>();
    fault = {std::string(KindOf(value)), "a text"};
    return std::nullopt;
}

std::optional<bool> Accept(const Setting<bool>&, const Json& value, Fault& fault) {
    if (value.is_boolean()) return value.get<bool>();
    fault = {std::string(KindOf(value)), "true or false"};
    return std::nullopt;
}

std::optional<int> Accept(const Setting<int>& setting, const Json& value, Fault& fault) {
    if (!value.is_number_integer()) {
        fault = {std::string(KindOf(value)), "a whole number"};
        return std::nullopt;
    }
    // A number beyond an int would wrap; the unsigned ones above the signed range read as negative as signed.
    const bool tooLarge = value.is_number_unsigned()
                              ? value.get<std::uint64_t>() > std::uint64_t{std::numeric_limits<int>::max()}
                              : value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                    value.get<std::int64_t>() > std::numeric_limits<int>::max();
    if (tooLarge) {
        fault = {"too large a whole number", "one within ±2147483647"};
        return std::nullopt;
    }
    const int whole = value.get<int>();
    if (whole < setting.least || whole > setting.most) {
        fault = {fmt::format("{}", whole), fmt::format("a whole number from {} to {}", setting.least, setting.most)};
        return std::nullopt;
    }
    return whole;
}

std::optional<float> Accept(const Setting<float>& setting, const Json& value, Fault& fault) {
    if (!value.is_number()) {
        fault = {std::string(KindOf(value)), "a number"};
        return std::nullopt;
    }
    const double number = value.get<double>();
    if (!(number >= setting.least && number <= setting.most)) {
        fault = {value.dump(), fmt::format("a number from {} to {}", setting.least, setting.most)};
        return std::nullopt;
    }
    return static_cast<float>(number);
}

/// How the warning names the value used in place of a faulty one: a text only by where it comes from.
template <class T>
std::string Shown(const T& used, bool fromPackage) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (fromPackage) return "the package's value";
    }
    return Json(used).dump();
}

void Warn(std::string_view key, const Fault& fault, std::string_view used) {
    const std::lock_guard lock(warnedMutex);
    if (warned.emplace(key).second) {
        Log::Warning("The setting \"{}\" is {}, not {}; {} is used in its place", key, fault.what, fault.wanted, used);
    }
}

template <class Declared>
auto Get(const Declared& setting) {
    using Value = std::remove_cvref_t<decltype(*Accept(setting, Json(), std::declval<Fault&>()))>;
    std::optional<Fault> first;
    for (const std::size_t layer : {kInstalled, kPackage}) {
        const Look look = Find(layers[layer].entries, setting.key);
        Fault fault = look.fault.value_or(Fault{});
        if (look.entry) {
            if (std::optional<Value> value = Accept(setting, *look.entry, fault)) {
                if (first) Warn(setting.key, *first, Shown(*value, layer == kPackage));
                return *value;
            }
        } else if (!look.fault) {
            continue;
        }
        if (!first) first = fault;
    }
    const Value fallback(setting.fallback);
    if (first) Warn(setting.key, *first, Shown(fallback, false));
    return fallback;
}

}  // namespace

std::string Settings::Get(const Setting<std::string_view>& setting) {
    return engine::Get(setting);
}

bool Settings::Get(const Setting<bool>& setting) {
    return engine::Get(setting);
}

int Settings::Get(const Setting<int>& setting) {
    return engine::Get(setting);
}

float Settings::Get(const Setting<float>& setting) {
    return engine::Get(setting);
}

void Settings::Reload() {
    for (Layer& layer : layers) layer.entries = Json::object();
    {
        const std::lock_guard lock(warnedMutex);
        warned.clear();
    }
    const std::array<std::pair<std::size_t, std::string>, 2> files = {
        {{kPackage, Paths::Package()}, {kInstalled, Paths::Writable()}}};
    for (const auto& [layer, folder] : files) {
        const std::string path = folder + "/settings.json";
        if (const std::optional<Json> file = ReadJsonObject(path)) {
            Overlay(layers[layer].entries, *file, "");
        } else {
            Log::Warning("{} is not a JSON object, and is ignored", path);
        }
    }
}

}  // namespace engine
