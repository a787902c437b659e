#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/game/driver.h"
#include "support/temp_folder.h"

namespace support {

/// A test that plays the game through the driver on a data folder of its own. Quitting, and the end of the test,
/// fail it if the game logged an error.
class DrivenTest : public testing::Test {
protected:
    void Quit() {
        if (game) {
            EXPECT_EQ(game->Step()["errors"], 0);
        }
        game.reset();
    }
    void TearDown() override { Quit(); }

    /// Taps the one visible node whose path ends so, then runs that many steps more.
    void TapThen(const std::string& path, int steps) {
        game->Do("tap " + path);
        game->Step(steps);
    }

    /// Saves the game of a logged-in player who has passed that many combat stages, keeping what the folder's save
    /// holds besides. `switches` go into its global configuration too.
    void SaveReturningPlayer(int stagesPassed, const Json& switches = Json::object()) {
        const bool saved = std::filesystem::exists(data / "NudraData.bin");
        Json save = Json::parse(saved ? data.Read("NudraData.bin") : "{}");
        save["SaveVO"]["maxLevel"] = stagesPassed;
        save["GlobalConfig"]["isLogined"] = true;
        save["GlobalConfig"].update(switches);
        data.Write("NudraData.bin", save.dump());
    }

    TempFolder data;
    std::optional<Driver> game;
};

}  // namespace support
