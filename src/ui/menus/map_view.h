#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

class CurrencyAniCtrl;
struct ProChallengeData;
class ScrollableAreaController;

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine
namespace kestrix::data {
class StageData;
}

/// The places of the cells on each kind of page, in the order in which the kinds follow each other.
using PageTemplates = std::vector<std::vector<engine::Vec2>>;

/// One page of a map: its kind, and the run of levels that stand on it.
struct MapPagePlan {
    std::size_t pageTemplate = 0;
    std::size_t first = 0, count = 0;
    bool showRoad = false;

    bool operator==(const MapPagePlan&) const = default;
};

/// Deals so many levels out over the kinds of page, round and round. Gives no page when no kind has a place.
std::vector<MapPagePlan> PlanMapPages(const PageTemplates& templates, std::size_t levels);

/// A map of pages that scrolls upwards, with a marker on the next stage and clouds beyond the last page.
class MapView : public engine::Component {
public:
    static void Describe(engine::Schema<MapView>& schema);

    /// Reads the layout's nodes and destroys them. Later calls do nothing.
    void InitItemsPos();
    /// Fills the map, and scrolls to the next stage.
    void showChallenge(const std::vector<const kestrix::data::StageData*>& stages);
    /// The target-practice map: the levels up to ten beyond the next one, whole pages, with the marker on the next
    /// level. `worker` starts a level. A map filled so keeps its levels when it starts.
    void showChallenge(const std::vector<const ProChallengeData*>& levels,
                       std::function<void(const ProChallengeData&)> worker);

    void Start() override;
    void LateUpdate() override;

    /// Set by the owner of a target-practice map.
    engine::Ref<CurrencyAniCtrl> currencyAniCtrl;

private:
    /// The pictures repeat when there are too few.
    std::shared_ptr<engine::Sprite> Background(std::size_t index) const;
    void PlaceMarker(engine::Vec2 onPage, std::size_t page);
    /// A stage's height on the content, how far its pictures reach above that, and whether it stands out on the map.
    struct StagePlace {
        float height = 0, above = 0;
        bool landmark = false;
    };
    /// Moves the map a little from where the marker put it, so that no stage's picture is cut by the header at the
    /// map's top edge, while the marker stays well in sight.
    void KeepStagesWhole(const std::vector<StagePlace>& stages);

    engine::Ref<ScrollableAreaController> scroller;
    /// As high as what the player sees.
    engine::Ref<engine::RectTransform> ScreenSizeNode;
    /// As high as a page. Each child is a kind of page, and each child of that the place of a cell.
    engine::Ref<engine::RectTransform> MapItsmsPosRoot;
    engine::Ref<engine::RectTransform> CurLevelSign;
    engine::Ref<engine::Image> currLevel_Sign;
    std::shared_ptr<engine::Sprite> sign;
    engine::Ref<engine::RectTransform> Cloud;
    engine::Ref<engine::Image> NextPageBg;
    std::vector<std::shared_ptr<engine::Sprite>> BgImages;
    /// Is made as wide as the view.
    engine::Ref<engine::RectTransform> mPlayerRect;

    static constexpr std::size_t SHOW_MORE_COUNT = 10;

    float PAGE_HEIGHT = 0;
    bool filled = false;
    PageTemplates itemsPos;
    float contentHeight = 0;
};
