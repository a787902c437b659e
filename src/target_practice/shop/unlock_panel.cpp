/*
 * Announces what a practice run has earned: one weapon, a batch of weapons, or currency. OnShow
 * and BatchActive put the weapons in stock as they fill the widgets, PopupAni brings the matching
 * layout up, and RewardCurrency passes the amounts to the countdown settlement. From a single
 * weapon the player can buy and equip it, close the panel, or go to the shop. A preference stored
 * under the weapon's name tells the shop whether its unlock is still to be played. However the
 * panel ends, OnDestroy calls the result panel.
 */
#include "target_practice/shop/unlock_panel.h"

#include "data/data_service.h"
#include "data/loading/res_loader_mgr.h"
#include "data/profile/player.h"
#include "data/records/Weapons.pb.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/sound/sound_manager.h"
#include "target_practice/hud/countdown_settlement.h"
#include "target_practice/hud/win_or_lose_panel.h"
#include "target_practice/shop/practice_profile.h"
#include "target_practice/shop/weapon_shop_panel.h"
#include "target_practice/shop/weapon_show_contrl.h"

using kestrix::data::Weapon;
using kestrix::data::WeaponGrade;

namespace {

constexpr std::string_view kItem = "UnPack/UnLockItem";
constexpr std::string_view kShop = "Unpack/ShopPanel";
constexpr float kPopSeconds = 0.3f, kLightTurnSeconds = 5;
/// The shop plays the unlock of a weapon marked so when it is next selected; a bought weapon is marked seen.
constexpr int kUnveil = -1, kSeen = 1;

void PutInStock(const Weapon& weapon) {
    Player::instance().SetWeaponInStock(weapon.id());
}

/// A grade outside them is logged and leaves the image as it is.
std::shared_ptr<engine::Sprite> ShowGrade(const engine::Ref<engine::Image>& image, WeaponGrade grade) {
    const std::string path = WeaponFigures::GradeSpritePath(grade);
    // Checked before loading, so a grade without letters gives null. With a valid grade the badge
    // is returned even if there is no image to put it on.
    if (WeaponFigures::GradeLetters(grade).empty()) return nullptr;
    auto badge = engine::Resources::Load<engine::Sprite>(path);
    if (image) {
        image->SetSprite(badge);
        image->SetNativeSize();
    }
    return badge;
}

}  // namespace

void UnlockPanel::Describe(engine::Schema<UnlockPanel>& schema) {
    schema.Field("gun", &UnlockPanel::gun)
        .Field("gunName", &UnlockPanel::gunName)
        .Field("lightBG", &UnlockPanel::lightBG)
        .Field("btnPurchase", &UnlockPanel::btnPurchase)
        .Field("btnClose", &UnlockPanel::btnClose)
        .Field("price", &UnlockPanel::price)
        .Field("weaponLv", &UnlockPanel::weaponLv)
        .Field("content", &UnlockPanel::content)
        .Field("go_Single", &UnlockPanel::go_Single)
        .Field("go_Batch", &UnlockPanel::go_Batch)
        .Field("go_Currency", &UnlockPanel::go_Currency)
        .Field("btnBatch", &UnlockPanel::btnBatch)
        .Field("btn_close", &UnlockPanel::btn_close)
        .Field("scroll", &UnlockPanel::scroll)
        .Field("countDownSettle", &UnlockPanel::countDownSettle)
        .Field("box", &UnlockPanel::box)
        .Field("winOrLose", &UnlockPanel::winOrLose);
}

void UnlockPanel::Start() {
    // The batch layout's buttons only destroy the panel, because BatchActive has already marked
    // its weapons; btnClose goes through OnClick, which still has to mark the single one.
    const auto close = [this] { engine::Destroy(GetObject()); };
    if (btnPurchase) btnPurchase->onClick.Add(this, &UnlockPanel::GoPurchaseAndEquip);
    if (btnClose) btnClose->onClick.Add(this, &UnlockPanel::OnClick);
    if (btnBatch) btnBatch->onClick.Add(this, close);
    if (btn_close) btn_close->onClick.Add(this, close);
}

void UnlockPanel::OnShow(const Weapon& weapon, const std::string& name) {
    // The weapon enters the stock as soon as it is shown, whatever the player does next.
    PutInStock(weapon);
    curWeapon = &weapon;
    currUnlockWeaponID = weapon.id();
    price->SetText(std::to_string(weapon.price()));
    SetWeaponLevel(weapon.grade());
    const bool affordable = CanPurChase(weapon);
    // Just one of the two buttons shows. At a price of 500, a balance of 500 brings up the
    // purchase button and 499 the close button.
    btnPurchase->GetObject()->SetActive(affordable);
    btnClose->GetObject()->SetActive(!affordable);
    gun->SetSprite(GetUnlockWeaponImg(weapon));
    gun->SetNativeSize();
    gunName->SetText(name);
}

void UnlockPanel::BatchActive(const std::vector<int>& weaponIds) {
    const engine::Ref<engine::Object> original = ResLoaderMgr::Instance().Load(std::string(kItem));
    if (!original) return;
    const auto& weapons = kestrix::DataService::Instance().weapons();
    // The guard lives until the function returns, so it spans each PutInStock call of the loop.
    const Player::SaveTogether together(Player::instance());
    for (const int id : weaponIds) {
        const Weapon* weapon = weapons.Find(id);
        // An id missing from the table is skipped and the rest of the batch goes on.
        if (!weapon) continue;
        const engine::Ref<engine::Object> entry = engine::Instantiate(original, content);
        if (const auto item = entry->GetComponent<UnlockItem>()) item->SetWeaponInfo(*weapon, this);
        engine::Preferences::SetInt(weapon->name(), kUnveil);
        PutInStock(*weapon);
    }
}

