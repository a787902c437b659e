/*
 * Opens the gain-weapon panel for a completed weapon, and hands a request for the no-advertisement
 * notice to the shared tips. Either request does nothing when its screen is absent.
 */
#include "ui/rewards/reward_tips.h"

#include "data/ui_manager.h"
#include "engine/scene/object.h"
#include "ui/menus/menu_spawn.h"

void OfferCompletedWeapon(const kestrix::data::Weapon& weapon, bool gift, std::function<void()> closed) {
    const auto panel = SpawnScreen("UnPack/Gain_weaponNew");
    if (!panel) return;
    // The screen is found by its interface, so its concrete type is not needed here. If none is
    // found, `closed` is dropped without being called.
    if (const auto screen = panel->GetComponentInChildren<GainWeaponScreen>()) {
        screen->ShowGain(weapon, WeaponUnlockType::RewardBox, gift, std::move(closed));
    }
}

void ShowNoAdTip() {
    if (UIManager::uiTips) UIManager::uiTips->ShowNoAds();
}
