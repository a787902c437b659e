#include "app/game_options.h"

#include <limits>

#include "app/command_line.h"
#include "app/startup/launch_options.h"
#include "data/profile/player.h"
#include "framework/global.h"

void GameOptions::AddTo(CommandLine& commandLine) {
    commandLine.AddFlag("--practice", Global::practiceMenus,
                        "Open the target-practice menus in place of the combat map");
    commandLine.AddNumber(
        "--practice-level", "N", practiceLevel,
        "Go past the login straight into target-practice level N, and on to the target-practice menus");
    commandLine.AddFlag("--records", records, "Go past the login straight to the recorded matches");
}

void GameOptions::Apply() const {
    const bool fits = practiceLevel <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    LaunchOptions::practiceLevel = fits ? static_cast<int>(practiceLevel) : 0;
    LaunchOptions::records = records;
    // A level's result, and whatever the player chooses from it, belong to the target-practice menus.
    if (LaunchOptions::practiceLevel > 0) Global::practiceMenus = true;
    // The practice menus sell and grant weapons, which the shipped profile cannot keep.
    Player::keepsPracticeWeapons = Global::practiceMenus;
}
