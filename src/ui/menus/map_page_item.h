#pragma once

#include <memory>
#include <vector>

#include "ui/widgets/scrollable_cell.h"

class LevelItem;
struct ProChallengeData;

namespace engine {
class Image;
class Sprite;
}  // namespace engine
namespace kestrix::data {
class StageData;
}

struct MapItemData {
    engine::Vec2 Pos;
    const kestrix::data::StageData* satgeData = nullptr;
};

struct PageItemData {
    /// The bridge from the page before.
    bool ShowRoad = false;
    std::shared_ptr<engine::Sprite> Bg;
    std::vector<MapItemData> ItemsData;
};

/// One cell of the target-practice map's place on a page.
struct ChallengeItemData {
    engine::Vec2 Pos;
    const ProChallengeData* Cfg = nullptr;
};

/// A page of the target-practice map.
struct ChallengePageData {
    bool ShowRoad = false;
    std::shared_ptr<engine::Sprite> Bg;
    std::vector<ChallengeItemData> ItemsData;
};

/// A page of the campaign map: a picture with its stages. It ignores all data but a `PageItemData`.
class MapPageItem : public ScrollableCell {
public:
    static void Describe(engine::Schema<MapPageItem>& schema);

    void ConfigureCellData() override;

    void OnCreate() override;

private:
    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::Object> Road;

    engine::Ref<engine::Object> itemPrefab;
    std::vector<engine::Ref<LevelItem>> items;
};
