/*
 * Shows an item's icon and level mark and opens its description on a tap. OnCreate hides both
 * marks, InitData fills in the item, and OnClickBtn uses the id kept from there. InitData may be
 * called again for another item, as the award card does with each gift.
 */
#include "combat/hud/item_buff_controller.h"

#include "combat/hud/item_tips_controller.h"
#include "data/ui_manager.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace {

constexpr float kSwellScale = 1.2f;
constexpr float kSwellSeconds = 0.3f;

}  // namespace

void ItemBuffController::Describe(engine::Schema<ItemBuffController>& schema) {
    schema.Field("itemIcon", &ItemBuffController::itemIcon)
        .Field("level1", &ItemBuffController::level1)
        .Field("level2", &ItemBuffController::level2)
        .Field("itemBtn", &ItemBuffController::itemBtn)
        .Field("mTipsOffset_v", &ItemBuffController::mTipsOffset_v)
        .Field("mTipsOffset_h", &ItemBuffController::mTipsOffset_h);
}

void ItemBuffController::OnCreate() {
    if (itemBtn) itemBtn->onClick.Add(this, &ItemBuffController::OnClickBtn);
    level1->SetActive(false);
    level2->SetActive(false);
}

void ItemBuffController::InitData(int itemId, const std::string& icon, int level, bool showEffect) {
    // This comes before the id is stored, so the former item stays, and a fresh entry goes on
    // ignoring taps.
    if (icon.empty()) return;
    mItemId = itemId;

    // If the sprite is missing the old picture stays, while the id and the level still change.
    if (const auto sprite = engine::Resources::Load<engine::Sprite>("UI/ItemIconAtlas/" + icon)) {
        itemIcon->GetObject()->SetActive(true);
        itemIcon->SetSprite(sprite);
        if (showEffect) engine::Tween::Scale(itemIcon, engine::kOne * kSwellScale, kSwellSeconds).PingPong(1);
    }
    if (level != 1 && level != 2) return;
    level1->SetActive(level == 1);
    level2->SetActive(level == 2);
}

void ItemBuffController::OnClickBtn() {
    if (mItemId <= 0) return;
    const auto list = GetTransform()->Parent();
    engine::Vec3 place =
        GetTransform()->LocalPosition() + (UIManager::isHorizontalVersion ? mTipsOffset_h : mTipsOffset_v);
    // The description is placed in the space of the list's parent, so the list's own height is
    // added. An icon at height 0 in a list at 300, with the default offset of -80, gives 220.
    place.y += list->LocalPosition().y;
    ItemTipsController::ShowItemTips(mItemId, list->Parent(), place, this);
}
