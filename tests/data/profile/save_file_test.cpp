/*
 * Checks that saves made within a `SaveFile::InBackground` scope reach the disk in order, and that
 * a direct save after them has the last word.
 */
#include "data/profile/save_file.h"

#include <gtest/gtest.h>

#include "engine/core/background_work.h"
#include "support/temp_folder.h"

namespace nudra {
namespace {

TEST(SaveFile, AWriteInTheBackgroundLandsAndNeverOvertakesALaterOne) {
    const support::TempFolder folder;
    SaveFile file(folder / "save");
    const auto save = [&](int coins) {
        file.player.emplace().coins = coins;
        file.Sync();
    };
    const auto saveInBackground = [&](int first, int last) {
        const SaveFile::InBackground saving;
        for (int coins = first; coins <= last; ++coins) save(coins);
    };
    const auto saved = [&] {
        // Waits for pending writes, then reads through a new `SaveFile`, so the memory of `file`
        // can't supply the answer.
        engine::BackgroundWork::AwaitAll();
        return SaveFile(folder / "save").player.value().coins;
    };

    saveInBackground(1, 10);
    EXPECT_EQ(saved(), 10);
    saveInBackground(11, 20);
    save(21);
    EXPECT_EQ(saved(), 21);
}

}  // namespace
}  // namespace nudra
