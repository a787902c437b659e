/*
 * Plays the showcase scene through the driver and checks walking, shooting, physics and the
 * scrolling list together. The helpers read the Showcase component's fields and click at places
 * that the driver reported, so that no screen position of a limb is written down here.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "support/game/driver.h"

namespace {

using support::Driver;
using support::Json;

Json Fields(Driver& game) {
    return game.Find("Showcase")[0]["fields"];
}

void Click(Driver& game, const Json& place) {
    // Both halves of the click are queued before the game steps.
    for (const char* phase : {"down", "up"})
        game.Do(fmt::format("touch {} {} {}", phase, place["x"].get<float>(), place["y"].get<float>()));
    game.Step(2);
}

/// Shoots at the figure's shin in mid-stride, and gives the bodies a second later.
Json ShootTheShin(Driver& game) {
    // The limbs are looked up after these steps and clicked before any other, so the place is
    // still right although the figure moves.
    game.Step(40);
    for (const Json& limb : game.Find("SphereCollider")) {
        if (limb["path"].get<std::string>().ends_with("ShinL")) Click(game, limb);
    }
    EXPECT_EQ(Fields(game)["lastHit"], "ShinL");
    EXPECT_EQ(game.Find("ParticleSystem").size(), 1u);
    game.Step(60);
    return game.Find("RigidBody");
}

TEST(Showcase, TheFigureWalksRoundTheObstacleAndCountsAStrideEachLoop) {
    Driver game({.testScene = "Tests/Showcase"});
    // Samples 270 steps, or 4.5 seconds, ten steps apart.
    for (int sample = 0; sample < 27; ++sample) {
        game.Step(10);
        const Json place = game.Find("NavAgent")[0]["world"];
        // The obstacle takes up x from -3 to 3 and z from 32 to 36, and being outside in one
        // direction is enough.
        EXPECT_TRUE(std::abs(place[0].get<float>()) > 3 || std::abs(place[2].get<float>() - 34) > 2) << place;
    }
    EXPECT_EQ(Fields(game)["leg"], 1);
    EXPECT_EQ(Fields(game)["strides"], 5);
}

TEST(Showcase, AClickHitsTheMovingLimbAndThePiecesFallTheSameWayDrawnOrNot) {
    Driver unseen({.testScene = "Tests/Showcase"}), drawn({.testScene = "Tests/Showcase", .render = true});
    const Json bodies = ShootTheShin(unseen);
    EXPECT_EQ(bodies.size(), 6u);
    // Compares the bodies exactly, without tolerance: drawing must not influence the simulation at
    // all.
    EXPECT_EQ(ShootTheShin(drawn), bodies);
}

TEST(Showcase, TheListScrollsToItsLastRowAndButtonsAnswerWithoutShooting) {
    Driver game({.testScene = "Tests/Showcase"});
    game.Step(2);
    // The row cannot be tapped before the list is scrolled. The same command succeeds after the
    // drag below.
    EXPECT_TRUE(game.Ask("tap Last").contains("error"));
    // The finger moves in several steps, so that the game sees a drag and not a tap, and the 90
    // steps after it let the list come to rest.
    for (const char* command : {"touch down 290 60", "step 1", "touch move 290 200", "step 1", "touch move 290 800",
                                "step 1", "touch up 290 800", "step 90", "tap Last", "tap Turn"}) {
        game.Do(command);
    }
    EXPECT_EQ(Fields(game)["leg"], 2);
    // Still empty, so neither the drag nor the taps went through the interface and fired a shot.
    EXPECT_EQ(Fields(game)["lastHit"], "");
    const Json ui = game.Do("ui");
    for (const Json& text : ui["texts"]) EXPECT_TRUE(text["sound"]) << text;
}

}  // namespace
