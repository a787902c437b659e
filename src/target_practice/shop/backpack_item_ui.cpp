/*
 * Drives one weapon's entry in the backpack by switching a fixed set of objects on and off to
 * match the weapon's state. `InitializeData` looks up `weaponId`, which must be set by then, and
 * `InitState` draws the resting look; `OnSelectWeapon` adds the selected look and the button that
 * fits the state. Entries work together through `backpackPanel`: `preItem` is the entry selected
 * last, `curItemUiDic` holds the equipped entry for each `weaponType`, and `adWeapon` is the
 * weapon that the random advertisement is for.
 */
#include "target_practice/shop/backpack_item_ui.h"

#include <fmt/format.h>
#include <algorithm>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/global.h"
#include "services/gms_ext.h"
#include "target_practice/shop/backpack_panel_mgr.h"
#include "target_practice/shop/backpack_rules.h"
#include "target_practice/shop/practice_profile.h"
#include "target_practice/shop/weapon_show_contrl.h"
#include "ui/widgets/shop_sound.h"

using kestrix::data::WeaponState;

namespace {

constexpr float kDayAdSeconds = 5, kDayAdWait = 3;

void SetOn(const engine::Ref<engine::Object>& object, bool on) {
    if (object) object->SetActive(on);
}

// Looks at the first number of each pair only, which is the weapon's id.
bool IsAdRewardWeapon(int weaponId) {
    return std::ranges::count(UIManager::RewardWeaponDic, weaponId, &std::pair<int, int>::first) > 0;
}

}  // namespace

void BackpackItemUI::Describe(engine::Schema<BackpackItemUI>& schema) {
    schema.Field("weaponIcon", &BackpackItemUI::weaponIcon)
        .Field("weaponLevel", &BackpackItemUI::weaponLevel)
        .Field("collecting", &BackpackItemUI::collecting)
        .Field("AdColleting", &BackpackItemUI::AdColleting)
        .Field("collected", &BackpackItemUI::collected)
        .Field("acquired", &BackpackItemUI::acquired)
        .Field("text_collecting", &BackpackItemUI::text_collecting)
        .Field("text_collected", &BackpackItemUI::text_collected)
        .Field("text_weaponName", &BackpackItemUI::text_weaponName)
        .Field("equipLogo", &BackpackItemUI::equipLogo)
        .Field("common_notGain", &BackpackItemUI::common_notGain)
        .Field("common_gain", &BackpackItemUI::common_gain)
        .Field("select_notGain", &BackpackItemUI::select_notGain)
        .Field("select_gain", &BackpackItemUI::select_gain)
        .Field("btn_Select", &BackpackItemUI::btn_Select)
        .Field("go_Equip", &BackpackItemUI::go_Equip)
        .Field("go_Puechase", &BackpackItemUI::go_Puechase)
        .Field("go_ByAd", &BackpackItemUI::go_ByAd)
        .Field("go_RandomAd", &BackpackItemUI::go_RandomAd)
        .Field("price", &BackpackItemUI::price)
        .Field("btn_Equip", &BackpackItemUI::btn_Equip)
        .Field("btn_Purchase", &BackpackItemUI::btn_Purchase)
        .Field("btn_ByAd", &BackpackItemUI::btn_ByAd)
        .Field("btn_RnadomAd", &BackpackItemUI::btn_RnadomAd)
        .Field("collectingSlider", &BackpackItemUI::collectingSlider)
        .Field("weaponName", &BackpackItemUI::weaponName)
        .Field("go_randomAd", &BackpackItemUI::go_randomAd)
        .Field("btn_lock", &BackpackItemUI::btn_lock)
        .Field("btn_unlock", &BackpackItemUI::btn_unlock)
        .Field("redPoint", &BackpackItemUI::redPoint)
        .Field("equip_EN", &BackpackItemUI::equip_EN)
        .Field("equip_CN", &BackpackItemUI::equip_CN)
        .Field("fragmentCount", &BackpackItemUI::fragmentCount)
        .Field("loading", &BackpackItemUI::loading)
        .Field("watchVideo", &BackpackItemUI::watchVideo);
}

