/*
 * Compares the package's settings with those that the game declares, in both directions. Check
 * walks the nested groups, finds the declaration for each full key, lets the Fault overload for
 * its type judge the value and notes the key; CheckSettings then looks for declared keys that were
 * not noted.
 */
#include "packer/settings_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <variant>

#include "framework/settings/game_settings.h"

namespace packer {
namespace {

/// What is wrong with the value for that setting, or nothing.
std::string Fault(const engine::Setting<std::string_view>&, const engine::Value& value) {
    return value.IsText() ? "" : "not a text";
}

// Without this overload a bool would fall to the template below, where it counts as an integral
// type and would be asked for a number.
std::string Fault(const engine::Setting<bool>&, const engine::Value& value) {
    return value.IsBool() ? "" : "not true or false";
}

template <class Number>
std::string Fault(const engine::Setting<Number>& setting, const engine::Value& value) {
    constexpr bool whole = std::is_integral_v<Number>;
    const std::string wanted =
        fmt::format("{} from {} to {}", whole ? "a whole number" : "a number", setting.least, setting.most);
    // A whole number may be written with a fraction of zero: 3.0 fits, 3.5 does not.
    const bool fits = value.IsNumber() && (!whole || std::floor(value.AsDouble()) == value.AsDouble());
    if (!fits) return "not " + wanted;
    // Both ends belong to the range. The texts are made to follow "is" in the caller's message, as
    // in "is 9, not a whole number from 1 to 4".
    if (value.AsDouble() < setting.least || value.AsDouble() > setting.most) {
        return fmt::format("{}, not {}", value.AsText(), wanted);
    }
    return "";
}

void Check(const engine::Value& group, const std::string& prefix, std::set<std::string>& found) {
    for (const engine::Value& entry : group.AsMap()) {
        const std::string key = prefix + entry.Key();
        if (entry.IsMap()) {
            // Groups become prefixes: `b` inside `a` is looked up as "a.b".
            Check(entry, key + '.', found);
            continue;
        }
        // Kept in a variable because `declared` points into it.
        const std::vector<GameSettings::Any> all = GameSettings::All();
        const auto declared = std::ranges::find_if(all, [&](const GameSettings::Any& setting) {
            return std::visit([](const auto& each) { return each.key; }, setting) == key;
        });
        if (declared == all.end()) {
            // Fail has to end the check here, since `declared` is dereferenced below.
            entry.Fail(
                fmt::format("\"{}\" is no setting of the game; declare it in "
                            "src/framework/settings/game_settings.h",
                            key));
        }
        const std::string fault = std::visit([&](const auto& each) { return Fault(each, entry); }, *declared);
        if (!fault.empty()) entry.Fail(fmt::format("\"{}\" is {}", key, fault));
        // A key can come twice by two spellings: as "a.b", and as `b` in the group `a`.
        if (!found.insert(key).second) entry.Fail(fmt::format("\"{}\" is given twice", key));
    }
}

}  // namespace

void CheckSettings(const Source& source, const engine::Value& settings) {
    std::set<std::string> found;
    Check(settings, "", found);
    for (const GameSettings::Any& setting : GameSettings::All()) {
        const std::string_view key = std::visit([](const auto& each) { return each.key; }, setting);
        if (!found.contains(std::string(key))) source.Fail(fmt::format("the setting \"{}\" has no value", key));
    }
}

}  // namespace packer
