/*
 * Runs the weapon shop: the model on display, the figures of the selected weapon, and equipping,
 * buying and earning it through videos. A click on a cell arrives as OnModelDisplay, which changes
 * the model and chooses the action buttons, and then as WeaponPropertiesSet, which stores the
 * cell, weapon and price that later button presses work on. Dollars and diamonds are settled at
 * once in PurchaseComplete, while a video reports back later through OnRewardAd; both end in
 * OnPurchaseSuccess. The profile holds the true state, so buttons and cells are set from it after
 * a change. The model is destroyed separately from the panel's own root.
 */
#include "target_practice/shop/weapon_shop_panel.h"

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/records/Levels.pb.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/facade/events.h"
#include "framework/global.h"
#include "services/ad_manager.h"
#include "services/gms_ext.h"
#include "target_practice/shop/practice_profile.h"
#include "target_practice/shop/purchase_success.h"
#include "target_practice/shop/shop_navigation.h"
#include "target_practice/shop/weapon_item_ui.h"
#include "target_practice/shop/weapon_show_contrl.h"
#include "target_practice/shop/weapon_type_manager.h"
#include "ui/menus/menu_spawn.h"
#include "ui/widgets/purchase_tip.h"
#include "ui/widgets/shop_sound.h"

using kestrix::data::CurrencyType;
using kestrix::data::Weapon;
using kestrix::data::WeaponState;

