#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// A flip-book of ten sprites on the image beside it. A loop goes on from frame 1: frame 0 is only the opening picture.
class SequentialFrameAnimation : public engine::Component {
public:
    static constexpr int kFrameCount = 10;

    static void Describe(engine::Schema<SequentialFrameAnimation>& schema);

    /// Runs on from the present frame.
    void Load();
    /// Starts from frame 1, unless it is running.
    void Play();

    void Start() override;
    void Update() override;
    void Validate() const override;

private:
    int m_fps = 5;
    bool m_auto = false;
    bool m_loop = false;
    std::vector<std::shared_ptr<engine::Sprite>> m_spriteList;

    bool m_play = false;
    engine::Ref<engine::Image> m_image;
    int m_curIdex = 0;
    /// Seconds gathered towards the next frame.
    float m_delta = 0;
};
