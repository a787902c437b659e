/*
 * Runs the backpack screen. A tab choice reaches `SetWeaponType`, which builds or shows again that
 * type's slots and selects one; the public methods then give a slot its model, its figures and its
 * purchase. `typeList` holds the slots by tab and `itemDic` the same slots by weapon id, so a tab
 * with slots is only hidden and shown afterwards. `currDispaly` is the one model on show, and
 * `purchaseSuss` is set while the gain-weapon panel is open. The last methods choose the weapon
 * for the day's video and store the choice with the player.
 */
#include "target_practice/shop/backpack_panel_mgr.h"

#include <fmt/format.h>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/global.h"
#include "services/gms_ext.h"
#include "target_practice/shop/backpack_item_ui.h"
#include "target_practice/shop/backpack_rules.h"
#include "target_practice/shop/practice_profile.h"
#include "target_practice/shop/purchase_success.h"
#include "target_practice/shop/shop_navigation.h"
#include "target_practice/shop/weapon_show_contrl.h"
#include "ui/menus/menu_spawn.h"
#include "ui/menus/practice_result_screen.h"
#include "ui/widgets/purchase_tip.h"

using kestrix::data::Weapon;
using kestrix::data::WeaponType;

namespace {

constexpr std::string_view kModels = "Weapon/WeaponPrefabBackpack/";
constexpr float kBarSegments = 10;
constexpr float kSafeAreaDrop = 0.03f;
// Both limits are inclusive: a count of 9 can still get a weapon and 10 cannot, and a count of 3
// is still early while 4 is not.
constexpr int kMostDayAds = 9, kEarlyDayAds = 3;
// Early in the day the video goes to a weapon missing more fragments than this.
constexpr int kFarOffFragments = 30;

// Accepts an empty reference, so a caller can pass a model that failed to spawn.
void SetOn(const engine::Ref<engine::Object>& object, bool on) {
    if (object) object->SetActive(on);
}

// The size is set after the sprite, so that it follows the new picture and not the one before.
void SetSpriteAtNativeSize(const engine::Ref<engine::Image>& image, std::shared_ptr<engine::Sprite> sprite) {
    image->SetSprite(std::move(sprite));
    image->SetNativeSize();
}

// An empty list is caught first, as it has no index to draw. Three weapons call Range(0, 3), which
// has to leave out its upper bound, because index 3 would be past the end.
const Weapon* Draw(const std::vector<const Weapon*>& weapons) {
    return weapons.empty() ? nullptr : weapons[engine::Random::Range(0, static_cast<int>(weapons.size()))];
}

}  // namespace

