#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// Shows a list of sprites once on an image, and hides its object at the last.
class FrameAnim : public engine::Component {
public:
    static void Describe(engine::Schema<FrameAnim>& schema);

    int AnimationAmount() const { return static_cast<int>(animationSprites.size()); }
    void PlayAnimation();
    void StopAnimation();

    void OnDestroy() override { StopAnimation(); }

private:
    engine::Routine Run();

    engine::Ref<engine::Image> image;
    std::vector<std::shared_ptr<engine::Sprite>> animationSprites;
    float delayTime = 0.03f;
};
