/*
 * Opens a panel with an item's description and keeps the icon that opened it from answering until
 * the panel closes. ShowItemTips builds the panel and hands it the icon; OnclickClose gives the
 * icon back its taps and destroys the panel.
 */
#include "combat/hud/item_tips_controller.h"

#include "combat/hud/item_buff_controller.h"
#include "data/data_service.h"
#include "data/records/Items.pb.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/global.h"
#include "framework/scene_tools/object_utils.h"
#include "ui/widgets/rtl_text_fixer.h"

using engine::Ref;

namespace {

void LetIconAnswer(Ref<ItemBuffController> icon, bool answers) {
    // The icon and its button may each be absent; then there is nothing to switch.
    if (icon && icon->itemBtn) icon->itemBtn->SetInteractable(answers);
}

}  // namespace

void ItemTipsController::Describe(engine::Schema<ItemTipsController>& schema) {
    schema.Field("maskBtn", &ItemTipsController::maskBtn).Field("message", &ItemTipsController::message);
}

void ItemTipsController::OnCreate() {
    maskBtn->onClick.Add(this, &ItemTipsController::OnclickClose);
}

void ItemTipsController::ShowItemTips(int itemID, Ref<engine::Transform> parentTrans, engine::Vec3 pos,
                                      Ref<ItemBuffController> itemBuff) {
    const auto object = nudra::Utils::CreateGameObjectWithName("UnPack/Dungeon/ItemTips", parentTrans, pos);
    if (!object) return;

    const auto panel = object->GetComponent<ItemTipsController>();
    // Stored before the item is looked up. For an unknown id SetItemDesc is not reached, and
    // OnclickClose would otherwise have no icon to switch on again.
    panel->mItemBuff = itemBuff;
    LetIconAnswer(itemBuff, false);
    if (const auto* item = kestrix::DataService::Instance().itemDatas().Find(itemID)) {
        panel->SetItemDesc(item->itemdescription(), itemBuff);
    }
}

void ItemTipsController::SetItemDesc(int languageID, Ref<ItemBuffController> itemBuff) {
    mItemBuff = itemBuff;
    RtlTextFixer::FixText(*message, Global::GetLanguage(languageID));
}

void ItemTipsController::OnclickClose() {
    LetIconAnswer(mItemBuff, true);
    engine::Destroy(GetObject());
}
