/*
 * Fills a page of the campaign map from the PageItemData in its cell data, setting the picture and
 * the road and configuring one LevelItem for each stage. The items are kept in a pool that
 * outlives any one page's data.
 */
#include "ui/menus/map_page_item.h"

#include "data/loading/res_loader_mgr.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "ui/menus/level_item.h"

void MapPageItem::Describe(engine::Schema<MapPageItem>& schema) {
    schema.Inherit<ScrollableCell>().Field("Bg", &MapPageItem::Bg).Field("Road", &MapPageItem::Road);
}

void MapPageItem::OnCreate() {
    OnInit();
    itemPrefab = ResLoaderMgr::Instance().Load("UnPack/MapItem");
}

void MapPageItem::ConfigureCellData() {
    const auto* page = std::any_cast<PageItemData>(&dataObject);
    if (!page) return;
    Road->SetActive(page->ShowRoad);
    Bg->SetSprite(page->Bg);

    // The pool only grows: after a page of 6 stages, one of 4 reuses the first four items and
    // hides the other two.
    while (items.size() < page->ItemsData.size()) {
        items.push_back(engine::Instantiate(itemPrefab, GetTransform())->GetComponent<LevelItem>());
    }
    for (std::size_t index = 0; index < items.size(); ++index) {
        const bool used = index < page->ItemsData.size();
        items[index]->GetObject()->SetActive(used);
        if (!used) continue;
        items[index]->ConfigureCellData(*page->ItemsData[index].satgeData);
        items[index]->GetComponent<engine::RectTransform>()->SetAnchoredPosition(page->ItemsData[index].Pos);
    }
}
