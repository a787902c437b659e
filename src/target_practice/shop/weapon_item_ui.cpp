/*
 * Shows one weapon of the shop according to what the player has of it, and passes a click on to
 * the shop panel. InitializeData looks up the weapon, paints the cell through ShowWeaponState and,
 * for the weapon in use, selects it as a click would. OnClick lets the panel show the model and
 * its details, then lets SetRewardWeapon hand over a weapon whose video views are complete. After
 * an action on the panel, ResetCurretInfo repaints only the marks that can have changed. The state
 * itself lives in the player's profile and is read anew each time; the preference under the
 * weapon's name only controls the new mark and the unlock animation.
 */
#include "target_practice/shop/weapon_item_ui.h"

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/global.h"
#include "target_practice/shop/practice_profile.h"
#include "target_practice/shop/weapon_shop_panel.h"
#include "target_practice/shop/weapon_show_contrl.h"
#include "ui/widgets/shop_sound.h"

using kestrix::data::WeaponState;

namespace {

void SetOn(const engine::Ref<engine::Object>& object, bool on) {
    if (object) object->SetActive(on);
}

// Such a weapon is paid for with rewarded videos watched, so its price is a number of views.
bool PricedInViews(const kestrix::data::Weapon& weapon) {
    return weapon.currentcytype() == kestrix::data::RewardAdView;
}

}  // namespace

void WeaponItemUI::Describe(engine::Schema<WeaponItemUI>& schema) {
    schema.Field("choice", &WeaponItemUI::choice)
        .Field("weaponName", &WeaponItemUI::weaponName)
        .Field("price", &WeaponItemUI::price)
        .Field("Unlock", &WeaponItemUI::Unlock)
        .Field("weaponPriceTxt", &WeaponItemUI::weaponPriceTxt)
        .Field("newSign", &WeaponItemUI::newSign)
        .Field("equip", &WeaponItemUI::equip)
        .Field("weaponLevel", &WeaponItemUI::weaponLevel)
        .Field("weaponIcon", &WeaponItemUI::weaponIcon)
        .Field("img_Coin", &WeaponItemUI::img_Coin)
        .Field("img_Dollar", &WeaponItemUI::img_Dollar)
        .Field("img_Diamond", &WeaponItemUI::img_Diamond)
        .Field("img_Ad", &WeaponItemUI::img_Ad)
        .Field("currencyKind", &WeaponItemUI::currencyKind)
        .Field("unlockInfo", &WeaponItemUI::unlockInfo)
        .Field("mask", &WeaponItemUI::mask);
}

void WeaponItemUI::OnDestroy() {
    cooling.Cancel();
}

// Needs weaponId, weaponShop and weaponType to be set, since the cell of the weapon in use reports
// to the shop at once.
void WeaponItemUI::InitializeData() {
    const auto cellRoot = GetTransform()->ChildCount() > 0 ? GetTransform()->Child(0) : nullptr;
    btn = cellRoot ? cellRoot->GetObject()->GetComponent<engine::Button>() : nullptr;
    if (btn) btn->onClick.Add(this, &WeaponItemUI::OnClick);
    weaponItem = kestrix::DataService::Instance().weapons().Find(weaponId);
    // An id that the table lacks leaves weaponItem null; the other methods that need the weapon
    // test for that, except ShowWeaponState, which is called only after this line.
    if (!weaponItem) return;
    ShowWeaponState();
    if (Player::instance().IsWeaponInUse(weaponId)) {
        // The panel keeps the equipped cell of each type here, so that EquipedStateContrl can
        // clear its mark when another weapon is equipped.
        weaponShop->currEquiped[weaponType] = this;
        OnClick();
    }
}

void WeaponItemUI::LoadWeaponIcon() {
    weaponIcon->SetSprite(engine::Resources::Load<engine::Sprite>(WeaponFigures::DiagramPath(weaponId)));
}

