#pragma once

#include "engine/scene/component.h"

/// Draws its rectangle in from the edges of a screen that has a notch.
class FullScreenAdapter : public engine::Component {
public:
    static void Describe(engine::Schema<FullScreenAdapter>& schema);

    void OnChange();

    void Start() override;

private:
    float topOffset = -44;
    float bottomOffset = 0;
};
