/*
 * Moves the band by `STEP` on each update, whatever time has passed, and restarts it at -100 once
 * it is beyond 5.
 */
#include "ui/hud/loading_slide.h"

#include "engine/scene/scene.h"

void LoadingSlide::Describe(engine::Schema<LoadingSlide>& schema) {
    schema.Field("rt_slide", &LoadingSlide::rt_slide).Field("STEP", &LoadingSlide::STEP);
}

void LoadingSlide::Update() {
    if (!flag) return;
    progress += STEP;
    if (progress > kLastX) progress = kFirstX;

    const engine::Vec3 place = rt_slide->LocalPosition();
    rt_slide->SetLocalPosition({progress, place.y, place.z});
}
