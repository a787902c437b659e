#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The full-screen card that stands in for a video. The game is suspended behind it, so it moves its own parts.
class AdCard : public engine::Component {
public:
    static void Describe(engine::Schema<AdCard>& schema);

    /// `closed` is called in the first step after the card, and told whether it ran to its end.
    void Show(bool rewarded, std::function<void(bool watched)> closed);

private:
    void Tick(float stepSeconds);
    void Pose();
    void CloseEarly() { Close(false); }
    void Close(bool watched);

    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Transform> rays;
    engine::Ref<engine::Transform> emblem;
    engine::Ref<engine::Object> rewardNote;
    float seconds = 2;

    float elapsed = 0;
    std::function<void(bool)> onClosed;
};
