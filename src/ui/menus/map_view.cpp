/*
 * Builds the scrolling map for the campaign or for target practice and puts the marker on it. Both
 * showChallenge overloads first take the cell places from the layout through InitItemsPos, then
 * deal the levels out over pages, hand these to the scroller and place the marker. The campaign
 * then shifts the content through KeepStagesWhole, while target practice may let the marker glide
 * to its place. Heights on the content are a place's y plus PAGE_HEIGHT for each page below it.
 * LateUpdate relies on the contentHeight stored while filling.
 */
#include "ui/menus/map_view.h"

#include <algorithm>

#include "data/data_service.h"
#include "data/profile/player_proxy.h"
#include "data/records/Stages.pb.h"
#include "data/records/table_rows.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "framework/global.h"
#include "ui/menus/challenge_manager.h"
#include "ui/menus/map_page_item.h"
#include "ui/widgets/currency_ani_ctrl.h"
#include "ui/widgets/scrollable_area_controller.h"

using engine::RectTransform;
using engine::Vec2;
using kestrix::data::StageData;

namespace {

/// How far a stage's pictures reach above its place: the boss's, the unlimited firepower's and a plain stage's
/// pennant; and how far the lowest of them reaches below it.
constexpr float kBossAbove = 140, kFirepowerAbove = 116, kStageAbove = 114, kStageBelow = 95;
/// Room that the map keeps between a picture and its top edge, and between the marker and either edge.
constexpr float kStageClearance = 10, kMarkerClearance = 200;
/// The most that the map moves from where the marker put it.
constexpr float kMostNudge = 400;

}  // namespace

// With kinds of 3 and 2 places, 6 levels give three pages: kind 0 with levels 0 to 2, kind 1 with
// 3 and 4, and kind 0 again with level 5 and a road.
std::vector<MapPagePlan> PlanMapPages(const PageTemplates& templates, std::size_t levels) {
    std::vector<MapPagePlan> pages;
    // This also holds for an empty list of templates, so it prevents both a remainder by zero and
    // a loop that never places a level.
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
    if (filled) return;
    std::vector<const StageData*> stages;
    // The pages take the stages in the order of this container and keep pointers to the records,
    // not copies.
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
    // Clearing the reference is what makes a later call return early; a second reading would
    // append each kind of page to itemsPos again.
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
    // This stands if no stage has the id nextStage: with 3 pages, the marker goes to page index 3,
    // just past the last.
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

    std::vector<StagePlace> heights;
    for (std::size_t page = 0; page < plans.size(); ++page) {
        for (std::size_t place = 0; place < plans[page].count; ++place) {
            const StageData& stage = *stages[plans[page].first + place];
            const float above = stage.stagetype() == kestrix::data::BossStage            ? kBossAbove
                                : stage.stagetype() == kestrix::data::UnlimitedFirepower ? kFirepowerAbove
                                                                                         : kStageAbove;
            // A landmark is recognised by its reach alone, so giving a boss or firepower picture
            // the same reach as kStageAbove would make it count as a plain stage.
            heights.push_back({itemsPos[plans[page].pageTemplate][place].y + PAGE_HEIGHT * static_cast<float>(page),
                               above, above != kStageAbove});
        }
    }

    // The size is read here because the pages are moved into the scroller below.
    NextPageBg->SetSprite(Background(pages.size()));
    scroller->Init();
    scroller->InitializeWithData(std::move(pages));
    // KeepStagesWhole measures the content through the marker, so the marker has to be placed
    // first.
    PlaceMarker(markerPos, markerPage);
    contentHeight = scroller->GetContentSize().y;
    KeepStagesWhole(heights);
}

void MapView::KeepStagesWhole(const std::vector<StagePlace>& stages) {
    const auto map = GetComponent<RectTransform>();
    const float shown = map->Size().y;
    // Where the content's bottom stands above the map's bottom, found through the marker that it carries.
    const float markerAbove = map->InverseTransformPoint(CurLevelSign->Position()).y - map->LocalRect().y;
    // The height on the content at which the map's top edge lies. With 1920 shown and the marker
    // 900 above the map's bottom but at 2898 on the content, the content's bottom is at -1998 and
    // the top edge at 3918.
    const float top = shown - (markerAbove - CurLevelSign->AnchoredPosition().y);

    // A nudge of d lifts the content by d, and brings the map's top edge down the content by as much.
    const auto cut = [&](float nudge, bool landmarksOnly) {
        return std::ranges::any_of(stages, [&](const StagePlace& stage) {
            const float edge = top - nudge;
            return (stage.landmark || !landmarksOnly) && stage.height - kStageBelow < edge &&
                   edge < stage.height + stage.above;
        });
    };
    // Each stage offers two moves, one that puts it wholly above the edge and one that brings it
    // wholly below. With the edge at 3918, a plain stage at 3900 spans 3805 to 4014, which gives
    // nudges of 123 and -106.
    std::vector<float> nudges;
    for (const StagePlace& stage : stages) {
        nudges.push_back(top - (stage.height - kStageBelow) + kStageClearance);
        nudges.push_back(top - (stage.height + stage.above) - kStageClearance);
    }
    // Smallest move first, so that the first fit is the gentlest and the loop below can stop at
    // the first nudge beyond kMostNudge.
    std::ranges::sort(nudges, [](float a, float b) { return std::abs(a) < std::abs(b); });
    // Every stage whole if that can be, else at least the boss and firepower pictures that stand out on the map.
    for (const bool landmarksOnly : {false, true}) {
        // The map stays put if nothing is cut, and also if neither pass finds a nudge that fits.
        if (!cut(0, landmarksOnly)) return;
        for (const float nudge : nudges) {
            if (std::abs(nudge) > kMostNudge) break;
            const float marker = markerAbove + nudge;
            if (marker < kMarkerClearance || marker > shown - kMarkerClearance || cut(nudge, landmarksOnly)) continue;
            const Vec2 at = scroller->getContentAnchoredPosition();
            scroller->setContentAnchoredPosition({at.x, at.y + nudge});
            return;
        }
    }
}

