/*
 * Spawns the panel and sets the win flag and close callback before OnShow displays the weapon. If
 * the panel or its PurchaseSuccess is absent, `closed` does not run.
 */
#include "target_practice/rewards/reward_tips.h"

#include "engine/scene/object.h"
#include "target_practice/shop/purchase_success.h"
#include "ui/menus/menu_spawn.h"

void OfferCompletedWeapon(const kestrix::data::Weapon& weapon, bool gift, std::function<void()> closed) {
    const auto panel = SpawnScreen("UnPack/Gain_weaponNew");
    const auto success = panel ? panel->GetComponentInChildren<PurchaseSuccess>() : nullptr;
    if (!success) return;
    success->isWinPanel = true;
    success->OnPurchaseClose = std::move(closed);
    success->OnShow(weapon, WeaponUnlockType::RewardBox, gift);
}