void WeaponItemUI::SetCurrencyKind(const kestrix::data::Weapon& weapon) {
    // A weapon given by the videos panel has no price to show until it is owned. The words take
    // the place of its name, and the currency picture and price text are left alone.
    if (UIManager::IsAdRewardWeapon(weaponId) && !Player::instance().IsWeaponOwn(weaponId)) {
        weaponName->SetText(Global::isCnVersion ? "看广告" : "Watch video");
        weaponName->GetObject()->SetActive(true);
        return;
    }
    const int views = Player::instance().rewardAdViews();
    switch (weapon.currentcytype()) {
        case kestrix::data::Coin:
            currencyKind->SetSprite(img_Coin);
            weaponPriceTxt->SetText(std::to_string(weapon.price()));
            break;
        case kestrix::data::Dollar:
            currencyKind->SetSprite(img_Dollar);
            // Dollar prices go through the conversion that the dollar balance uses; coins and
            // diamonds are written out in full.
            weaponPriceTxt->SetText(Global::CurrencyScaleConversion(weapon.price()));
            break;
        case kestrix::data::Diamond:
            currencyKind->SetSprite(img_Diamond);
            weaponPriceTxt->SetText(std::to_string(weapon.price()));
            break;
        case kestrix::data::RewardAdView:
            currencyKind->SetSprite(img_Ad);
            // The text sets the views so far against the price, and one count of views serves all
            // weapons priced this way.
            weaponPriceTxt->SetText(WeaponFigures::ViewsText(views, weapon.price()));
            break;
        default: break;
    }
}

void WeaponItemUI::ShowWeaponState() {
    const kestrix::data::Weapon& weapon = *weaponItem;
    weaponName->SetText(weapon.name());
    // All marks go off first, and the code below turns on those that apply. This must come before
    // SetCurrencyKind, which may turn the name on again for its "watch video" words.
    for (const auto& mark : {price, equip, newSign, weaponName->GetObject(), Unlock}) SetOn(mark, false);
    LoadWeaponIcon();
    SetCurrencyKind(weapon);
    unlockInfo->SetText(SetUnlockCondition(weapon.unlocklevel(), weaponId));
    weaponLevel->SetSprite(engine::Resources::Load<engine::Sprite>(WeaponFigures::GradeSpritePath(weapon.grade())));
    weaponLevel->SetNativeSize();

    const Player& player = Player::instance();
    // Being in use comes before the stored state, as an equipped weapon shows its mark and name
    // and no price.
    if (player.IsWeaponInUse(weaponId)) {
        SetOn(equip, true);
        SetOn(weaponName->GetObject(), true);
        return;
    }
    const WeaponState state = PracticeProfile::State(weaponId);
    const bool adReward = UIManager::IsAdRewardWeapon(weaponId);
    if (adReward && state != kestrix::data::Own) {
        SetOn(newSign, false);
    } else if (state == kestrix::data::Own) {
        SetOn(weaponName->GetObject(), true);
    } else if (state == kestrix::data::InStock) {
        // A stored value of 1 means the weapon has already been seen in the shop, so any other
        // value shows the new mark. Without a stored value the mark stays off.
        if (engine::Preferences::HasKey(weapon.name())) SetOn(newSign, engine::Preferences::GetInt(weapon.name()) != 1);
        SetOn(price, true);
        // For a price in views the mark means that the weapon can be collected, which overrides
        // the line above: at a price of 5 it is off with 4 views and on with 5.
        if (PricedInViews(weapon)) SetOn(newSign, player.rewardAdViews() >= weapon.price());
        OnADCooling();
    } else {
        SetOn(Unlock, true);
    }
}

void WeaponItemUI::OnClick() {
    if (!weaponItem) return;
    QV::Sound::SoundManager::Instance().Play(SoundEnum::SE_CHANGEWEAPON);
    const std::string& key = weaponItem->name();
    // This check has to run before OnModelDisplay, which plays a pending unlock animation and
    // stores 1 under the same key; afterwards the new mark would no longer be found due for
    // removal.
    if (engine::Preferences::HasKey(key) && !UIManager::IsAdRewardWeapon(weaponId) &&
        engine::Preferences::GetInt(key) != 1 && PracticeProfile::State(weaponId) == kestrix::data::InStock) {
        SetOn(newSign, false);
        SetOn(price, true);
        SetOn(Unlock, false);
    }
    weaponShop->OnModelDisplay(weaponId);
    weaponShop->WeaponPropertiesSet(this, *weaponItem);
    // Comes last because it may open the purchase popup, which hides the model that OnModelDisplay
    // has just made, or turn on the video button, which OnModelDisplay turns off for most weapons.
    SetRewardWeapon();
}

