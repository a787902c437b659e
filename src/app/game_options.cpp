/*
 * Declares the options that choose where the game starts, checks the values that the parser cannot
 * judge, and hands them to the start-up through static variables. AddTo binds the members, parsing
 * fills them, and Apply validates them before it writes anything. The level tables are read from
 * the package twice: once for the help text and once to check the chosen level.
 */
#include "app/game_options.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <limits>
#include <vector>

#include "app/command_line.h"
#include "app/startup/launch_options.h"
#include "data/install/un_zip_class.h"
#include "data/profile/player.h"
#include "data/records/GamePredata.pb.h"
#include "data/records/record_ops.h"
#include "engine/core/text.h"
#include "engine/platform/paths.h"
#include "framework/global.h"
#include "services/contrast_test.h"

namespace {

// One piece that is no number spoils the whole list: "5,10,22" gives three features, but "5,x"
// gives none at all.
std::optional<std::vector<int>> ParseFeatures(const std::string& list) {
    std::vector<int> features;
    for (const std::string& piece : engine::Split(list, ',')) {
        const std::optional<int> feature = engine::ParseInt(piece);
        if (!feature) return std::nullopt;
        features.push_back(*feature);
    }
    return features;
}

/// "101 to 114", or each id when they do not follow one another.
std::string RangeOf(const std::set<int>& levels) {
    if (levels.empty()) return "";
    // The ids are distinct and sorted, so they are consecutive exactly when their span equals
    // their count. For 101 to 114 the span is 114 - 101 + 1 = 14, the same as the 14 ids; for 101
    // and 103 it is 3 against 2 ids, so they are listed. A single id 5 reads "5 to 5".
    if (*levels.rbegin() - *levels.begin() + 1 == static_cast<int>(levels.size())) {
        return fmt::format("{} to {}", *levels.begin(), *levels.rbegin());
    }
    return fmt::format("{}", fmt::join(levels, ", "));
}

}  // namespace

std::set<int> GameOptions::PracticeLevels(const std::string& packageFolder) {
    // The tables as the package carries them, since the data folder may not have them yet.
    constexpr std::size_t kLargestTables = std::size_t{64} << 20;
    const std::optional<std::string> bytes =
        UnZipClass::Read(packageFolder + "/ReadWritePath.zip", "ReadWritePath/Config/GamePredata.bin", kLargestTables);
    kestrix::data::GamePredata tables;
    std::set<int> levels;
    // An unreadable archive and tables that do not parse both give the empty set, which Apply
    // takes as "unknown" and not as "no level is allowed".
    if (!bytes || !kestrix::data::ParseRecord(tables, *bytes)) return levels;
    for (const auto& level : tables.levels()) levels.insert(level.key());
    return levels;
}

void GameOptions::AddTo(CommandLine& commandLine) {
    // This is bound straight to the global, so parsing sets it before Apply runs. Apply can switch
    // it on as well, but does not switch it off.
    commandLine.AddFlag("--practice", Global::practiceMenus,
                        "Open the target-practice menus in place of the combat map");
    const std::string levels = RangeOf(PracticeLevels(engine::Paths::DefaultPackage()));
    commandLine.AddNumber("--practice-level", "N", practiceLevel,
                          "Go past the login straight into target-practice level N" +
                              (levels.empty() ? "" : " (" + levels + ")") + ", and on to the target-practice menus");
    commandLine.AddFlag("--records", records, "Go past the login straight to the recorded matches");
    commandLine.AddText("--features", "N,N,...", features,
                        "The A/B features, in place of the group's own; without 22 the combat main panel replaces "
                        "the map (5,10,12,13,15)");
}

std::optional<std::string> GameOptions::Apply(const std::string& packageFolder) const {
    // An empty `parsed` has two meanings, no list given or a bad list, and the next line tells
    // them apart by `features`.
    const std::optional<std::vector<int>> parsed = features.empty() ? std::nullopt : ParseFeatures(features);
    if (!features.empty() && !parsed) return "--features takes numbers: 5,10,22";
    if (practiceLevel) {
        const std::set<int> levels =
            PracticeLevels(packageFolder.empty() ? engine::Paths::DefaultPackage() : packageFolder);
        // The number is tested before it is narrowed to int. With a 32-bit int, 4294967397 would
        // otherwise wrap to 101 and could pass for a real level.
        const bool fits = *practiceLevel <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        if (!levels.empty() && (!fits || !levels.contains(static_cast<int>(*practiceLevel)))) {
            return fmt::format("--practice-level takes a target-practice level: {}", RangeOf(levels));
        }
        // Without the tables the start-up tells of a level that they lack.
        if (!fits || *practiceLevel == 0) return "--practice-level takes a target-practice level";
    }
    // The checks end above this line, and from here on shared state is written. Without the option
    // the features are left alone.
    if (parsed) kestrix::ContrastTest::OverrideFeatures(*parsed);
    // 0 stands for "no level" here, which is why a given 0 is refused above when the tables cannot
    // be read.
    LaunchOptions::practiceLevel = static_cast<int>(practiceLevel.value_or(0));
    LaunchOptions::records = records;
    // A level's result, and whatever the player chooses from it, belong to the target-practice menus.
    if (LaunchOptions::practiceLevel > 0) Global::practiceMenus = true;
    // The practice menus sell and grant weapons, which the shipped profile cannot keep.
    Player::keepsPracticeWeapons = Global::practiceMenus;
    return std::nullopt;
}
