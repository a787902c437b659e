#include "app/game_options.h"

#include <limits>
#include <vector>

#include "app/command_line.h"
#include "app/startup/launch_options.h"
#include "data/profile/player.h"
#include "engine/core/text.h"
#include "framework/global.h"
#include "services/contrast_test.h"

namespace {

std::optional<std::vector<int>> ParseFeatures(const std::string& list) {
    std::vector<int> features;
    for (const std::string& piece : engine::Split(list, ',')) {
        const std::optional<int> feature = engine::ParseInt(piece);
        if (!feature) return std::nullopt;
        features.push_back(*feature);
    }
    return features;
}

}  // namespace

void GameOptions::AddTo(CommandLine& commandLine) {
    commandLine.AddFlag("--practice", Global::practiceMenus,
                        "Open the target-practice menus in place of the combat map");
    commandLine.AddNumber(
        "--practice-level", "N", practiceLevel,
        "Go past the login straight into target-practice level N, and on to the target-practice menus");
    commandLine.AddFlag("--records", records, "Go past the login straight to the recorded matches");
    commandLine.AddText("--features", "N,N,...", features,
                        "The A/B features, in place of the group's own; without 22 the combat main panel replaces "
                        "the map (5,10,12,13,15)");
}

std::optional<std::string> GameOptions::Apply() const {
    if (!features.empty()) {
        const std::optional<std::vector<int>> parsed = ParseFeatures(features);
        if (!parsed) return "--features takes numbers: 5,10,22";
        kestrix::ContrastTest::OverrideFeatures(*parsed);
    }
    const bool fits = practiceLevel <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    LaunchOptions::practiceLevel = fits ? static_cast<int>(practiceLevel) : 0;
    LaunchOptions::records = records;
    // A level's result, and whatever the player chooses from it, belong to the target-practice menus.
    if (LaunchOptions::practiceLevel > 0) Global::practiceMenus = true;
    // The practice menus sell and grant weapons, which the shipped profile cannot keep.
    Player::keepsPracticeWeapons = Global::practiceMenus;
    return std::nullopt;
}