void BackpackItemUI::OnCreate() {
    btn_Equip->onClick.Add(this, &BackpackItemUI::OnEquip);
    btn_Purchase->onClick.Add(this, &BackpackItemUI::OnPurchase);
    btn_Select->onClick.Add(this, &BackpackItemUI::OnSelectWeapon);
    btn_ByAd->onClick.Add(this, &BackpackItemUI::OnClickByAd);
    btn_RnadomAd->onClick.Add(this, &BackpackItemUI::OnClickRandomAd);
    SetOn(equip_CN, Global::isCnVersion);
    SetOn(equip_EN, !Global::isCnVersion);
}

// An unknown id leaves `weaponItem` null and the entry undrawn. The methods that read the record
// test for that and return.
void BackpackItemUI::InitializeData() {
    weaponItem = kestrix::DataService::Instance().weapons().Find(weaponId);
    if (!weaponItem) return;
    weaponLevel->SetSprite(
        engine::Resources::Load<engine::Sprite>(WeaponFigures::GradeSpritePath(weaponItem->grade())));
    weaponLevel->SetNativeSize();
    SetWeaponIcon();
    weaponName->SetText(weaponItem->name());
    InitState();
}

// Compares ids, not pointers. It turns false for every entry once `OnPlayAdComplete` clears
// `adWeapon`.
bool BackpackItemUI::IsDayAdWeapon() const {
    return backpackPanel && backpackPanel->adWeapon && weaponItem && backpackPanel->adWeapon->id() == weaponItem->id();
}

// Clears the state and selection objects, so that `InitState` can run again on an entry that was
// already drawn and need only switch on what applies.
void BackpackItemUI::SetFalse() {
    for (const auto& object : {go_Equip, go_Puechase, collecting, collected, acquired, equipLogo, select_notGain,
                               select_gain, AdColleting, go_ByAd, go_RandomAd}) {
        SetOn(object, false);
    }
}

void BackpackItemUI::ShowSelected(bool inUse) {
    if (inUse) {
        SetOn(select_gain, true);
        // Remembered so that the next `OnSelect` knows which background to take off.
        curSelectBg = select_gain;
        SetOn(equipLogo, true);
        // Registers the entry as the equipped one of its type. `OnEquip` finds it here when
        // another weapon takes over and its logo has to go out.
        backpackPanel->curItemUiDic[weaponType] = this;
    } else {
        SetOn(common_gain, true);
        text_weaponName->SetText(weaponItem->name());
    }
}

// Picks one look from the saved state. Weapons earned by advertisements are tested first, because
// their look before they are owned doesn't depend on fragments. The other weapons go from
// collecting, through collected, to owned.
void BackpackItemUI::InitState() {
    if (!weaponItem) return;
    SetFalse();
    const Player& player = Player::instance();
    const WeaponState state = PracticeProfile::State(weaponId);
    const int most = weaponItem->maxfragmentcount();

    if (IsAdRewardWeapon(weaponId)) {
        if (state == kestrix::data::Own) {
            ShowSelected(player.IsWeaponInUse(weaponId));
            text_weaponName->SetText(weaponItem->name());
            SetOn(acquired, true);
        } else {
            SetOn(common_notGain, true);
            SetOn(AdColleting, true);
        }
    } else if (state == kestrix::data::Own) {
        ShowSelected(player.IsWeaponInUse(weaponId));
        SetOn(acquired, true);
        SetOn(common_gain, true);
    } else if (state == kestrix::data::Inactive && player.GetFragmentCounts(weaponId) < most) {
        const int fragments = player.GetFragmentCounts(weaponId);
        SetOn(common_notGain, true);
        SetOn(collecting, true);
        SetOn(go_randomAd, IsDayAdWeapon());
        text_collecting->SetText(fmt::format("{0}/{1}", fragments, most));
        // The casts keep the fraction: 15 of 20 fragments fill the bar to 0.75, where a
        // whole-number division would give 0. The test on `most` keeps a zero out of the divisor.
        collectingSlider->SetValue(most > 0 ? static_cast<float>(fragments) / static_cast<float>(most) : 0.0f);
    } else if (state == kestrix::data::Inactive || state == kestrix::data::InStock) {
        // Reaching this branch as Inactive means that the fragments are complete, so drawing the
        // entry is also what moves the weapon into stock. With 20 needed, 19 still shows "19/20"
        // above, while 20 puts it in stock and shows "20/20".
        if (state == kestrix::data::Inactive) Player::instance().SetWeaponInStock(weaponId);
        SetOn(common_notGain, true);
        SetOn(collected, true);
        text_collected->SetText(fmt::format("{0}/{1}", most, most));
    } else {
        engine::Log::Error("Exit erro WeaponState=：ShowWeaponState");
    }
    // Comes last, so the red point is judged after a weapon with complete fragments has been put
    // in stock.
    CheckCompoundState();
}

