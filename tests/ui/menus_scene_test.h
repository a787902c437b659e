#pragma once

#include "data/data_core.h"
#include "data/profile/player.h"
#include "engine/scene/scene.h"
#include "support/game/game_test.h"

/// A game that has installed its tables and opened the "Game" scene, with the map taken away so that a screen under
/// test stands alone over the menus.
class MenusSceneTest : public support::GameTest {
protected:
    void OpenTheMenusWithoutTheMap() {
        LoadScene("Splash");
        EXPECT_TRUE(StepUntil([] { return QV::Data::DataCore::Instance().DataReady(); }));
        StepSeconds(2);
        player.InItData();
        LoadScene("Game");
        Step(5);
        engine::Destroy(engine::FindObject("MainMapPanel"));
    }

    Player& player = Player::instance();
};