// Binds names to the widgets and sprites. The state made at run time, such as `typeList`,
// `itemDic`, `currDispaly` and `preType`, is left out.
void BackpackPanelMgr::Describe(engine::Schema<BackpackPanelMgr>& schema) {
    schema.Field("btn_Riflt", &BackpackPanelMgr::btn_Riflt)
        .Field("btn_Shotgun", &BackpackPanelMgr::btn_Shotgun)
        .Field("rifleProperties", &BackpackPanelMgr::rifleProperties)
        .Field("riflePropertiesTxt", &BackpackPanelMgr::riflePropertiesTxt)
        .Field("shotGunProperties", &BackpackPanelMgr::shotGunProperties)
        .Field("shotGunPropertiesTxt", &BackpackPanelMgr::shotGunPropertiesTxt)
        .Field("changeBullet", &BackpackPanelMgr::changeBullet)
        .Field("bulletSpeed", &BackpackPanelMgr::bulletSpeed)
        .Field("sightDistance", &BackpackPanelMgr::sightDistance)
        .Field("chamberCapacity", &BackpackPanelMgr::chamberCapacity)
        .Field("AttackRange", &BackpackPanelMgr::AttackRange)
        .Field("changeBullet_CN", &BackpackPanelMgr::changeBullet_CN)
        .Field("bulletSpeed_CN", &BackpackPanelMgr::bulletSpeed_CN)
        .Field("sightDistance_CN", &BackpackPanelMgr::sightDistance_CN)
        .Field("chamberCapacity_CN", &BackpackPanelMgr::chamberCapacity_CN)
        .Field("AttackRange_CN", &BackpackPanelMgr::AttackRange_CN)
        .Field("content", &BackpackPanelMgr::content)
        .Field("select_Riflt", &BackpackPanelMgr::select_Riflt)
        .Field("select_ShotGun", &BackpackPanelMgr::select_ShotGun)
        .Field("prepareSpeedRatioText", &BackpackPanelMgr::prepareSpeedRatioText)
        .Field("bulletSpeedRatioText", &BackpackPanelMgr::bulletSpeedRatioText)
        .Field("magnificationRatioText", &BackpackPanelMgr::magnificationRatioText)
        .Field("cartridgeCapacityTxt", &BackpackPanelMgr::cartridgeCapacityTxt)
        .Field("attackRangeTxt", &BackpackPanelMgr::attackRangeTxt)
        .Field("curWeaponGrade", &BackpackPanelMgr::curWeaponGrade)
        .Field("curWeaponName", &BackpackPanelMgr::curWeaponName)
        .Field("btn_Tip", &BackpackPanelMgr::btn_Tip)
        .Field("tip", &BackpackPanelMgr::tip)
        .Field("prepareSlider", &BackpackPanelMgr::prepareSlider)
        .Field("bulletSlider", &BackpackPanelMgr::bulletSlider)
        .Field("magnificationSlider", &BackpackPanelMgr::magnificationSlider)
        .Field("cartridgeSlider", &BackpackPanelMgr::cartridgeSlider)
        .Field("attackRangeSlider", &BackpackPanelMgr::attackRangeSlider)
        .Field("btnBack", &BackpackPanelMgr::btnBack)
        .Field("text_Coins", &BackpackPanelMgr::text_Coins)
        .Field("point_rifle", &BackpackPanelMgr::point_rifle)
        .Field("point_shotGun", &BackpackPanelMgr::point_shotGun);
}

// Choosing the rifle tab comes last: it builds the first grid and selects a weapon by the same
// path as a touch on the tab.
void BackpackPanelMgr::Start() {
    ShowDollars();
    btn_Riflt->onClick.Add(this, &BackpackPanelMgr::OnChooseRiflt);
    btn_Shotgun->onClick.Add(this, &BackpackPanelMgr::OnChooseShotGun);
    btnBack->onClick.Add(this, &BackpackPanelMgr::OnClickBack);
    btn_Tip->onClick.Add(this, &BackpackPanelMgr::OnClickTip);
    ShowBeforeMainCamera(*this);
    SetLanguage();
    OnChooseRiflt();
}

// The model is spawned apart from the slots and tracked by `currDispaly`, so it is destroyed by
// hand when the panel goes.
void BackpackPanelMgr::OnDestroy() {
    engine::Destroy(currDispaly);
}

void BackpackPanelMgr::ShowDollars() {
    text_Coins->SetText(Global::CurrencyScaleConversion(Player::instance().dollars()));
}

// Outside the CN version the labels keep the sprites they already have.
void BackpackPanelMgr::SetLanguage() {
    if (!Global::isCnVersion) return;
    const std::pair<engine::Ref<engine::Image>, std::shared_ptr<engine::Sprite>> labels[] = {
        {changeBullet, changeBullet_CN},
        {bulletSpeed, bulletSpeed_CN},
        {sightDistance, sightDistance_CN},
        {chamberCapacity, chamberCapacity_CN},
        {AttackRange, AttackRange_CN}};
    for (const auto& [image, sprite] : labels) SetSpriteAtNativeSize(image, sprite);
}

void BackpackPanelMgr::OnChooseRiflt() {
    SetOn(select_Riflt, true);
    SetOn(select_ShotGun, false);
    SetWeaponType(kestrix::data::Riflt);
}

