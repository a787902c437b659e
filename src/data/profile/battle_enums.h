#pragma once

#include <cstdint>

enum class Hand { LeftHand, RightHand };
/// `Watch` plays a recorded match back.
enum class GameMode { Watch, Play };
enum class GameType { TargetPractice, ActualCombat };
enum class WinOrLose { Win, Lose };
/// How well a battle went. `None` means that there is no result.
enum class ShootPhase : std::uint8_t { None, Fail, Copper, Silver, Gold, Crown };
