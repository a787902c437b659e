/*
 * Compares the settings declared in code with the shipped settings file, in both directions, and
 * then reads each declared one to see whether its value is accepted. Keys flattens the nested file
 * into the dotted form that the declarations use, so the two sets can be subtracted.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "framework/settings/game_settings.h"
#include "support/game/game_test.h"
#include "support/log_capture.h"

namespace {

using testing::IsEmpty;
using DeclaredSettings = support::GameTest;

/// The dotted keys of the values in a settings file.
void Keys(const nlohmann::json& group, const std::string& prefix, std::set<std::string>& keys) {
    for (const auto& [name, value] : group.items()) {
        if (value.is_object()) {
            // Groups add their name to the prefix and are not keys themselves: {"a": {"b": 1}}
            // gives "a.b". An array counts as one value.
            Keys(value, prefix + name + '.', keys);
        } else {
            keys.insert(prefix + name);
        }
    }
}

TEST_F(DeclaredSettings, ThePackageGivesEachOneAValueOfItsKindAndRangeAndNoOtherKey) {
    std::set<std::string> declared;
    for (const GameSettings::Any& setting : GameSettings::All()) {
        const std::string_view key = std::visit([](const auto& each) { return each.key; }, setting);
        EXPECT_TRUE(declared.emplace(key).second) << key << " is declared twice";
    }
    std::set<std::string> shipped;
    const std::string path = engine::Paths::Package() + "/settings.json";
    Keys(nlohmann::json::parse(engine::Files::Read(path).value()), "", shipped);
    std::vector<std::string> undeclared, unshipped;
    // set_difference needs sorted ranges, which std::set provides.
    std::ranges::set_difference(shipped, declared, std::back_inserter(undeclared));
    std::ranges::set_difference(declared, shipped, std::back_inserter(unshipped));
    EXPECT_THAT(undeclared, IsEmpty())
        << "in content/settings.yaml, not declared in framework/settings/game_settings.h";
    EXPECT_THAT(unshipped, IsEmpty()) << "declared, with no value in content/settings.yaml";

    // Reading a setting reports a bad value through the log, so an empty log means that each value
    // was accepted. The capture begins here to cover just these reads.
    const support::LogCapture log;
    for (const GameSettings::Any& setting : GameSettings::All()) {
        std::visit([](const auto& each) { engine::Settings::Get(each); }, setting);
    }
    EXPECT_EQ(log.Text(), "");
}

}  // namespace
