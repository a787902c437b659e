/*
 * Unpacks a new player's saves into the data folder first, then initializes the save manager and
 * the player, in that order.
 */
#include "support/game/new_player_test.h"

#include "data/install/un_zip_class.h"
#include "data/profile/player.h"
#include "data/profile/save_manager.h"
#include "engine/platform/paths.h"

namespace support {

NewPlayerTest::NewPlayerTest() {
    EXPECT_TRUE(UnZipClass::UnZip(engine::Paths::Package() + "/ReadWritePath.zip", dataFolder.Path()));
    SaveManager::Instance().Init();
    Player::instance().InItData();
}

}  // namespace support
