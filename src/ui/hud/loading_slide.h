#pragma once

#include "engine/scene/component.h"

/// Slides a patterned band to the right and puts it back, over and over.
class LoadingSlide : public engine::Component {
public:
    static void Describe(engine::Schema<LoadingSlide>& schema);

    /// Ends the sliding.
    void jumpLoop() { flag = false; }

    void Update() override;

private:
    static constexpr float kFirstX = -100;
    static constexpr float kLastX = 5;

    engine::Ref<engine::Transform> rt_slide;
    /// The distance of one step.
    float STEP = 0;

    bool flag = true;
    float progress = kFirstX;
};