void BackpackPanelMgr::OnChooseShotGun() {
    SetOn(select_Riflt, false);
    SetOn(select_ShotGun, true);
    SetWeaponType(kestrix::data::Shotgun);
}

// `preType` must keep the old type until the end, because `SetDisable` hides the slots listed
// under it. An empty list means the tab has no slots yet, so a type for which nothing could be
// spawned is tried again when it is next chosen from another tab.
void BackpackPanelMgr::SetWeaponType(WeaponType type) {
    if (type == preType) return;
    SetDisable();
    auto& slots = typeList[type];
    if (!slots.empty()) {
        InitWeaponModel(type);
        for (const auto& slot : slots) slot->GetObject()->SetActive(true);
    } else {
        for (const int id : WeaponShowContrl::ShowOrder(type)) {
            const auto cell = SpawnScreen("UnPack/BackpackItem", content);
            // A failed spawn ends the building, and the slots made so far stay in use.
            if (!cell) break;
            cell->SetName(std::to_string(id));
            const auto slot = cell->GetComponentInChildren<BackpackItemUI>();
            slot->weaponId = id;
            slot->backpackPanel = this;
            slot->weaponType = type;
            slot->InitializeData();
            slots.push_back(slot);
            itemDic[id] = slot;
        }
        // Selection looks the slot up in `itemDic`, so it has to wait until the loop has filled
        // it.
        SelectInUse(type);
    }
    preType = type;
    Refresh();
}

// On the first call `preType` is still 20000, for which the lookup makes an empty list, and
// nothing is hidden.
void BackpackPanelMgr::SetDisable() {
    for (const auto& slot : typeList[preType]) slot->GetObject()->SetActive(false);
}

void BackpackPanelMgr::InitWeaponModel(WeaponType type) {
    engine::Destroy(currDispaly);
    SelectInUse(type);
}

// -1 means that no weapon of the type is in use, and the first in show order is taken: with an
// order of 12, 7 that is 12. An id without a slot, or an empty order, selects nothing.
void BackpackPanelMgr::SelectInUse(WeaponType type) {
    const std::vector<int>& order = WeaponShowContrl::ShowOrder(type);
    const int inUse = Player::instance().GetWeaponInUse(type);
    const int chosen = inUse == -1 && !order.empty() ? order.front() : inUse;
    if (const auto slot = itemDic.find(chosen); slot != itemDic.end() && slot->second) slot->second->OnSelectWeapon();
}

// Runs after anything that changes the slots or the dollars, since the red points are worked out
// anew here and not kept up to date by themselves.
void BackpackPanelMgr::Refresh() {
    if (itemDic.empty()) return;
    SetOn(point_rifle, Check(kestrix::data::Riflt));
    SetOn(point_shotGun, Check(kestrix::data::Shotgun));
    for (const auto& [id, slot] : itemDic) slot->CheckCompoundState();
}

// Looks the type up without adding it to the map. A type whose slots are not built yet gives
// false, so its tab has no red point until then. Slots without a weapon row are passed over.
bool BackpackPanelMgr::Check(WeaponType type) const {
    const auto slots = typeList.find(type);
    if (slots == typeList.end()) return false;
    for (const auto& slot : slots->second) {
        if (slot->weaponItem && BackpackRules::CanBuy(*slot->weaponItem)) return true;
    }
    return false;
}

// The old model goes first, because `CreatModle` overwrites the only reference to it.
void BackpackPanelMgr::OnModelDisplay(int weaponId) {
    engine::Destroy(currDispaly);
    CreatModle(weaponId);
}

void BackpackPanelMgr::CreatModle(int weaponId) {
    currDispaly = SpawnWeaponModel(kModels, weaponId);
    if (!currDispaly) return;
    // A safe area shorter than the screen is taken as the sign of a notch.
    if (engine::Screen::SafeArea().height < engine::Screen::Size().y) {
        engine::Transform& model = *currDispaly->GetTransform();
        model.SetPosition(model.Position() - engine::Vec3{0, kSafeAreaDrop, 0});
    }
    // The new model stays hidden behind the open panel until `OnPurchaseClose` turns it on.
    if (purchaseSuss) currDispaly->SetActive(false);
}