namespace {

constexpr std::string_view kModels = "Weapon/WeaponPrefabShop/";
constexpr std::string_view kUnlockClip = "Unlock_New";
// Divides the length of the unlock clip to get the delay before the buy button appears: a clip of
// 1.8 seconds gives 1.5.
constexpr float kUnlockPace = 1.2f;
constexpr float kAdSeconds = 3;
// Locked weapons from this unlock level on show the "stay tuned" part instead of the lock.
constexpr int kStayTunedLevel = 400;

void SetOn(const engine::Ref<engine::Object>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void WeaponShopPanel::Describe(engine::Schema<WeaponShopPanel>& schema) {
    schema.Field("btn_Back", &WeaponShopPanel::btn_Back)
        .Field("bg", &WeaponShopPanel::bg)
        .Field("btn_Tip", &WeaponShopPanel::btn_Tip)
        .Field("equip_purchase", &WeaponShopPanel::equip_purchase)
        .Field("purchaseTxt", &WeaponShopPanel::purchaseTxt)
        .Field("StayTunedFor", &WeaponShopPanel::StayTunedFor)
        .Field("goPurchase", &WeaponShopPanel::goPurchase)
        .Field("equipImage", &WeaponShopPanel::equipImage)
        .Field("equipedImage", &WeaponShopPanel::equipedImage)
        .Field("unlocking", &WeaponShopPanel::unlocking)
        .Field("adCountDown", &WeaponShopPanel::adCountDown)
        .Field("btnAdRewardGet", &WeaponShopPanel::btnAdRewardGet)
        .Field("coolingTimeTxt", &WeaponShopPanel::coolingTimeTxt)
        .Field("prepareSpeedTrans", &WeaponShopPanel::prepareSpeedTrans)
        .Field("bulletSpeedTrans", &WeaponShopPanel::bulletSpeedTrans)
        .Field("magnificationTrans", &WeaponShopPanel::magnificationTrans)
        .Field("attackRangeTrans", &WeaponShopPanel::attackRangeTrans)
        .Field("cartridgeCapacityTrans", &WeaponShopPanel::cartridgeCapacityTrans)
        .Field("tip", &WeaponShopPanel::tip)
        .Field("prepareSpeedRatioText", &WeaponShopPanel::prepareSpeedRatioText)
        .Field("bulletSpeedRatioText", &WeaponShopPanel::bulletSpeedRatioText)
        .Field("magnificationRatioText", &WeaponShopPanel::magnificationRatioText)
        .Field("cartridgeCapacityTxt", &WeaponShopPanel::cartridgeCapacityTxt)
        .Field("attackRangeTxt", &WeaponShopPanel::attackRangeTxt)
        .Field("currChioseWeapon", &WeaponShopPanel::currChioseWeapon)
        .Field("level", &WeaponShopPanel::level)
        .Field("unlockCondition", &WeaponShopPanel::unlockCondition)
        .Field("animation", &WeaponShopPanel::animation)
        .Field("imgCurrency", &WeaponShopPanel::imgCurrency)
        .Field("typeManager", &WeaponShopPanel::typeManager)
        .Field("dollarTxt", &WeaponShopPanel::dollarTxt)
        .Field("diamondTxt", &WeaponShopPanel::diamondTxt)
        .Field("rewardLoading", &WeaponShopPanel::rewardLoading)
        .Field("unlockPoint", &WeaponShopPanel::unlockPoint);
}

void WeaponShopPanel::Start() {
    ShowBeforeMainCamera(*this);
    Init();
    btn_Back->onClick.Add(this, &WeaponShopPanel::OnClickBack);
    btn_Tip->onClick.Add(this, &WeaponShopPanel::OnClickTip);
    equip_purchase->onClick.Add(this, &WeaponShopPanel::OnClikEquipOrPurchase);
    btnAdRewardGet->onClick.Add(this, &WeaponShopPanel::OnAdRewardClick);
    ShowBalances();
    // The callback is static and holds a bare pointer to this panel, so OnDestroy has to clear it
    // before the panel is gone.
    UIManager::onCoolingToComplete = [this](float seconds) { OnAdCooling(seconds); };
    IsOpenUnlockView = false;
}

void WeaponShopPanel::OnEnable() {
    UIManager::isEnterShop = true;
    Messenger::Broadcast(Events::kUiOpen, UIEnum::Store);
}

void WeaponShopPanel::OnDisable() {
    UIManager::isEnterShop = false;
    Messenger::Broadcast(Events::kUiClose, UIEnum::Store);
}

void WeaponShopPanel::OnDestroy() {
    UIManager::onCoolingToComplete = nullptr;
    engine::Destroy(currDispaly);
}

void WeaponShopPanel::Init() {
    const int maxLevel = PlayerProxy::Instance().maxlevel();
    // The shop opens on rifles unless the table names a fitting weapon type for the highest level
    // passed.
    weaponType = kestrix::data::Riflt;
    if (maxLevel != 0) {
        // The highest level passed is kept by its place on the map, which the table holds beside each level's id.
        for (const auto& [id, row] : kestrix::DataService::Instance().levels()) {
            // The comparison uses realid, not the key of the table. The loop does not stop at a
            // match, so the last matching row would decide.
            if (row->realid() == maxLevel) weaponType = row->fittedweapon();
        }
    }
    typeManager->WeaponShopInit(weaponType);
}

void WeaponShopPanel::ShowBalances() {
    diamondTxt->SetText(std::to_string(Player::instance().diamonds()));
    dollarTxt->SetText(Global::CurrencyScaleConversion(Player::instance().dollars()));
}

void WeaponShopPanel::OnModelDisplay(int weaponId) {
    // White leaves the background picture untinted. It is set only when no model is on display
    // yet, so later selections keep the colour.
    if (!currDispaly) bg->SetColor({1, 1, 1, 1});
    engine::Destroy(currDispaly);
    CreatModle(weaponId);
    // Runs while mWeapon and currWeapon may still belong to the previous selection, which is why
    // the id is passed along.
    SetCurrSkinState(weaponId);
}

void WeaponShopPanel::CreatModle(int weaponId) {
    currDispaly = SpawnWeaponModel(kModels, weaponId);
    // While the purchase popup is open the model stays hidden; OnPurchaseClose shows it again.
    if (currDispaly && IsOpenUnlockView) currDispaly->SetActive(false);
}

// Takes an interrupted clip back to its start. Rewind and Sample apply the first pose while the
// clip is still active, and only then is it stopped, so that its parts are not left halfway.
void WeaponShopPanel::ResetAni(const engine::Ref<engine::ClipPlayer>& clips, std::string_view clip) {
    if (!clips || !clips->IsPlaying(clip)) return;
    clips->Rewind(clip);
    clips->Sample();
    clips->Stop(clip);
}

// Takes the grade and currency pictures from the cell instead of loading them again, so the cell
// must have been painted by ShowWeaponState before.
void WeaponShopPanel::WeaponPropertiesSet(engine::Ref<WeaponItemUI> cell, const Weapon& weapon) {
    SetOn(cell->choice, true);
    level->SetSprite(cell->weaponLevel->GetSprite());
    level->SetNativeSize();
    // A second click on the selected cell must not remove the choice mark that was just set.
    if (mWeapon && mWeapon != cell) SetOn(mWeapon->choice, false);
    mWeapon = cell;
    // A pointer to the caller's weapon, not a copy, so the row has to outlive the selection.
    currWeapon = &weapon;
    currChioseWeapon->SetText(weapon.name());
    // PurchaseComplete charges this stored price, and OnRewardAd compares the views with it.
    price = weapon.price();
    purchaseTxt->SetText(weapon.currentcytype() == kestrix::data::RewardAdView
                             ? WeaponFigures::ViewsText(Player::instance().rewardAdViews(), price)
                             : std::to_string(price));
    imgCurrency->SetSprite(cell->currencyKind->GetSprite());
    imgCurrency->SetNativeSize();
}

// Chooses what the action area shows for a weapon: equipped, equip, buy, locked, "stay tuned" or
// the video button. Everything is switched off first, so each branch only turns on its own parts.
void WeaponShopPanel::SetCurrSkinState(int weaponId) {
    ResetAni(animation, kUnlockClip);
    // The unlock's delayed buttons belong to the weapon selected then, not to this one.
    CancelCalls();
    SetOn(rewardLoading, false);

    const Weapon* weapon = kestrix::DataService::Instance().weapons().Find(weaponId);
    // With an unknown id the previous weapon's texts and buttons remain; only its animation,
    // delayed calls and loading mark have been ended.
    if (!weapon) return;
    unlockCondition->SetText(SetUnlockCondition(weapon->unlocklevel(), weaponId));
    ShowWeaponInfo(*weapon);

    for (const auto& part : {equipImage, equipedImage, goPurchase, StayTunedFor, unlocking, adCountDown})
        SetOn(part, false);
    SetAdBtnActive(false);
    SetOn(unlockPoint, true);

    const Player& player = Player::instance();
    if (player.IsWeaponInUse(weaponId)) {
        SetOn(equipedImage, true);
        return;
    }
    const WeaponState state = PracticeProfile::State(weaponId);
    const bool cooling = UIManager::IsAdCountDown && weapon->currentcytype() == kestrix::data::RewardAdView;
    // Tested before the other states, because a weapon from the videos panel must not offer the
    // buy button even when it is in stock.
    if (UIManager::IsAdRewardWeapon(weaponId) && state != kestrix::data::Own) {
        SetAdBtnActive(true);
    } else if (state == kestrix::data::Own) {
        SetOn(equipImage, true);
    } else if (state == kestrix::data::InStock && engine::Preferences::GetInt(weapon->name()) == -1) {
        SetOn(unlocking, true);
        if (animation) animation->Play(kUnlockClip);
        // Written at the start of the clip rather than at its end, so the animation plays once
        // even if another weapon is selected halfway.
        engine::Preferences::SetInt(weapon->name(), 1);
        // Without an animation the delay is 0, and the buy button still comes through the same
        // call.
        const float seconds = animation ? animation->Length(kUnlockClip) / kUnlockPace : 0;
        // The cooling flag is copied as it was at selection. Selecting another weapon cancels this
        // call, so it cannot turn on the buy button for the wrong one.
        CallLater(seconds, [this, cooling] {
            SetOn(unlocking, false);
            SetOn(goPurchase, true);
            SetOn(adCountDown, cooling);
        });
    } else if (state == kestrix::data::InStock) {
        SetOn(goPurchase, true);
        SetOn(adCountDown, cooling);
    } else {
        // An unlock level of 399 shows the lock, one of 400 the "stay tuned" part.
        SetOn(weapon->unlocklevel() >= kStayTunedLevel ? StayTunedFor : unlocking, true);
    }
}

// Fills the texts and bars of the weapon's own type. Rifles and shotguns have separate sets, and
// any other type leaves both as they are.
void WeaponShopPanel::ShowWeaponInfo(const Weapon& weapon) {
    using namespace WeaponFigures;
    if (weapon.weapontype() == kestrix::data::Riflt) {
        prepareSpeedRatioText->SetText(SecondsText(weapon.displaypreparespeed()));
        bulletSpeedRatioText->SetText(SpeedText(weapon.displaybulletspeed()));
        magnificationRatioText->SetText(PercentText(weapon.displayscopefov()));
        SetPropertyVaule(static_cast<float>(GetPrepareSpeedRatio(weapon.displaypreparespeed())), prepareSpeedTrans);
        SetPropertyVaule(static_cast<float>(GetBulletSpeedRatio(weapon.displaybulletspeed())), bulletSpeedTrans);
        SetPropertyVaule(static_cast<float>(GetScopeFOVRatio(weapon.displayscopefov())), magnificationTrans);
    } else if (weapon.weapontype() == kestrix::data::Shotgun) {
        // Shotguns reuse the rifle columns of the table: the bullet speed column holds the
        // cartridge capacity and the scope column the attack range.
        cartridgeCapacityTxt->SetText(std::to_string(weapon.displaybulletspeed()));
        attackRangeTxt->SetText(PercentText(weapon.displayscopefov()));
        SetPropertyVaule(static_cast<float>(GetAttackRange(static_cast<float>(weapon.displayscopefov()))),
                         attackRangeTrans);
        SetPropertyVaule(static_cast<float>(GetCartridgeCapacity(weapon.displaybulletspeed())), cartridgeCapacityTrans);
    }
}

void WeaponShopPanel::OnClikEquipOrPurchase() {
    OnClikEquipOrPurchaseTest();
}

// The one action button serves for equipping and buying, and the profile decides which. A weapon
// from the videos panel is never bought here: it is equipped when owned, and otherwise brings up
// the video button.
void WeaponShopPanel::OnClikEquipOrPurchaseTest() {
    if (!currWeapon) return;
    const int id = currWeapon->id();
    const WeaponState state = PracticeProfile::State(id);
    const bool adReward = UIManager::IsAdRewardWeapon(id);
    if (adReward || state == kestrix::data::Own) {
        if (state == kestrix::data::Own && !Player::instance().IsWeaponInUse(id)) {
            QV::Sound::SoundManager::Instance().Play(SoundEnum::SE_CHANGEWEAPON);
            Player::instance().SetWeaponInUse(id);
            EquipedStateContrl();
        } else if (adReward && state != kestrix::data::Own) {
            SetAdBtnActive(true);
        }
    } else if (state == kestrix::data::InStock && currWeapon->iscommon()) {
        OnClickPurchase(currWeapon->currentcytype());
    }
    // The cell reads the new state after the action. A video is still running at this point, so
    // OnRewardAd refreshes the cells once more when it has been watched.
    if (mWeapon) mWeapon->ResetCurretInfo();
}

// Equips like the method above but has no way to buy: a weapon in stock is left as it is.
void WeaponShopPanel::OnEquipOrPurchase() {
    if (!currWeapon) return;
    const int id = currWeapon->id();
    const WeaponState state = PracticeProfile::State(id);
    if (state == kestrix::data::Own && !Player::instance().IsWeaponInUse(id)) {
        QV::Sound::SoundManager::Instance().Play(SoundEnum::SE_CHANGEWEAPON);
        Player::instance().SetWeaponInUse(id);
        EquipedStateContrl();
    } else if (state == kestrix::data::Inactive) {
        engine::Log::Info(">>>>>>>>>>未解锁");
    }
    if (mWeapon) mWeapon->ResetCurretInfo();
}

void WeaponShopPanel::SetBgColor() {
    static constexpr engine::Color kColours[] = {{255 / 255.0f, 210 / 255.0f, 251 / 255.0f, 1},
                                                 {165 / 255.0f, 167 / 255.0f, 255 / 255.0f, 1},
                                                 {250 / 255.0f, 207 / 255.0f, 162 / 255.0f, 1},
                                                 {161 / 255.0f, 209 / 255.0f, 209 / 255.0f, 1}};
    // Colours are numbered 1 to 4 and index the table as colour - 1, so the upper bound of the
    // range has to be exclusive. The draw repeats until it differs from the last colour.
    int colour = engine::Random::Range(1, 5);
    while (colour == currBgColor) colour = engine::Random::Range(1, 5);
    currBgColor = colour;
    bg->SetColor(kColours[colour - 1]);
}

// Finds the first row that is not common and names the given weapon as its original; null when the
// weapon has no such skin.
const Weapon* WeaponShopPanel::GetSkinWeaponByOriginalId(int originalId) {
    for (const auto& [id, row] : kestrix::DataService::Instance().weapons()) {
        if (row && row->originalid() == originalId && !row->iscommon()) return row.get();
    }
    return nullptr;
}

int WeaponShopPanel::GetSkinID(int originalId) {
    const Weapon* skin = GetSkinWeaponByOriginalId(originalId);
    // -1 stands for no skin, so callers must test for it before looking the id up.
    return skin ? skin->id() : -1;
}

std::string WeaponShopPanel::SetUnlockCondition(int level, int weaponId) {
    return WeaponFigures::ActionUnlockText(level, weaponId);
}

// Moves the equipped mark from the old weapon to the new one. It only clears the old cell; the
// mark on the new cell comes from ResetCurretInfo, which the callers run afterwards.
void WeaponShopPanel::EquipedStateContrl() {
    SetOn(equipImage, false);
    SetOn(equipedImage, true);
    SetOn(goPurchase, false);
    // Replaces an entry but never adds one: entries come from the cell that was in use when the
    // shop was filled.
    if (const auto equipped = currEquiped.find(weaponType); equipped != currEquiped.end()) {
        // The same cell may be recorded already, and its mark has to stay on.
        if (equipped->second && equipped->second != mWeapon) SetOn(equipped->second->equip, false);
        equipped->second = mWeapon;
    }
}

// Coins and any other currency do nothing, as only these three can be spent here.
void WeaponShopPanel::OnClickPurchase(CurrencyType currency) {
    switch (currency) {
        case kestrix::data::Dollar: PurchaseComplete(currency, dollarTxt); break;
        case kestrix::data::Diamond: PurchaseComplete(currency, diamondTxt); break;
        case kestrix::data::RewardAdView: PlayRewardAd(); break;
        default: break;
    }
}

// Needs a selected weapon, which OnClikEquipOrPurchaseTest has checked. Buy decides whether the
// balance pays, and when it refuses, only the notice appears.
void WeaponShopPanel::PurchaseComplete(CurrencyType currency, engine::Ref<engine::Text> balanceText) {
    const Weapon& weapon = *currWeapon;
    if (!PracticeProfile::Buy(weapon.id(), currency, price)) {
        TipOfNoEnoughCoin();
        return;
    }
    OnPurchaseSuccess(weapon);
    balanceText->SetText(Global::CurrencyScaleConversion(PracticeProfile::Balance(currency)));
    SetOn(goPurchase, false);
    // Buying does not equip: the button now offers to equip, and that takes another press.
    SetOn(equipImage, true);
}

// Shared by purchases, by videos watched and by cells that collect a weapon on a click, so the
// weapon must already be owned when this is called.
void WeaponShopPanel::OnPurchaseSuccess(const Weapon& weapon) {
    // Set before the popup opens, so that a model made while it is open starts hidden.
    IsOpenUnlockView = true;
    if (const auto panel = SpawnScreen("UnPack/Gain_weaponNew")) {
        purchaseSuss = panel->GetComponentInChildren<PurchaseSuccess>();
        purchaseSuss->shopPanel = this;
        // The shop and the callback are in place before OnShow, so the popup can report its
        // closing from the start.
        purchaseSuss->OnPurchaseClose = [this] { OnPurchaseClose(); };
        purchaseSuss->OnShow(weapon, WeaponUnlockType::Normal);
    }
    SetOn(currDispaly, false);
    kestrix::GMSExt::LogWeaponPurchase(weapon.id());
}

void WeaponShopPanel::OnPurchaseClose() {
    IsOpenUnlockView = false;
    purchaseSuss = nullptr;
    SetOn(currDispaly, true);
}

// Also serves when no video is available; the currency passed on lets the notice tell the cases
// apart.
void WeaponShopPanel::TipOfNoEnoughCoin() {
    if (const auto notice = MakePurchaseTip(NoEnoughCoin, GetTransform()); notice && currWeapon) {
        notice->OnCoinInsufficient(currWeapon->currentcytype());
    }
}

void WeaponShopPanel::PlayRewardAd() {
    // A visible loading mark means that a video has already been requested, so further presses are
    // ignored until it goes.
    if (!kestrix::AdManager::IsInitialized() || (rewardLoading && rewardLoading->ActiveSelf())) return;
    rewardAd.Start(this, {.loadingMark = rewardLoading,
                          .label = "WEAPON",
                          .timeoutSeconds = kAdSeconds,
                          .adWaitSeconds = kAdSeconds,
                          .rewarded = [this] { OnRewardAd(); },
                          .noAd = [this] { TipOfNoEnoughCoin(); }});
}

// Counts the video just watched. At a price of 5, the fourth view only starts the wait for the
// next video, while the fifth hands over the weapon.
void WeaponShopPanel::OnRewardAd() {
    Player& player = Player::instance();
    const int views = player.rewardAdViews() + 1;
    player.SetRewardAdViews(views);
    purchaseTxt->SetText(WeaponFigures::ViewsText(views, price));
    // Must be set before RefreshRewardInfo, because OnADCooling does nothing in the cells without
    // it.
    UIManager::IsAdCountDown = true;
    if (currWeapon && views >= price) {
        player.SetWeaponOwn(currWeapon->id());
        OnPurchaseSuccess(*currWeapon);
        SetOn(goPurchase, false);
        SetOn(equipImage, true);
    } else {
        SetOn(adCountDown, true);
    }
    RefreshRewardInfo();
}

// All weapons priced in views share one count and one wait, so every such cell is updated, not
// just the selected one. Those from the videos panel are left out, as they show no price.
void WeaponShopPanel::RefreshRewardInfo() {
    if (!currWeapon || currWeapon->currentcytype() != kestrix::data::RewardAdView) return;
    for (const auto& [id, cell] : typeManager->itemDic) {
        if (!cell || !cell->weaponItem || cell->weaponItem->currentcytype() != kestrix::data::RewardAdView) continue;
        if (UIManager::IsAdRewardWeapon(id)) continue;
        cell->ResetCurretInfo();
        cell->OnADCooling();
    }
}

void WeaponShopPanel::OnAdCooling(float seconds) {
    // Zero or less means that the wait is over. Otherwise only the text changes; whether it is
    // visible is decided by SetCurrSkinState and OnRewardAd.
    if (seconds <= 0) {
        SetOn(adCountDown, false);
        return;
    }
    coolingTimeTxt->SetText(WeaponFigures::CoolingText(seconds));
}

void WeaponShopPanel::SetAdBtnActive(bool active) {
    if (btnAdRewardGet) btnAdRewardGet->GetObject()->SetActive(active);
}

void WeaponShopPanel::OnClickBack() {
    ReloadMap();
    engine::Destroy(GetTransform()->Root()->GetObject());
    // The model has its own reference and is destroyed on its own, here as in OnDestroy.
    engine::Destroy(currDispaly);
}

void WeaponShopPanel::OnClickTip() {
    const bool open = !tip->ActiveSelf();
    tip->SetActive(open);
    const auto button = btn_Tip->GetTransform();
    // The second child of the button follows the tip, so both are open or closed together; a
    // button with fewer children is left alone.
    if (button->ChildCount() > 1) button->Child(1)->GetObject()->SetActive(open);
}

void WeaponShopPanel::OnAdRewardClick() {
    Global::currLevel = 0;
    // Read before the shop is destroyed, because the next screen needs the id; -1 tells it that no
    // weapon was selected.
    const int weaponId = currWeapon ? currWeapon->id() : -1;
    engine::Destroy(GetTransform()->Root()->GetObject());
    engine::Destroy(currDispaly);
    UIManager::CancelCurrCoroutine();
    if (const auto screen = SpawnScreen("UnPack/AdRewardPanel")) {
        if (const auto panel = screen->GetComponentInChildren<AdRewardScreen>()) panel->OnShow(weaponId);
    }
    UIManager::HandleTempCurrency();
}
