#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Canvas;
class ClipPlayer;
class RectTransform;
class Text;
}  // namespace engine

/// A short refusal that pops up over a place on the screen, and removes itself after a second.
class AlertTips : public engine::Component {
public:
    static constexpr std::string_view kPath = "Unpack/DungeonPorTrait/AlertTips";

    static void Describe(engine::Schema<AlertTips>& schema);

    /// `pos` is the world position of a node of `canvas`; an overlay need not be named.
    static void ShowTips(const std::string& content, engine::Vec3 pos, engine::Ref<engine::Canvas> canvas = nullptr);

    /// While it is showing only the text changes.
    void Show(const std::string& content);

private:
    engine::Ref<engine::Text> tipsContent;
    engine::Ref<engine::ClipPlayer> mAnimation;
    /// Anchored to the screen's lower left corner.
    engine::Ref<engine::RectTransform> bubble;
};