// The slot must have its weapon row and its grade picture, as both are used without a test. The
// grade's sprite is taken from the slot instead of being loaded again.
void BackpackPanelMgr::SetCurWeaponProperty(const BackpackItemUI& slot) {
    ShowWeaponInfo(*slot.weaponItem);
    curWeaponGrade->SetSprite(slot.weaponLevel->GetSprite());
    curWeaponGrade->SetNativeSize();
    PropertiesShow(slot.weaponItem->weapontype() == kestrix::data::Riflt);
}

// The two types share the same columns with different meanings: for a shotgun the bullet speed
// column holds the cartridge capacity and the scope column the attack range. Any other type
// changes the name alone.
void BackpackPanelMgr::ShowWeaponInfo(const Weapon& weapon) {
    using namespace WeaponFigures;
    if (weapon.weapontype() == kestrix::data::Riflt) {
        prepareSpeedRatioText->SetText(SecondsText(weapon.displaypreparespeed()));
        bulletSpeedRatioText->SetText(SpeedText(weapon.displaybulletspeed()));
        magnificationRatioText->SetText(PercentText(weapon.displayscopefov()));
        // The bars take a tenth of the rating, so a rating of 7 sets 0.7.
        prepareSlider->SetValue(static_cast<float>(GetPrepareSpeedRatio(weapon.displaypreparespeed())) / kBarSegments);
        bulletSlider->SetValue(static_cast<float>(GetBulletSpeedRatio(weapon.displaybulletspeed())) / kBarSegments);
        magnificationSlider->SetValue(static_cast<float>(GetScopeFOVRatio(weapon.displayscopefov())) / kBarSegments);
    } else if (weapon.weapontype() == kestrix::data::Shotgun) {
        cartridgeCapacityTxt->SetText(std::to_string(weapon.displaybulletspeed()));
        attackRangeTxt->SetText(PercentText(weapon.displayscopefov()));
        cartridgeSlider->SetValue(static_cast<float>(GetCartridgeCapacity(weapon.displaybulletspeed())) / kBarSegments);
        attackRangeSlider->SetValue(static_cast<float>(GetAttackRange(static_cast<float>(weapon.displayscopefov()))) /
                                    kBarSegments);
    }
    curWeaponName->SetText(weapon.name());
}

void BackpackPanelMgr::PropertiesShow(bool isRifle) {
    SetOn(rifleProperties, isRifle);
    SetOn(riflePropertiesTxt, isRifle);
    SetOn(shotGunProperties, !isRifle);
    SetOn(shotGunPropertiesTxt, !isRifle);
}

void BackpackPanelMgr::OnClickTip() {
    const bool open = !tip->ActiveSelf();
    tip->SetActive(open);
    const auto button = btn_Tip->GetTransform();
    // The button's second child follows the tip, and a button with fewer than two children is left
    // as it is.
    if (button->ChildCount() > 1) button->Child(1)->GetObject()->SetActive(open);
}

void BackpackPanelMgr::OnClickBack() {
    ReloadMap();
    engine::Destroy(GetTransform()->Root()->GetObject());
    engine::Destroy(currDispaly);
}

// `Buy` compares the price with the current balance itself, so its false result is what leads to
// the notice.
void BackpackPanelMgr::OnPurchase(const Weapon& weapon) {
    if (!PracticeProfile::Buy(weapon.id(), kestrix::data::Dollar, weapon.price())) {
        TipOfNoEnoughCoin(weapon);
        return;
    }
    ShowDollars();
    OnPurchaseSuccess(weapon);
    // The payment can put out other red points too: with 500 dollars and two weapons at 300,
    // buying one leaves 200, too little for the other.
    Refresh();
}