void BackpackItemUI::CheckCompoundState() {
    if (!weaponItem) return;
    SetOn(redPoint, BackpackRules::CanBuy(*weaponItem));
}

void BackpackItemUI::SetWeaponIcon() {
    weaponIcon->SetSprite(engine::Resources::Load<engine::Sprite>(WeaponFigures::DiagramPath(weaponId)));
    weaponIcon->SetNativeSize();
}

void BackpackItemUI::SetActiveFalse(const engine::Ref<engine::Object>& object) {
    if (object && object->ActiveSelf()) object->SetActive(false);
}

// Runs on the entry that loses the selection. It removes the selected backgrounds and the action
// buttons but leaves the equipped logo, which doesn't depend on selection.
void BackpackItemUI::ResetPreItem() {
    for (const auto& object : {go_Equip, go_ByAd, go_Puechase, go_RandomAd, select_notGain, select_gain})
        SetActiveFalse(object);
    if (IsDayAdWeapon()) SetOn(go_randomAd, true);
}

void BackpackItemUI::ResetClickState() {
    // On the first selection there is no previous entry. The entry never resets itself, which
    // would wipe its own buttons.
    if (const auto previous = backpackPanel->preItem; previous && previous.Get() != this) previous->ResetPreItem();
    backpackPanel->preItem = this;
}

void BackpackItemUI::OnSelect(engine::Ref<engine::Object> background) {
    SetOn(go_Equip, false);
    SetOn(go_Puechase, false);
    SetOn(go_RandomAd, false);
    // The old background goes off before the new one goes on. When both are the same object, this
    // order leaves it on.
    SetOn(curSelectBg, false);
    curSelectBg = background;
    SetOn(curSelectBg, true);
}

void BackpackItemUI::OnSelectWeapon() {
    // A second tap on the selected entry does nothing, so its sound, buttons and model display are
    // not run again.
    if (!weaponItem || backpackPanel->preItem.Get() == this) return;
    QV::Sound::SoundManager::Instance().Play(SoundEnum::SE_CHANGEWEAPON);
    ResetClickState();

    const WeaponState state = PracticeProfile::State(weaponId);
    // Ownership is tested before the advertisement list, so a weapon earned by advertisements can
    // be equipped like the others once it is owned.
    if (state == kestrix::data::Own) {
        OnSelect(select_gain);
        if (!Player::instance().IsWeaponInUse(weaponId)) SetOn(go_Equip, true);
    } else if (IsAdRewardWeapon(weaponId)) {
        OnSelect(select_notGain);
        SetOn(go_ByAd, true);
        const bool open = UIManager::IsOpenAdRewardFun();
        SetOn(btn_lock, !open);
        SetOn(btn_unlock, open);
    } else if (state == kestrix::data::InStock) {
        OnSelect(select_notGain);
        SetOn(go_Puechase, true);
        price->SetText(std::to_string(weaponItem->price()));
    } else if (state == kestrix::data::Inactive) {
        OnSelect(select_notGain);
        if (IsDayAdWeapon()) {
            CheckCurFragment(*weaponItem);
            // Two objects differ only by a capital letter: `go_randomAd` is the mark on an
            // unselected entry, `go_RandomAd` takes its place while the entry is selected.
            // `ResetPreItem` swaps them back.
            SetOn(go_randomAd, false);
            SetOn(go_RandomAd, true);
        }
    } else {
        engine::Log::Error("Exit erro WeaponState=:ShowWeaponState");
    }
    // The panel follows the selection in every state, so a weapon that isn't owned yet also gets
    // its model and properties shown.
    backpackPanel->curItemUI = this;
    backpackPanel->OnModelDisplay(weaponId);
    backpackPanel->SetCurWeaponProperty(*this);
}

