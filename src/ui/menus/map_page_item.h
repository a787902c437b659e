#pragma once

#include <memory>
#include <vector>

#include "ui/widgets/scrollable_cell.h"

class LevelItem;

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