// The panel gets its link back and its close handler before `OnShow`, so both are there once it is
// showing.
void BackpackPanelMgr::OnPurchaseSuccess(const Weapon& weapon) {
    const auto panel = SpawnScreen("UnPack/Gain_weaponNew");
    if (panel) {
        purchaseSuss = panel->GetComponentInChildren<PurchaseSuccess>();
        purchaseSuss->backpackPanelMgr = this;
        purchaseSuss->OnPurchaseClose = [this] { OnPurchaseClose(); };
        purchaseSuss->OnShow(weapon, WeaponUnlockType::Shop);
    }
    SetOn(currDispaly, false);
    kestrix::GMSExt::LogWeaponPurchase(weapon.id());
}

// Clearing `purchaseSuss` lets `CreatModle` show later models at once.
void BackpackPanelMgr::OnPurchaseClose() {
    purchaseSuss = nullptr;
    SetOn(currDispaly, true);
}

void BackpackPanelMgr::TipOfNoEnoughCoin(const Weapon& weapon) {
    if (const auto notice = MakePurchaseTip(NoEnoughCoin, GetTransform())) {
        notice->OnCoinInsufficient(weapon.currentcytype());
    }
}

void BackpackPanelMgr::OnAdRewardClick() {
    // The id is read before the root is destroyed, since the slot may go with it. -1 stands for no
    // selected slot.
    const int weaponId = curItemUI ? curItemUI->weaponId : -1;
    engine::Destroy(GetTransform()->Root()->GetObject());
    engine::Destroy(currDispaly);
    const auto screen = SpawnScreen("UnPack/AdRewardPanel");
    if (!screen) return;
    if (const auto panel = screen->GetComponentInChildren<AdRewardScreen>()) panel->OnShow(weaponId);
}

// The preference holds the day as text, so an entry from another day does not match and the video
// is open again.
bool BackpackPanelMgr::WatchedDayAdReward() const {
    return engine::Preferences::GetString("DAY_WEAPON_AD") == BackpackRules::Today();
}

// Stops when the count is over the limit or today's reward is marked as watched. Otherwise a
// weapon already stored for today is kept, so repeated calls do not change the offer.
int BackpackPanelMgr::CheckRandomAd() {
    Player& player = Player::instance();
    const int watched = player.WatchedAdCount();
    if (watched > kMostDayAds || WatchedDayAdReward()) return -1;
    const std::string today = BackpackRules::Today();
    if (player.IsRandomComplete(today)) {
        const int weaponId = player.GetDayAdsWeapon(today);
        const Weapon* weapon = kestrix::DataService::Instance().weapons().Find(weaponId);
        // With a reward count of 50, a stored weapon at 45 fragments is offered again, and at 50 a
        // new one is drawn.
        if (weapon && player.GetFragmentCounts(weaponId) < weapon->rewardfragmentcount()) return weaponId;
    }
    const int drawn = RandomAd(watched);
    // An empty draw is not stored, so a later call on the same day can draw again.
    if (drawn != -1) player.SetDayAdWeapon(today, drawn);
    return drawn;
}

// Early draws favour far-off weapons. When none is far off, the early case falls through to the
// general draw instead of giving up.
int BackpackPanelMgr::RandomAd(int watched) {
    const std::vector<const Weapon*> candidates = UIManager::GetLuckyDrawList();
    if (candidates.empty()) return -1;
    if (watched <= kEarlyDayAds) {
        if (const Weapon* weapon = Draw(BackpackRules::GetWeapons(kFarOffFragments, candidates))) return weapon->id();
    }
    return GetRandomWeapon(candidates);
}

int BackpackPanelMgr::GetRandomWeapon(const std::vector<const Weapon*>& candidates) {
    const Weapon* weapon = Draw(BackpackRules::FinishableOrFarOff(candidates));
    return weapon ? weapon->id() : -1;
}
