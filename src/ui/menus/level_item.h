#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "framework/facade/messenger.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine
namespace kestrix::data {
class StageData;
}

/// A stage on the campaign map. It shows the stage's type and whether it lies behind or ahead, and takes no taps.
class LevelItem : public engine::Component {
public:
    static void Describe(engine::Schema<LevelItem>& schema);

    void ConfigureCellData(const kestrix::data::StageData& stage);
    void HandleBtnImage(const kestrix::data::StageData& stage);
    /// Shows one of the two ornaments, or neither.
    void RandomTape();
    void HideGoldIcon();

    int StageId() const { return stageId; }

    /// Where a gold stage's coins set out.
    engine::Ref<engine::Transform> startPos;

private:
    void ShowNumbered(const kestrix::data::StageData& stage);

    engine::Ref<engine::Object> tape_1, tape_2;
    engine::Ref<engine::Text> textLv;
    /// The check mark.
    engine::Ref<engine::Object> goRight;
    engine::Ref<engine::Object> commonLevel, bossLevel, gatlin;
    /// `levelType` is the gold icon.
    engine::Ref<engine::Image> levelImg, levelType, bossImg, gatlinImg;
    std::shared_ptr<engine::Sprite> goldLevelSprite;
    // "Pre" is for a stage that has been reached, "After" for one still out of reach.
    std::shared_ptr<engine::Sprite> btnPre, btnCur, btnAfter, bossPre, bossAfter, gatlinPre, gatlinAfter;

    int stageId = 0;
};

namespace Events {

/// The cell of the gold stage just won is on the map.
inline constexpr BusEvent<engine::Ref<LevelItem>> kHandlePosition{"ON_HANELE_POSITION"};

}  // namespace Events
