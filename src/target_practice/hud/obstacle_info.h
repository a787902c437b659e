#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "gameplay/targets/target_controller.h"

namespace engine {
class Button;
class ClipPlayer;
}  // namespace engine

/// The cue that introduces an obstacle the first time a round holds one of its kind: it shows the obstacle, says
/// whether it may be shot, and lets the round go on when the player closes it. A person's cue first breaks a heart.
/// One panel serves one cue, and destroys itself at its end.
class ObstacleInfo : public engine::Component {
public:
    using ObstacleType = kestrix::TargetController::ObstacleType;
    using TargetPromptType = kestrix::TargetController::TargetPromptType;

    static void Describe(engine::Schema<ObstacleInfo>& schema);

    void OnCreate() override;

    /// Does nothing without a controller. `doJob` goes on with the round once the cue is closed.
    void ShowObstacleCue(const std::string& name, engine::Ref<kestrix::TargetController> targetCtrl,
                         std::function<void()> doJob);
    /// Logs a model that is missing; the cue still plays.
    void LoadObstacleModel(const std::string& name);
    void OnCloseExhibition();
    void OnExhibitionComplete();

private:
    void BreakHeart();

    engine::Ref<engine::ClipPlayer> animation;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Transform> mTransPos, modelSlot;
    engine::Ref<engine::Object> heart3D;

    engine::Ref<engine::Object> go_Obstacle;
    std::function<void()> OnComplete;
    TargetPromptType type = TargetPromptType::None;
    ObstacleType obstacleType = ObstacleType::None;
    bool closing = false;
};