void MapView::showChallenge(const std::vector<const ProChallengeData*>& levels,
                            std::function<void(const ProChallengeData&)> worker) {
    // Set ahead of the early return, so that Start does not put campaign stages on this map even
    // when the layout has no places.
    filled = true;
    InitItemsPos();
    currLevel_Sign->SetSprite(sign);
    currLevel_Sign->SetNativeSize();
    if (itemsPos.empty() || std::ranges::all_of(itemsPos, [](const auto& places) { return places.empty(); })) return;

    // Levels count from zero here, so levels[maxL] is the next one and levels[maxL - 1] the one
    // before it.
    const std::size_t maxL = PlayerProxy::Instance().maxlevel();
    const std::size_t last = Global::currLevel == 0 ? 0 : ChallengeManager::instance().GetRealID(Global::currLevel);
    // The next level, and the one before it, where the marker stands and comes from.
    Vec2 next, previous, final;
    std::size_t nextPage = 0, previousPage = 0, finalPage = 0;
    bool nextPlaced = false, previousPlaced = false;

    std::vector<std::any> pages;
    std::size_t placed = 0;
    // The limit is tested between pages, so a page once begun is filled while levels last: with
    // maxL at 12 and 5 places on each page, the limit of 22 leads to 25 levels.
    while (placed < levels.size() && placed < maxL + SHOW_MORE_COUNT) {
        const std::size_t kind = pages.size() % itemsPos.size();
        // Only kind 0 brings a road here, whereas PlanMapPages gives one to kind 2 as well.
        ChallengePageData page{!pages.empty() && kind == 0, Background(kind), {}};
        for (const Vec2 place : itemsPos[kind]) {
            if (placed == levels.size()) break;
            page.ItemsData.push_back({place, levels[placed]});
            if (placed == maxL) next = place, nextPage = pages.size(), nextPlaced = true;
            if (placed + 1 == maxL) previous = place, previousPage = pages.size(), previousPlaced = true;
            final = place, finalPage = pages.size();
            ++placed;
        }
        pages.emplace_back(std::move(page));
    }
    // With every level passed, the marker stands on the last one, and the map shows the last levels.
    if (!nextPlaced) next = final, nextPage = finalPage;
    if (!previousPlaced) previous = final, previousPage = finalPage;

    NextPageBg->SetSprite(Background(pages.size()));
    scroller->itemworker = std::move(worker);
    scroller->Init();
    scroller->InitializeWithData(std::move(pages));
    contentHeight = scroller->GetContentSize().y;

    if (const auto clips = CurLevelSign->GetComponent<engine::ClipPlayer>();
        clips && clips->State("CurLevelSignShow")) {
        clips->Play("CurLevelSignShow");
        engine::Tween::Delay(this, clips->Length("CurLevelSignShow") + 0.2f, [clips] {
            if (clips) clips->Play("CurLevelSignJump");
        });
    }
    // With maxL at 5 and last at 6, the marker starts on levels[4] and moves to levels[5]. At maxL
    // 0 there is no level before, so previousPlaced stays false and the marker is placed directly.
    if (last != 0 && last == maxL + 1 && previousPlaced) {
        PlaceMarker(previous, previousPage);
        const float delay = (currencyAniCtrl ? currencyAniCtrl->GetAniLength() : 0) + 0.1f;
        // The same sum as in PlaceMarker, so the glide ends where a direct placement would. The
        // content itself does not scroll along.
        const Vec2 target{next.x, next.y + PAGE_HEIGHT * static_cast<float>(nextPage) - 2};
        engine::Tween::Delay(this, delay, [this, target] { engine::Tween::MoveAnchored(CurLevelSign, target, 0.5f); });
        return;
    }
    PlaceMarker(next, nextPage);
}

std::shared_ptr<engine::Sprite> MapView::Background(std::size_t index) const {
    return BgImages.empty() ? nullptr : BgImages[index % BgImages.size()];
}

// For y 300 on page index 2 with pages 1000 high, the height is 2300: the marker goes to 2298 and
// the content to -2300.
void MapView::PlaceMarker(Vec2 onPage, std::size_t page) {
    const float height = onPage.y + PAGE_HEIGHT * static_cast<float>(page);
    CurLevelSign->SetAnchoredPosition({onPage.x, height - 2});
    CurLevelSign->SetAsLastSibling();
    // This brings the marker to the content's anchor.
    scroller->setContentAnchoredPosition({0, -height});
}

// Stretches the cloud over the part of the screen that the content leaves open at the top. With
// the content at -2300, 3000 high, and a screen of 1920, its top is at 700 and the gap is 1220;
// once the content reaches the screen's top, the gap is held at zero.
void MapView::LateUpdate() {
    const float top = scroller->getContentAnchoredPosition().y + contentHeight;
    const float gap = std::max(ScreenSizeNode->Size().y - top, 0.0f);
    Cloud->SetAnchoredPosition({Cloud->AnchoredPosition().x, -gap});
    Cloud->SetSize({Cloud->Size().x, gap});
}
