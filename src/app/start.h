#pragma once

#include <string_view>

inline constexpr std::string_view kFirstScene = "Splash";

/// Starts the game in a running engine: registers its components and loads the first scene.
/// Throws engine::StartupError if the package lacks that scene.
void StartGame(std::string_view firstScene = kFirstScene);
