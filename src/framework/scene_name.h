/*
 * Holds the scenes' names as compile-time constants, and tells the target-practice fields from
 * other scenes by looking a name up in one list.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

struct SceneName {
    static constexpr std::string_view SplashScene = "Splash";
    static constexpr std::string_view GameScene = "Game";
    static constexpr std::string_view ShootScene = "Shoot";
    static constexpr std::string_view RecScene = "Rec";
    /// Holds nothing: a target-practice level lays its ground and battle on it, away from the menus.
    static constexpr std::string_view PracticeLevelScene = "Tools/PracticeLevel";

    static constexpr std::string_view Bake_Military = "Bake_Military";
    static constexpr std::string_view Bake_Military2 = "Bake_Military2";
    static constexpr std::string_view Bake_Garage = "Bake_Garage";
    static constexpr std::string_view Bake_Harbour = "Bake_Harbour";
    // The value ends in "Daylight", not in "Day" as the constant does.
    static constexpr std::string_view Bake_OutFactory_Day = "Bake_OutFactory_Daylight";
    // The value has a small "n", and the comparison is exact, so "Bake_OutFactory_Night" is not
    // found among the fields.
    static constexpr std::string_view Bake_OutFactory_Night = "Bake_OutFactory_night";
    static constexpr std::string_view Bake_Factory_Drop = "Bake_Factory_Drop";

    /// The target-practice fields.
    static constexpr std::array ShootFields{Bake_Garage,         Bake_Harbour,          Bake_Military,
                                            Bake_OutFactory_Day, Bake_OutFactory_Night, Bake_Factory_Drop,
                                            Bake_Military2};

    // "Shoot" and the empty practice scene give false, as neither is in the list; a new field
    // counts only once it is added to ShootFields.
    static bool isShootingScene(std::string_view cur) { return std::ranges::count(ShootFields, cur) > 0; }
};