void UnlockPanel::PopupAni(bool isBatch) {
    const auto shown = isBatch ? go_Batch : go_Single;
    shown->SetActive(true);
    mTrans = shown->GetTransform();
    QV::Sound::SoundManager::Instance().Play(QV::Sound::SoundEnum::UI_TURN_OUT);
    // The scale runs from whatever the layout starts with up to full size. The scroll view or the
    // turning light waits for the end of this pop.
    engine::Tween::Scale(mTrans, {1, 1, 1}, kPopSeconds).OnComplete([this, isBatch] {
        if (isBatch) {
            if (scroll) scroll->SetActive(true);
        } else if (lightBG) {
            // One full turn in 5 seconds is 72 degrees a second; linear easing keeps that speed
            // across the seam between two loops.
            engine::Tween::RotateZ(lightBG, -360, kLightTurnSeconds).Ease(engine::Ease::Linear).Loop();
        }
    });
}

void UnlockPanel::RewardCurrency(int dollars, int diamonds) {
    go_Currency->SetActive(true);
    QV::Sound::SoundManager::Instance().Play(QV::Sound::SoundEnum::UI_TURN_OUT);
    // Set before the two calls below, so that both run with the flag in place.
    countDownSettle->isWinPanel = true;
    countDownSettle->OnSettleReward_Currency(dollars, diamonds, GetObject());
    if (box) box->SetActive(false);
    countDownSettle->PalyEnterAni();
}

void UnlockPanel::GoShop() {
    // Loading is asynchronous, so the panel stays up until loadFinished has the shop, and remains
    // open if the load yields nothing.
    ResLoaderMgr::Instance().LoadAsync<engine::Object>(
        this, std::string(kShop),
        [this](engine::Ref<engine::Object> loaded) { loadFinished(loaded, std::string(kShop), ""); });
}

void UnlockPanel::loadFinished(engine::Ref<engine::Object> loaded, const std::string&, const std::string&) {
    if (!loaded) return;
    const auto shop = engine::Instantiate(loaded);
    // The shop learns which weapon was unlocked before this panel goes; the id is the one OnShow
    // stored.
    if (const auto panel = shop->GetComponentInChildren<WeaponShopPanel>()) panel->unlockWeaponID = currUnlockWeaponID;
    const auto parent = GetTransform()->Parent();
    const auto above = parent ? parent->Parent() : nullptr;
    // Takes down the object two levels up when there is one, else the panel alone. The shop was
    // instantiated without a parent, so it does not go with them.
    engine::Destroy(above ? above->GetObject() : GetObject());
}

void UnlockPanel::GoPurchaseAndEquip() {
    if (!curWeapon) return;
    // The button shows only while the dollars pay, but the balance is checked again as it stands at the touch.
    if (!PracticeProfile::Buy(curWeapon->id(), kestrix::data::Dollar, curWeapon->price())) return;
    // Reached only after payment, so the shop will not play the unlock of a weapon already bought
    // here.
    engine::Preferences::SetInt(curWeapon->name(), kSeen);
    if (winOrLose) winOrLose->SetCurrency();
    Player::instance().SetWeaponInUse(curWeapon->id());
    engine::Destroy(GetObject());
}

void UnlockPanel::OnClick() {
    // Closing without buying leaves the unlock to be played in the shop.
    if (curWeapon) engine::Preferences::SetInt(curWeapon->name(), kUnveil);
    engine::Destroy(GetObject());
}

bool UnlockPanel::CanPurChase(const Weapon& weapon) const {
    // Dollars are compared whatever currency the weapon's record names, in line with the payment
    // in GoPurchaseAndEquip.
    return PracticeProfile::Balance(kestrix::data::Dollar) >= weapon.price();
}

std::shared_ptr<engine::Sprite> UnlockPanel::SetWeaponLevel(WeaponGrade grade) {
    return ShowGrade(weaponLv, grade);
}

std::shared_ptr<engine::Sprite> UnlockPanel::LoadWeaponShowImg(const Weapon& weapon) {
    return engine::Resources::Load<engine::Sprite>(WeaponFigures::DiagramPath(weapon.id()));
}

std::shared_ptr<engine::Sprite> UnlockPanel::GetUnlockWeaponImg(const Weapon& weapon) {
    return LoadWeaponShowImg(weapon);
}

void UnlockPanel::OnDestroy() {
    // Buying, closing and leaving for the shop all pass through here, so the handlers need not
    // make this call themselves.
    if (winOrLose) winOrLose->ShowPurchaseTips();
}

void UnlockItem::Describe(engine::Schema<UnlockItem>& schema) {
    schema.Field("gun", &UnlockItem::gun)
        .Field("weaponName", &UnlockItem::weaponName)
        .Field("weaponLevel", &UnlockItem::weaponLevel);
}

void UnlockItem::SetWeaponInfo(const Weapon& weapon, engine::Ref<UnlockPanel> panel) {
    const auto picture = panel ? panel->GetUnlockWeaponImg(weapon) : nullptr;
    if (!picture) engine::Log::Error(">>>>>>>>>>>>当前武器解锁图缺失");
    // A missing picture costs the entry only its image, which stays as it was; name and grade are
    // still filled in.
    if (gun && picture) {
        gun->SetSprite(picture);
        gun->SetNativeSize();
    }
    weaponName->SetText(weapon.name());
    SetWeaponLevel(weapon.grade());
}

void UnlockItem::SetWeaponLevel(WeaponGrade grade) {
    ShowGrade(weaponLevel, grade);
}
