/*
 * Plays the sprites through a routine that swaps the image's sprite at a fixed interval, then
 * deactivates the object.
 */
#include "framework/scene_tools/frame_anim.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

void FrameAnim::Describe(engine::Schema<FrameAnim>& schema) {
    schema.Field("image", &FrameAnim::image)
        .Field("animationSprites", &FrameAnim::animationSprites)
        .Field("delayTime", &FrameAnim::delayTime);
}

void FrameAnim::PlayAnimation() {
    if (!image) {
        image = GetComponent<engine::Image>();
        engine::Log::Error("pls cfg image");
    }
    if (animationSprites.empty()) return engine::Log::Error("pls cfg animationSprites");
    // An earlier run leaves the object inactive, so a replay has to show it again first.
    GetObject()->SetActive(true);
    StartRoutine(Run());
}

void FrameAnim::StopAnimation() {
    GetObject()->SetActive(false);
}

engine::Routine FrameAnim::Run() {
    for (int i = 0; i < AnimationAmount(); ++i) {
        // The first sprite shows without a wait; three sprites at 0.03 seconds take two waits,
        // 0.06 seconds.
        if (i > 0) co_await engine::Seconds(delayTime);
        image->SetSprite(animationSprites[i]);
    }
    StopAnimation();
}