void BackpackItemUI::OnEquip() {
    QV::Sound::SoundManager::Instance().Play(SoundEnum::SE_CHANGEWEAPON);
    Player::instance().SetWeaponInUse(weaponId);
    SetOn(go_Equip, false);
    SetOn(equipLogo, true);
    // A reference into the map, empty if no entry of this type has been registered. The old entry
    // must lose its logo before the last line overwrites the reference, and the test against
    // `this` keeps an entry that is equipped again from losing its own.
    auto& equipped = backpackPanel->curItemUiDic[weaponType];
    if (equipped && equipped.Get() != this) SetOn(equipped->equipLogo, false);
    equipped = this;
}

void BackpackItemUI::OnPurchase() {
    if (weaponItem) backpackPanel->OnPurchase(*weaponItem);
}

void BackpackItemUI::OnClickByAd() {
    // Asked again at the press, since the answer may have changed after the selection drew the
    // lock.
    if (UIManager::IsOpenAdRewardFun()) backpackPanel->OnAdRewardClick();
}

// Switches to the owned look directly, without `InitState`, which would clear the selection.
// `OnEquip` then puts the weapon in use and hides the equip button.
void BackpackItemUI::OnPurchaseAndEquip() {
    for (const auto& object : {common_gain, select_gain, acquired}) SetOn(object, true);
    SetOn(go_Puechase, false);
    SetOn(collected, false);
    OnEquip();
}

// Like `OnPurchaseAndEquip`, but the weapon isn't put in use: the equip button is shown and the
// choice is left to the player.
void BackpackItemUI::OnReceiveWeapon() {
    SetOn(collected, false);
    for (const auto& object : {common_gain, select_gain, go_Equip}) SetOn(object, true);
    SetOn(go_Puechase, false);
}

void BackpackItemUI::CheckCurFragment(const kestrix::data::Weapon& weapon) {
    Player& player = Player::instance();
    const int count = player.GetFragmentCounts(weapon.id());
    const BackpackRules::DayAdFragments gain = BackpackRules::DayAdGain(weapon.rewardfragmentcount() - count);
    if (!gain.valid) {
        engine::Log::Error("Radom Exit Error:CheckCurFragment{}", weapon.rewardfragmentcount() - count);
        return;
    }
    fragmentCount->SetText(fmt::format("x{}", gain.added));
    player.SetFragmentCounts(weapon.id(), engine::SaturatingAdd(count, gain.added));
}

// The press itself doesn't touch the advertisement count or the stored day; both are written in
// `OnPlayAdComplete`, which runs from the `rewarded` callback.
void BackpackItemUI::OnClickRandomAd() {
    randomAd.Start(this, {.loadingMark = loading,
                          .playMark = watchVideo,
                          .label = "ENTER",
                          .timeoutSeconds = kDayAdSeconds,
                          .adWaitSeconds = kDayAdWait,
                          .rewarded = [this] { OnPlayAdComplete(); }});
}

void BackpackItemUI::OnPlayAdComplete() {
    // Cleared before `InitState` runs, so that `IsDayAdWeapon` is already false there and the mark
    // for the advertisement isn't drawn again.
    backpackPanel->adWeapon = nullptr;
    Player& player = Player::instance();
    player.SetBpAdCount(engine::SaturatingAdd(player.WatchedAdCount(), 1));
    engine::Preferences::SetString("DAY_WEAPON_AD", BackpackRules::Today());
    SetOn(go_RandomAd, false);
    InitState();
    // `InitState` has just cleared the selected backgrounds, but this entry is still the selected
    // one, so its background is put back afterwards.
    OnSelect(select_notGain);
}
