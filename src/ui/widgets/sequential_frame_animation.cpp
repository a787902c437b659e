/*
 * Steps an Image through a list of sprites at a fixed rate. Start or Play leads to Load, which
 * finds the Image and sets m_play; from then on Update gathers time and advances the index until
 * the last frame, where it loops or stops.
 */
#include "ui/widgets/sequential_frame_animation.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

void SequentialFrameAnimation::Describe(engine::Schema<SequentialFrameAnimation>& schema) {
    schema.Field("m_fps", &SequentialFrameAnimation::m_fps)
        .Field("m_auto", &SequentialFrameAnimation::m_auto)
        .Field("m_loop", &SequentialFrameAnimation::m_loop)
        .Field("m_spriteList", &SequentialFrameAnimation::m_spriteList);
}

void SequentialFrameAnimation::Validate() const {
    if (std::ssize(m_spriteList) < kFrameCount) throw engine::ContentError("a flip-book needs ten sprites");
}

void SequentialFrameAnimation::Start() {
    if (m_auto) Load();
}

void SequentialFrameAnimation::Load() {
    m_image = GetComponent<engine::Image>();
    m_play = true;
}

void SequentialFrameAnimation::Play() {
    if (m_play) return;
    m_curIdex = 1;
    Load();
}

void SequentialFrameAnimation::Update() {
    if (!m_play || m_fps <= 0) return;

    const float frameSeconds = 1.0f / m_fps;
    m_delta += engine::Time::Delta();
    // Advances at most one frame per update and keeps the remainder: at 10 frames a second, 0.13
    // seconds leaves 0.03.
    if (m_delta > frameSeconds) {
        m_delta -= frameSeconds;
        if (m_curIdex + 1 < kFrameCount) {
            ++m_curIdex;
        } else if (m_loop) {
            // A loop goes back to index 1, so sprite 0 is not part of the repeat.
            m_curIdex = 1;
        } else {
            m_play = false;
        }
    }
    m_image->SetSprite(m_spriteList.at(m_curIdex));
}
