/*
 * Picks one weapon the player can pay for right now, shows it on the result screen and sells it at
 * a touch. ExhibitionPurchasable filters the weapon table into one list for each currency, takes
 * the front of one of them and lets SetWeaponInfo fill the widgets. The id and currency stored on
 * the way are what OnBuy later pays with. UIManager::shownWeapons is shared state: an id added
 * there is passed over by later calls.
 */
#include "target_practice/shop/suggest_to_buy_info.h"

#include <algorithm>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/gms_ext.h"
#include "target_practice/hud/win_or_lose_panel.h"
#include "target_practice/shop/practice_profile.h"
#include "target_practice/shop/purchase_success.h"
#include "ui/menus/menu_spawn.h"
#include "ui/widgets/purchase_tip.h"
#include "ui/widgets/shop_sound.h"

using kestrix::data::Weapon;

namespace {

/// Dearest first; a stable sort keeps the table's order between equal prices.
void ByPrice(std::vector<const Weapon*>& weapons) {
    std::ranges::stable_sort(weapons, std::greater{}, &Weapon::price);
}

std::vector<int> Ids(const std::vector<const Weapon*>& weapons) {
    std::vector<int> ids;
    for (const Weapon* weapon : weapons) ids.push_back(weapon->id());
    return ids;
}

}  // namespace

void SuggestToBuyInfo::Describe(engine::Schema<SuggestToBuyInfo>& schema) {
    schema.Field("weaponImg", &SuggestToBuyInfo::weaponImg)
        .Field("currency", &SuggestToBuyInfo::currency)
        .Field("dollar", &SuggestToBuyInfo::dollar)
        .Field("diamond", &SuggestToBuyInfo::diamond)
        .Field("btn", &SuggestToBuyInfo::btn)
        .Field("price", &SuggestToBuyInfo::price)
        .Field("path", &SuggestToBuyInfo::path);
}

void SuggestToBuyInfo::Start() {
    btn->onClick.Add(this, &SuggestToBuyInfo::OnBuy);
    winOrLose = GetComponentInParent<WinOrLosePanel>();
}

void SuggestToBuyInfo::OnDestroy() {
    weaponIdDollar.clear();
    weaponIdDiamond.clear();
}

void SuggestToBuyInfo::ExhibitionPurchasable() {
    const Player& player = Player::instance();
    const int dollars = player.dollars(), diamonds = player.diamonds();
    std::vector<const Weapon*> byDollars, byDiamonds;
    for (const auto& [id, weapon] : kestrix::DataService::Instance().weapons()) {
        if (std::ranges::count(UIManager::shownWeapons, id) > 0 || UIManager::IsAdRewardWeapon(id)) continue;
        // Weapons in another state, such as those already owned or still locked, are no
        // candidates.
        if (PracticeProfile::State(id) != kestrix::data::InStock) continue;
        // A price equal to the balance still qualifies. With 120 diamonds and stock at 80, 100 and
        // 150, the 150 is left out and the sort puts 100 in front.
        if (weapon->currentcytype() == kestrix::data::Dollar && dollars >= weapon->price())
            byDollars.push_back(weapon.get());
        if (weapon->currentcytype() == kestrix::data::Diamond && diamonds >= weapon->price()) {
            byDiamonds.push_back(weapon.get());
        }
    }
    ByPrice(byDollars);
    ByPrice(byDiamonds);
    weaponIdDollar = Ids(byDollars);
    weaponIdDiamond = Ids(byDiamonds);
    if (weaponIdDollar.empty() && weaponIdDiamond.empty()) return;

    // Diamonds win whenever their list has an entry, however dear the front of the dollar list is;
    // prices in different currencies are not compared.
    weaponID = weaponIdDiamond.empty() ? weaponIdDollar.front() : weaponIdDiamond.front();
    UIManager::shownWeapons.push_back(weaponID);
    SetWeaponInfo(weaponID);
    GetObject()->SetActive(true);
    QV::Sound::SoundManager::Instance().Play(SoundEnum::SE_PITH_ON);
}

void SuggestToBuyInfo::SetWeaponInfo(int weaponId) {
    const Weapon* weapon = kestrix::DataService::Instance().weapons().Find(weaponId);
    if (!weapon) return;
    // OnBuy pays in the currency stored here, so the price on display and the payment agree.
    type = weapon->currentcytype();
    currency->SetSprite(type == kestrix::data::Dollar ? dollar : diamond);
    price->SetText(std::to_string(weapon->price()));
    weaponImg->SetSprite(engine::Resources::Load<engine::Sprite>(path + std::to_string(weaponId)));
    weaponImg->SetNativeSize();
    currency->SetNativeSize();
}

void SuggestToBuyInfo::OnBuy() {
    // The record is looked up again by id, since only the id is kept between showing and buying.
    const Weapon* weapon = kestrix::DataService::Instance().weapons().Find(weaponID);
    if (!weapon) return;
    if (!PracticeProfile::Buy(weaponID, type, weapon->price())) {
        // The suggestion stays up after a failed payment, so the player can try again.
        if (const auto tip = MakePurchaseTip(NoEnoughCoin, GetTransform()->Parent())) tip->OnCoinInsufficient(type);
        return;
    }
    if (const auto panel = SpawnScreen("UnPack/Gain_weaponNew")) {
        const auto gain = panel->GetComponentInChildren<PurchaseSuccess>();
        // Set right after spawning, before the panel's Start reads it, so that the equip button
        // leads to OnGetWeapon.
        gain->isWinPanel = true;
        gain->OnShow(*weapon, WeaponUnlockType::Normal);
    }
    kestrix::GMSExt::LogWeaponPurchase(weaponID);
    // The payment has changed the balance, so the result panel's display is brought up to date.
    if (winOrLose) winOrLose->SetCurrency();
    GetObject()->SetActive(false);
}
