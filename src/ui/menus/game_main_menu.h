#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Transform;
}

/// A menu whose rectangles slide to their places when it first shows.
class GameMainMenu : public engine::Component {
public:
    static void Describe(engine::Schema<GameMainMenu>& schema);

    void Start() override;

private:
    std::vector<engine::Ref<engine::Transform>> ani_Rect;
};
