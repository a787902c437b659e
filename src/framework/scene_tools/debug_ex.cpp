/*
 * Formats log lines and draws debug lines as short-lived objects. The functions that take a colour
 * wrap the message in a colour tag and hand it to one shared writer, which adds the context's
 * path. Exceptions go to the same writer without a colour.
 */
#include "framework/scene_tools/debug_ex.h"

#include <algorithm>

#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"

namespace QV::Util::DebugEx {
namespace {

using Level = engine::Log::Level;

void Write(Level level, std::string text, const engine::Entity* context) {
    // With a context at "A/B", the text "hit" becomes "hit (A/B)". The path is added after
    // colouring, so it stays outside the colour tag.
    engine::Log::Write(level, context ? fmt::format("{} ({})", text, context->Path()) : text);
}

std::string Coloured(std::string_view message, std::string_view color) {
    return fmt::format("<color={0}>{1}</color>", color, message);
}

}  // namespace

void Log(std::string_view message, std::string_view color, const engine::Entity* context) {
    Write(Level::Info, Coloured(message, color), context);
}

void LogWarning(std::string_view message, std::string_view color, const engine::Entity* context) {
    Write(Level::Warning, Coloured(message, color), context);
}

void LogError(std::string_view message, std::string_view color, const engine::Entity* context) {
    Write(Level::Error, Coloured(message, color), context);
}

void LogException(const std::exception& message, const engine::Entity* context) {
    Write(Level::Error, message.what(), context);
}

void Break() {
    engine::Time::SetScale(0);
}

void DrawLine(engine::Vec3 start, engine::Vec3 end, engine::Color color, float duration, bool depthTest) {
    const auto object = engine::Instantiate(engine::LoadTemplate(depthTest ? "Debug/Line" : "Debug/LineOnTop"));
    const auto line = object->GetComponent<engine::LineRenderer>();
    line->SetPoints({start, end});
    line->SetColor(color);
    // The lower bound keeps the line for one step when `duration` is 0, its default.
    engine::Destroy(object, std::max(duration, engine::Time::kStepSeconds));
}

}  // namespace QV::Util::DebugEx
