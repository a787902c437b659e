#include "ui/menus/map_view.h"

#include <algorithm>

#include "data/data_service.h"
#include "data/profile/player_proxy.h"
#include "data/records/Stages.pb.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "ui/menus/map_page_item.h"
#include "ui/widgets/scrollable_area_controller.h"

using engine::RectTransform;
using engine::Vec2;
using kestrix::data::StageData;

std::vector<MapPagePlan> PlanMapPages(const PageTemplates& templates, std::size_t levels) {
    std::vector<MapPagePlan> pages;
    if (std::ranges::all_of(templates, [](const auto& places) { return places.empty(); })) return pages;

    for (std::size_t placed = 0; placed < levels; placed += pages.back().count) {
        const std::size_t kind = pages.size() % templates.size();
        pages.push_back({.pageTemplate = kind,
                         .first = placed,
                         .count = std::min(templates[kind].size(), levels - placed),
                         .showRoad = !pages.empty() && (kind == 0 || kind == 2)});
    }
    return pages;
}

void MapView::Describe(engine::Schema<MapView>& schema) {
    schema.Field("scroller", &MapView::scroller)
        .Field("ScreenSizeNode", &MapView::ScreenSizeNode)
        .Field("MapItsmsPosRoot", &MapView::MapItsmsPosRoot)
        .Field("CurLevelSign", &MapView::CurLevelSign)
        .Field("currLevel_Sign", &MapView::currLevel_Sign)
        .Field("sign", &MapView::sign)
        .Field("Cloud", &MapView::Cloud)
        .Field("NextPageBg", &MapView::NextPageBg)
        .Field("BgImages", &MapView::BgImages)
        .Field("mPlayerRect", &MapView::mPlayerRect);
}

void MapView::Start() {
    std::vector<const StageData*> stages;
    for (const auto& [id, stage] : kestrix::DataService::Instance().stageDatas()) stages.push_back(&*stage);
    showChallenge(stages);
}

void MapView::InitItemsPos() {
    if (!MapItsmsPosRoot) return;
    PAGE_HEIGHT = MapItsmsPosRoot->Size().y;
    mPlayerRect->SetSize({GetComponent<RectTransform>()->Size().x, mPlayerRect->Size().y});

    for (const auto& page : MapItsmsPosRoot->Children()) {
        std::vector<Vec2>& places = itemsPos.emplace_back();
        for (const auto& cell : page->Children()) {
            places.push_back(cell->GetComponent<RectTransform>()->AnchoredPosition());
        }
    }
    engine::Destroy(std::exchange(MapItsmsPosRoot, nullptr)->GetObject());
}

void MapView::showChallenge(const std::vector<const StageData*>& stages) {
    InitItemsPos();
    currLevel_Sign->SetSprite(sign);
    currLevel_Sign->SetNativeSize();

    const std::vector<MapPagePlan> plans = PlanMapPages(itemsPos, stages.size());
    const int nextStage = PlayerProxy::Instance().maxLevelPractice() + 1;
    // With every stage passed, the marker stands where the map ends.
    Vec2 markerPos;
    std::size_t markerPage = plans.size();

    std::vector<std::any> pages;
    for (const MapPagePlan& plan : plans) {
        PageItemData page{plan.showRoad, Background(plan.pageTemplate), {}};
        for (std::size_t place = 0; place < plan.count; ++place) {
            const MapItemData item{itemsPos[plan.pageTemplate][place], stages[plan.first + place]};
            page.ItemsData.push_back(item);
            if (item.satgeData->id() != nextStage) continue;
            markerPos = item.Pos;
            markerPage = pages.size();
        }
        pages.emplace_back(std::move(page));
    }

    NextPageBg->SetSprite(Background(pages.size()));
    scroller->Init();
    scroller->InitializeWithData(std::move(pages));
    PlaceMarker(markerPos, markerPage);
    contentHeight = scroller->GetContentSize().y;
}

std::shared_ptr<engine::Sprite> MapView::Background(std::size_t index) const {
    return BgImages.empty() ? nullptr : BgImages[index % BgImages.size()];
}

void MapView::PlaceMarker(Vec2 onPage, std::size_t page) {
    const float height = onPage.y + PAGE_HEIGHT * static_cast<float>(page);
    CurLevelSign->SetAnchoredPosition({onPage.x, height - 2});
    CurLevelSign->SetAsLastSibling();
    // This brings the marker to the content's anchor.
    scroller->setContentAnchoredPosition({0, -height});
}

void MapView::LateUpdate() {
    const float top = scroller->getContentAnchoredPosition().y + contentHeight;
    const float gap = std::max(ScreenSizeNode->Size().y - top, 0.0f);
    Cloud->SetAnchoredPosition({Cloud->AnchoredPosition().x, -gap});
    Cloud->SetSize({Cloud->Size().x, gap});
}
