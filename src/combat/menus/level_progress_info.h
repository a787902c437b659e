#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine
namespace kestrix::data {
enum StageDisplayType : int;
}

/// A strip of the stage numbers round the next stage, with the boss and gold stages to come marked.
class LevelProgressInfo : public engine::Component {
public:
    static void Describe(engine::Schema<LevelProgressInfo>& schema);

    void OnInit();
    void FillInfo();
    /// Gives the image the icon of a boss or gold stage, and shows its holder. Other types have no icon.
    void SetImageInfo(kestrix::data::StageDisplayType type, engine::Image& image) const;

    void Start() override { OnInit(); }

private:
    /// Each slot has a circle that holds the number, and then a holder with the icon.
    std::vector<engine::Ref<engine::Transform>> mTrans;
    std::shared_ptr<engine::Sprite> bossImg, goldImg;
};
