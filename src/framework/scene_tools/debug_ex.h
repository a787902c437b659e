#pragma once

#include <exception>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"

/// Makes a call only in a build that defines `MARROWVANE_EDITOR` (the developer's tools build) or `DEBUG`; in others
/// not even its arguments are evaluated: `QV_DEBUG(DebugEx::Log(Describe(shot)))`.
#if defined(MARROWVANE_EDITOR) || defined(DEBUG)
#define QV_DEBUG(...) (__VA_ARGS__)
#else
#define QV_DEBUG(...) (false ? (__VA_ARGS__) : void())
#endif

/// Coloured log lines and debug lines. Call them through `QV_DEBUG`. A context adds its path to the line.
namespace QV::Util::DebugEx {

/// The two build symbols under which `QV_DEBUG` makes its calls.
inline constexpr std::string_view STR_CHECK = "MARROWVANE_EDITOR";
inline constexpr std::string_view SUB_CHECK = "DEBUG";

inline constexpr std::string_view RED = "red";
inline constexpr std::string_view GREEN = "green";
inline constexpr std::string_view YELLOW = "yellow";
inline constexpr std::string_view PURPLE = "purple";

void Log(std::string_view message, std::string_view color = GREEN, const engine::Entity* context = nullptr);
void LogWarning(std::string_view message, std::string_view color = YELLOW, const engine::Entity* context = nullptr);
void LogError(std::string_view message, std::string_view color = RED, const engine::Entity* context = nullptr);
void LogException(const std::exception& message, const engine::Entity* context = nullptr);

/// Stops the game clock.
void Break();
/// Shown for one step, or for `duration` seconds.
void DrawLine(engine::Vec3 start, engine::Vec3 end, engine::Color color = engine::kWhite, float duration = 0,
              bool depthTest = true);

}  // namespace QV::Util::DebugEx