// Hands over a weapon priced in views once the views suffice, without a press on the buy button.
// The views are compared with the price but not used up here.
void WeaponItemUI::SetRewardWeapon() {
    if (!weaponItem || !PricedInViews(*weaponItem)) return;
    Player& player = Player::instance();
    const bool paid = player.rewardAdViews() >= weaponItem->price();
    // A weapon still inactive is put in stock first, provided that the reward of its unlock level
    // has been gained at least once.
    if (paid && player.GetLevelRewardGainCount(weaponItem->unlocklevel()) != 0 &&
        PracticeProfile::State(weaponId) == kestrix::data::Inactive) {
        player.SetWeaponInStock(weaponId);
        // Storing 1 rather than -1 keeps SetCurrSkinState from playing the unlock animation for
        // it.
        engine::Preferences::SetInt(weaponItem->name(), 1);
    }
    // The state is read again because the block above may just have changed it.
    if (PracticeProfile::State(weaponId) != kestrix::data::InStock || !paid) return;
    // This kind is not given here; the click only offers the button that leads to the videos
    // panel.
    if (UIManager::IsAdRewardWeapon(weaponId)) {
        weaponShop->SetAdBtnActive(true);
        return;
    }
    player.SetWeaponOwn(weaponId);
    SetOn(newSign, false);
    SetOn(price, false);
    SetOn(weaponName->GetObject(), true);
    weaponShop->OnPurchaseSuccess(*weaponItem);
}

void WeaponItemUI::ResetCurretInfo() {
    if (!weaponItem) return;
    for (const auto& mark : {weaponName->GetObject(), price, equip, Unlock}) SetOn(mark, false);
    if (PricedInViews(*weaponItem)) {
        // The view count may have grown since the cell was painted, for instance after OnRewardAd.
        weaponPriceTxt->SetText(WeaponFigures::ViewsText(Player::instance().rewardAdViews(), weaponItem->price()));
    }
    const WeaponState state = PracticeProfile::State(weaponId);
    if (Player::instance().IsWeaponInUse(weaponId)) {
        SetOn(weaponName->GetObject(), true);
        SetOn(equip, true);
        return;
    }
    // A weapon that the videos panel gives keeps its "watch video" words.
    if (UIManager::IsAdRewardWeapon(weaponId) && !Player::instance().IsWeaponOwn(weaponId)) return;
    if (state == kestrix::data::Own) {
        SetOn(weaponName->GetObject(), true);
    } else if (state == kestrix::data::InStock) {
        SetOn(price, true);
    } else {
        SetOn(Unlock, true);
    }
}

// Runs the mask over the cell down to empty while the wait between two videos lasts. Only a weapon
// in stock and priced in views has such a wait.
void WeaponItemUI::OnADCooling() {
    if (!weaponItem || !mask || !UIManager::IsAdCountDown || !PricedInViews(*weaponItem) ||
        PracticeProfile::State(weaponId) != kestrix::data::InStock) {
        return;
    }
    const float seconds = UIManager::CoolingTime();
    // With a full wait of 60 seconds and 45 left, the mask starts at 0.75 and reaches 0 in 45
    // seconds, so a cell painted late agrees with those painted earlier.
    mask->SetFillAmount(seconds / UIManager::mFT);
    const engine::Ref<engine::Image> fill = mask;
    // RefreshRewardInfo may call this again during a running wait, and two tweens would both write
    // to the mask.
    cooling.Cancel();
    cooling = engine::Tween::Value(this, seconds / UIManager::mFT, 0, seconds, [fill](float value) {
        if (fill) fill->SetFillAmount(value);
    });
}

// The cell has its own wording; the panel's method of the same name uses the text for the action
// area.
std::string WeaponItemUI::SetUnlockCondition(int level, int weaponId) {
    return WeaponFigures::CellUnlockText(level, weaponId);
}
