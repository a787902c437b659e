#pragma once

#include "support/game/driver.h"

namespace support {

/// From the start of the game, through the login and the map, into the stage that the map offers next.
inline void EnterTheNextStage(Driver& game) {
    game.Step(200);
    game.Do("tap Login");
    game.Step(300);
    game.Do("tap MainMapPanel/Enter");
    game.Step(120);
    game.Do("tap Enter");
}

}  // namespace support
