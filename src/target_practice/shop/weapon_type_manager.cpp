/*
 * Runs the shop's two weapon tabs. A tab press goes through WeaponShopInit to Select, which tells
 * the shop panel the type and starts the SetWeaponType routine. A tab's cells are built on its
 * first visit, kept in typeList and itemDic, and afterwards only hidden and shown again. preType
 * holds the tab on display; it decides whether a press changes anything and which cells to hide.
 * Clicking a cell from code is how a tab change selects a weapon.
 */
#include "target_practice/shop/weapon_type_manager.h"

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/Weapons.pb.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/global.h"
#include "target_practice/shop/weapon_item_ui.h"
#include "target_practice/shop/weapon_shop_panel.h"
#include "target_practice/shop/weapon_show_contrl.h"
#include "ui/menus/menu_spawn.h"

using kestrix::data::WeaponType;

namespace {

// Lets the tab looks and property groups be left unset; an unset one is passed over.
void SetOn(const engine::Ref<engine::Object>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void WeaponTypeManager::Describe(engine::Schema<WeaponTypeManager>& schema) {
    schema.Field("shopPanel", &WeaponTypeManager::shopPanel)
        .Field("btn_Riflt", &WeaponTypeManager::btn_Riflt)
        .Field("btn_Shotgun", &WeaponTypeManager::btn_Shotgun)
        .Field("go_Riflt", &WeaponTypeManager::go_Riflt)
        .Field("select_Riflt", &WeaponTypeManager::select_Riflt)
        .Field("go_ShotGun", &WeaponTypeManager::go_ShotGun)
        .Field("select_ShotGun", &WeaponTypeManager::select_ShotGun)
        .Field("content", &WeaponTypeManager::content)
        .Field("rifleProperties", &WeaponTypeManager::rifleProperties)
        .Field("riflePropertiesTxt", &WeaponTypeManager::riflePropertiesTxt)
        .Field("shotGunProperties", &WeaponTypeManager::shotGunProperties)
        .Field("shotGunPropertiesTxt", &WeaponTypeManager::shotGunPropertiesTxt)
        .Field("changeBullet", &WeaponTypeManager::changeBullet)
        .Field("bulletSpeed", &WeaponTypeManager::bulletSpeed)
        .Field("sightDistance", &WeaponTypeManager::sightDistance)
        .Field("chamberCapacity", &WeaponTypeManager::chamberCapacity)
        .Field("AttackRange", &WeaponTypeManager::AttackRange)
        .Field("changeBullet_CN", &WeaponTypeManager::changeBullet_CN)
        .Field("bulletSpeed_CN", &WeaponTypeManager::bulletSpeed_CN)
        .Field("sightDistance_CN", &WeaponTypeManager::sightDistance_CN)
        .Field("chamberCapacity_CN", &WeaponTypeManager::chamberCapacity_CN)
        .Field("AttackRange_CN", &WeaponTypeManager::AttackRange_CN);
}

void WeaponTypeManager::Start() {
    btn_Riflt->onClick.Add(this, &WeaponTypeManager::OnChooseRiflt);
    btn_Shotgun->onClick.Add(this, &WeaponTypeManager::OnChooseShotGun);
    SetLanguage();
}

void WeaponTypeManager::OnDestroy() {
    OnClear();
}

void WeaponTypeManager::SetLanguage() {
    // Outside the Chinese version the labels keep the sprites they already have.
    if (!Global::isCnVersion) return;
    const std::pair<engine::Ref<engine::Image>, std::shared_ptr<engine::Sprite>> labels[] = {
        {changeBullet, changeBullet_CN},
        {bulletSpeed, bulletSpeed_CN},
        {sightDistance, sightDistance_CN},
        {chamberCapacity, chamberCapacity_CN},
        {AttackRange, AttackRange_CN}};
    for (const auto& [image, sprite] : labels) {
        image->SetSprite(sprite);
        // Resizes after the swap, as the Chinese sprite may have other proportions than the one it
        // replaces.
        image->SetNativeSize();
    }
}

void WeaponTypeManager::OnChooseRiflt() {
    WeaponShopInit(kestrix::data::Riflt);
}

void WeaponTypeManager::OnChooseShotGun() {
    WeaponShopInit(kestrix::data::Shotgun);
}

// Sniper shares the rifle tab, so Select receives only Riflt or Shotgun. Machinegun, Bow and
// Crossbow are logged and leave the tab and the panel's type as they were.
void WeaponTypeManager::WeaponShopInit(WeaponType type) {
    switch (type) {
        case kestrix::data::Riflt:
        case kestrix::data::Sniper:
            PropertiesShow(true);
            Select(kestrix::data::Riflt);
            break;
        case kestrix::data::Shotgun:
            PropertiesShow(false);
            Select(kestrix::data::Shotgun);
            break;
        case kestrix::data::Machinegun:
        case kestrix::data::Bow:
        case kestrix::data::Crossbow:
            engine::Log::Error("can not found this type weapon{}", kestrix::data::WeaponType_Name(type));
            break;
        default: break;
    }
}

void WeaponTypeManager::Select(WeaponType type) {
    // Set before the early return, so the panel has the right type even when the tab is already on
    // display.
    shopPanel->weaponType = type;
    if (type == preType) return;
    // A tab pressed while the last one's cells still come in leaves those that came in.
    building.Stop();
    // The earlier routine has to be stopped first: left running, it would go on switching on cells
    // of the tab that this one hides.
    building = StartRoutine(SetWeaponType(type));
}

void WeaponTypeManager::PropertiesShow(bool isRifle) {
    SetOn(rifleProperties, isRifle);
    SetOn(riflePropertiesTxt, isRifle);
    SetOn(shotGunProperties, !isRifle);
    SetOn(shotGunPropertiesTxt, !isRifle);
}

engine::Routine WeaponTypeManager::SetWeaponType(WeaponType type) {
    if (preType == type) co_return;
    SetClickBg(type);
    // Has to run while preType still names the old tab. After the assignment below it would hide
    // the new tab's cells and leave the old ones showing.
    SetDisable();
    // Taken at once: a tab change that stops this routine still finds the tab it came from.
    preType = type;

    std::vector<engine::Ref<engine::Object>>& cells = typeList[type];
    // Empty means that the tab has not been built yet. If not even the first cell could be
    // spawned, the next visit tries again.
    if (cells.empty()) {
        for (const int id : WeaponShowContrl::ShowOrder(type)) {
            const auto cell = SpawnScreen("UnPack/Weapon_Item", content);
            if (!cell) break;
            // Cells stay hidden while they are set up; the loop at the end brings them in one by
            // one.
            cell->SetActive(false);
            cell->SetName(std::to_string(id));
            // The true includes inactive objects, which is needed because the cell has just been
            // switched off.
            const auto item = cell->GetComponentInChildren<WeaponItemUI>(true);
            item->weaponId = id;
            item->weaponShop = shopPanel;
            item->weaponType = type;
            // Comes after the id, shop and type are set, so that the cell can rely on them.
            item->InitializeData();
            cells.push_back(cell);
            itemDic[id] = item;
        }
        // -1 means that no weapon of this type is in use. The first cell is then selected and
        // recorded as the equipped one: weapon 1 for Riflt, 23 for Shotgun.
        if (Player::instance().GetWeaponInUse(type) == -1 && !cells.empty()) {
            const auto first = cells.front()->GetComponentInChildren<WeaponItemUI>(true);
            first->OnClick();
            shopPanel->currEquiped[type] = first;
        }
    } else {
        // The cells exist already, so only the selection is made again.
        InitWeaponModel(type);
    }
    for (const auto& cell : cells) {
        // Yields before each cell, so the list does not appear in one go. The cell is tested after
        // the wait because it may be gone by then.
        co_await engine::Seconds(0);
        if (cell) cell->SetActive(true);
    }
}

// Selects the weapon in use, or the first of the order when there is none: for Shotgun, -1 leads
// to 23. It relies on itemDic, so the tab's cells have to be built first; a weapon without a cell
// selects nothing.
void WeaponTypeManager::InitWeaponModel(WeaponType type) {
    const std::vector<int>& order = WeaponShowContrl::ShowOrder(type);
    const int inUse = Player::instance().GetWeaponInUse(type);
    const int chosen = inUse == -1 && !order.empty() ? order.front() : inUse;
    if (const auto cell = itemDic.find(chosen); cell != itemDic.end() && cell->second) cell->second->OnClick();
}

void WeaponTypeManager::SetDisable() {
    // For a type not opened yet, the lookup adds an empty list and nothing is hidden.
    for (const auto& cell : typeList[preType]) SetOn(cell, false);
}

void WeaponTypeManager::SetClickBg(WeaponType type) {
    for (const auto& look : {go_Riflt, select_Riflt, go_ShotGun, select_ShotGun}) SetOn(look, false);
    const bool rifle = type == kestrix::data::Riflt || type == kestrix::data::Sniper;
    // Each tab has a plain and a selected look. Choosing Riflt shows select_Riflt beside
    // go_ShotGun; all four are switched off first so that no earlier look remains.
    SetOn(rifle ? go_ShotGun : go_Riflt, true);
    SetOn(rifle ? select_Riflt : select_ShotGun, true);
}

// The cells are destroyed before typeList lets go of them, as it holds the references needed to
// reach them.
void WeaponTypeManager::OnClear() {
    itemDic.clear();
    for (auto& [type, cells] : typeList) {
        for (const auto& cell : cells) engine::Destroy(cell);
        cells.clear();
    }
    typeList.clear();
}

std::vector<int> WeaponTypeManager::GetTypeWeapons(WeaponType type) {
    std::vector<int> ids;
    for (const auto& [id, weapon] : kestrix::DataService::Instance().weapons()) {
        if (weapon->iscommon() && weapon->weapontype() == type) ids.push_back(id);
    }
    // Sorted by id, so the result does not depend on the order in which the table is walked.
    // Unlike ShowOrder, this takes every common weapon of exactly that type.
    std::ranges::sort(ids);
    return ids;
}
