#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace nudra {

/// Gives the image beside it a material of its own, and keeps writing `color`, which a clip may animate, into it.
class ChangeUIColor : public engine::Component {
public:
    static void Describe(engine::Schema<ChangeUIColor>& schema);

    void Start() override;
    void LateUpdate() override;

private:
    engine::Color color;

    engine::Ref<engine::Image> mImage;
};

}  // namespace nudra
