/*
 * Shows what a won level gives, either a currency count-up or a carousel of the unlocked weapons
 * with a button to buy them. For weapons `BatchActive` has to come first: it puts them in stock,
 * builds the strip and fills `weaponID` and `dicWeaponModel`. `PopupAni` then hands the strip to
 * `WeaponUnlockInfo3D` and starts the entry clip. From there a page change drives the price, the
 * turning model, the page buttons and the dots. The strip hangs under the main camera, not under
 * the panel, so each class has to undo its own ties to it when it is destroyed.
 */
#include "target_practice/rewards/unlock_panel_3d.h"

#include "data/data_service.h"
#include "data/loading/res_loader_mgr.h"
#include "data/profile/player.h"
#include "data/records/Weapons.pb.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/sound/sound_manager.h"
#include "services/gms_ext.h"
#include "target_practice/hud/countdown_settlement.h"
#include "target_practice/hud/win_or_lose_panel.h"
#include "target_practice/shop/practice_profile.h"
#include "target_practice/shop/purchase_success.h"
#include "ui/menus/menu_spawn.h"
#include "ui/widgets/scroll_view_3d_util.h"
#include "ui/widgets/touch_help.h"

using kestrix::data::CurrencyType;
using kestrix::data::Weapon;

namespace {

/// The turning models of the shop serve the carousel too.
constexpr std::string_view kModels = "Weapon/WeaponPrefabShop/";
constexpr std::string_view kEnterClip = "UnlockWeaponBgEnter";
constexpr engine::Color kDim{1, 1, 1, 0.3f}, kLit{1, 1, 1, 1};

// Switching off also puts the model back in its unturned pose, so a weapon that was spun by touch
// looks straight again when its page returns. Switching on leaves the pose alone. An empty model
// is skipped.
void SetRotate(const engine::Ref<engine::Object>& model, bool on) {
    if (!model) return;
    if (const auto turn = model->GetComponent<TouchHelp>()) turn->canRotate = on;
    if (!on) model->GetTransform()->SetLocalRotation(engine::Quat{});
}

}  // namespace

void UnlockPanel3D::Describe(engine::Schema<UnlockPanel3D>& schema) {
    schema.Field("go_Currency", &UnlockPanel3D::go_Currency)
        .Field("countDownSettle", &UnlockPanel3D::countDownSettle)
        .Field("box", &UnlockPanel3D::box)
        .Field("winOrLose", &UnlockPanel3D::winOrLose)
        .Field("clearanceDistance", &UnlockPanel3D::clearanceDistance)
        .Field("weaponUnlockInfo", &UnlockPanel3D::weaponUnlockInfo);
}

// The list and the result panel are passed on first, because `OnUnlockWeapon` below reads
// `winorlose` and `Init` later reads `weaponID`.
void UnlockPanel3D::BatchActive(const std::vector<int>& weaponIds) {
    weaponUnlockInfo->weaponID = weaponIds;
    weaponUnlockInfo->winorlose = winOrLose;
    const engine::Ref<engine::Object> original = ResLoaderMgr::Instance().Load("UnPack/ItemDisplayedContent");
    if (original) {
        // The strip hangs in front of the camera, whatever the menus have done with it.
        const auto camera = engine::Camera::Main();
        scrollView3D =
            engine::Instantiate(original, camera ? camera->GetTransform() : nullptr)->GetComponent<ScrollView3DUtil>();
        // The width of a page is the same distance that spaces the models below, so one page step
        // brings the next model to the middle. At the default of 50, three weapons stand at x = 0,
        // 50 and 100.
        scrollView3D->SingleItemWidth = clearanceDistance;
    }
    weaponUnlockInfo->OnUnlockWeapon();
    SetWeaponState(weaponIds);
    for (int page = 0; page < static_cast<int>(weaponIds.size()); ++page) {
        const auto model = CreatWeapons(weaponIds[page]);
        if (!model || !scrollView3D) continue;
        // Each weapon keeps the page of its place in the list, so a missing model leaves a gap, not a shift.
        weaponUnlockInfo->dicWeaponModel[page] = model;
        // The models stay hidden while the entry clip runs; `PlayEnterAni` turns them on when it
        // ends.
        model->SetActive(false);
        SetRotate(model, false);
        model->GetTransform()->SetParent(scrollView3D->GetTransform(), false);
        model->GetTransform()->SetLocalPosition({clearanceDistance * static_cast<float>(page), 0, 0});
        model->GetTransform()->SetLocalRotation(engine::Quat{});
    }
}

void UnlockPanel3D::SetWeaponState(const std::vector<int>& ids) {
    // A named local lives until the function returns, so it spans every stock change in the loop.
    const Player::SaveTogether together(Player::instance());
    for (const int id : ids) {
        // An id without a record has no name to use as a preference key, but it is still put in
        // stock.
        if (const auto* weapon = kestrix::DataService::Instance().weapons().Find(id)) {
            engine::Preferences::SetInt(weapon->name(), -1);
        }
        Player::instance().SetWeaponInStock(id);
    }
}

// The model's path ends in the weapon's id, so id 12 loads "Weapon/WeaponPrefabShop/12". The path
// is tested before the spawn, and `BatchActive` skips the page when the result is empty.
engine::Ref<engine::Object> UnlockPanel3D::CreatWeapons(int id) const {
    const std::string path = std::string(kModels) + std::to_string(id);
    if (!ScreenExists(path)) {
        engine::Log::Warning("can not found weapon model");
        return nullptr;
    }
    return SpawnScreen(path);
}

// Needs the strip from `BatchActive`: without one `Init` returns at once and no button is wired.
// The first page is filled before the object is switched on, so the prefab's own texts don't show.
// `shown` tells `OnDestroy` that the display was really seen.
void UnlockPanel3D::PopupAni() {
    shown = true;
    weaponUnlockInfo->Init(scrollView3D);
    QV::Sound::SoundManager::Instance().Play(QV::Sound::SoundEnum::UI_TURN_OUT);
    weaponUnlockInfo->GetObject()->SetActive(true);
    weaponUnlockInfo->PlayEnterAni();
}

void UnlockPanel3D::RewardCurrency(int dollars, int diamonds, std::function<void()> paidToo) {
    shown = true;
    go_Currency->SetActive(true);
    QV::Sound::SoundManager::Instance().Play(QV::Sound::SoundEnum::UI_TURN_OUT);
    // Set ahead of the settlement call, so that the count-up already finds it. `paidToo` is moved
    // from in that call and must not be used after it.
    countDownSettle->isWinPanel = true;
    countDownSettle->OnSettleReward_Currency(dollars, diamonds, GetObject(), std::move(paidToo));
    if (box) box->SetActive(false);
    countDownSettle->PalyEnterAni();
}

// Hiding this panel would not hide the strip, which has the camera as its parent. There is no
// strip when only currency is rewarded.
void UnlockPanel3D::SetscrollView3DActive(bool active) {
    if (scrollView3D) scrollView3D->GetObject()->SetActive(active);
}

void UnlockPanel3D::OnDestroy() {
    // The two sides of the conditional differ in value category, so the result is a copy of the
    // map, and the loop runs over that copy. The models go first, then the strip that carries
    // them.
    for (const auto& [page, model] :
         weaponUnlockInfo ? weaponUnlockInfo->dicWeaponModel : std::map<int, engine::Ref<engine::Object>>{}) {
        if (model) engine::Destroy(model);
    }
    if (scrollView3D) engine::Destroy(scrollView3D->GetObject());
    // The suggestion follows what the display showed; one that never showed goes with its result panel.
    if (winOrLose && shown) winOrLose->ShowPurchaseTips();
}

void WeaponUnlockInfo3D::Describe(engine::Schema<WeaponUnlockInfo3D>& schema) {
    schema.Field("weaponName", &WeaponUnlockInfo3D::weaponName)
        .Field("btn_left", &WeaponUnlockInfo3D::btn_left)
        .Field("btn_right", &WeaponUnlockInfo3D::btn_right)
        .Field("btn_img_left", &WeaponUnlockInfo3D::btn_img_left)
        .Field("btn_img_right", &WeaponUnlockInfo3D::btn_img_right)
        .Field("currencyImg", &WeaponUnlockInfo3D::currencyImg)
        .Field("coins", &WeaponUnlockInfo3D::coins)
        .Field("diamonds", &WeaponUnlockInfo3D::diamonds)
        .Field("dollars", &WeaponUnlockInfo3D::dollars)
        .Field("ads", &WeaponUnlockInfo3D::ads)
        .Field("price", &WeaponUnlockInfo3D::price)
        .Field("pointParent", &WeaponUnlockInfo3D::pointParent)
        .Field("btnPurchase", &WeaponUnlockInfo3D::btnPurchase)
        .Field("go_Arrow", &WeaponUnlockInfo3D::go_Arrow)
        .Field("go_Price", &WeaponUnlockInfo3D::go_Price)
        .Field("winorlose", &WeaponUnlockInfo3D::winorlose)
        .Field("ani", &WeaponUnlockInfo3D::ani)
        .Field("prefabPoint", &WeaponUnlockInfo3D::prefabPoint)
        .Field("weaponBg", &WeaponUnlockInfo3D::weaponBg)
        .Field("go_Ad", &WeaponUnlockInfo3D::go_Ad)
        .Field("ad_text", &WeaponUnlockInfo3D::ad_text);
}

void WeaponUnlockInfo3D::OnUnlockWeapon() {
    if (winorlose) winorlose->isUnlockWeapon = true;
}

// Call it once per carousel: each call adds the handlers again and another set of dots. `weaponID`
// must be filled by then, since it gives the number of pages and dots.
void WeaponUnlockInfo3D::Init(engine::Ref<ScrollView3DUtil> carousel) {
    if (!carousel) return;
    scrollView3D = carousel;
    btnPurchase->onClick.Add(this, &WeaponUnlockInfo3D::OnBuyPressed);
    scrollView3D->SetMaxIndex(static_cast<int>(weaponID.size()));
    scrollView3D->OnPageChange.Add(this, [this](int page) { OnPageChanged(page); });
    btn_left->onClick.Add(this, [this] { scrollView3D->MoveLeft(); });
    btn_right->onClick.Add(this, [this] { scrollView3D->MoveRight(); });
    for (std::size_t dot = 0; dot < weaponID.size(); ++dot) {
        const auto point = engine::Instantiate(prefabPoint, pointParent->GetTransform());
        point->SetActive(true);
        point->GetTransform()->SetLocalScale(engine::kOne);
        points.push_back(point);
    }
    if (!points.empty()) {
        // The first child of a dot is its lit mark. Page 0 is set up by hand here and below, as no
        // page change has been reported yet.
        if (const auto lit = points.front()->GetTransform()->Child(0)) lit->GetObject()->SetActive(true);
    }
    SetPageButton(btn_left, btn_img_left, false);
    // With one weapon or none there is nowhere to page to, so the dots and both page buttons are
    // hidden.
    if (weaponID.size() <= 1) {
        for (const auto& hidden : {pointParent, btn_left->GetObject(), btn_right->GetObject()})
            hidden->SetActive(false);
    }
    SetWeaponInfo(0);
}

// `page` indexes `weaponID` and must lie within it; only the empty list is caught. An id without a
// record leaves `currWeapon` null and the price, arrow and advertisement count hidden, and a press
// on the button then does nothing.
void WeaponUnlockInfo3D::SetWeaponInfo(int page) {
    if (weaponID.empty()) {
        engine::Log::Warning("Unlock information error");
        return;
    }
    // The branches below only switch objects on, so whatever the last page showed has to go off
    // first. `OnBuyPressed` depends on this too, as it reads the arrow to choose what a press
    // does.
    go_Arrow->SetActive(false);
    go_Price->SetActive(false);
    go_Ad->SetActive(false);
    currWeapon = kestrix::DataService::Instance().weapons().Find(weaponID[page]);
    if (!currWeapon) return;
    weaponName->SetText(currWeapon->name());
    const CurrencyType currency = currWeapon->currentcytype();
    const int cost = currWeapon->price();
    // What the player has now, not when the carousel opened: a purchase elsewhere counts at once.
    const int balance = PracticeProfile::Balance(currency);
    // For a weapon earned by advertisements the balance is a count of them, capped at the cost: 7
    // against a cost of 5 reads "5/5", 2 reads "2/5". The arrow is on as well, so the button
    // closes the display and doesn't buy.
    if (currency == kestrix::data::RewardAdView) {
        go_Arrow->SetActive(true);
        ad_text->SetText(std::to_string(std::min(balance, cost)) + "/" + std::to_string(cost));
        go_Ad->SetActive(true);
    } else if (cost < balance) {
        go_Price->SetActive(true);
        currencyImg->SetSprite(currency == kestrix::data::Diamond  ? diamonds
                               : currency == kestrix::data::Dollar ? dollars
                                                                   : coins);
        price->SetText(std::to_string(cost));
    } else {
        go_Arrow->SetActive(true);
    }
}

void WeaponUnlockInfo3D::SetPageButton(const engine::Ref<engine::Button>& button,
                                       const engine::Ref<engine::Image>& image, bool on) {
    button->SetInteractable(on);
    image->SetColor(on ? kLit : kDim);
}

void WeaponUnlockInfo3D::OnPageChanged(int page) {
    SetWeaponInfo(page);
    SetWeaponRotate(page);
    SetPageButton(btn_left, btn_img_left, page != 0);
    // Pages count from 0, so with three weapons the right button goes dim on page 2 and the left
    // one on page 0.
    SetPageButton(btn_right, btn_img_right, page + 1 != static_cast<int>(weaponID.size()));
    for (int dot = 0; dot < static_cast<int>(points.size()); ++dot) {
        if (const auto lit = points[dot]->GetTransform()->Child(0)) lit->GetObject()->SetActive(dot == page);
    }
}

// A page without a model returns early and keeps `preWeaponIndex`. If page 1 has none, model 0 can
// still turn while page 1 is open and is stopped on the way to page 2.
void WeaponUnlockInfo3D::SetWeaponRotate(int page) {
    const auto model = dicWeaponModel.find(page);
    if (model == dicWeaponModel.end()) return;
    const auto previous = dicWeaponModel.find(preWeaponIndex);
    // Off comes before on, because both may be the same model: `PlayEnterAni` passes
    // `preWeaponIndex` itself, and the reverse order would leave that model fixed.
    if (previous != dicWeaponModel.end()) SetRotate(previous->second, false);
    if (const auto turn = model->second->GetComponent<TouchHelp>()) turn->canRotate = true;
    preWeaponIndex = page;
}

// The arrow doubles as the button's mode. While it shows, a press closes the display; otherwise it
// tries to buy.
void WeaponUnlockInfo3D::OnBuyPressed() {
    if (go_Arrow->ActiveSelf()) return CloseDisplay();
    OnclickPurchase();
}

void WeaponUnlockInfo3D::CloseDisplay() {
    if (const auto parent = GetTransform()->Parent()) engine::Destroy(parent->GetObject());
}

void WeaponUnlockInfo3D::OnclickPurchase() {
    if (!currWeapon) return;
    // The balance is checked again as it is paid, and the weapon and its price are saved together.
    if (!PracticeProfile::Buy(currWeapon->id(), currWeapon->currentcytype(), currWeapon->price())) {
        // The purchase was refused, so the page is drawn again from the current balance and the
        // button takes the mode that fits it.
        SetWeaponInfo(scrollView3D ? scrollView3D->CurrentIndex() : 0);
        return;
    }
    OnPurchaseSuccess(*currWeapon);
    if (winorlose) winorlose->SetCurrency();
}

void WeaponUnlockInfo3D::OnPurchaseSuccess(const Weapon& weapon) {
    if (const auto panel = SpawnScreen("UnPack/Gain_weaponNew")) {
        if (const auto success = panel->GetComponentInChildren<PurchaseSuccess>()) {
            success->OnPurchaseClose = [this] { OnPurchaseClose(); };
            success->OnShow(weapon, WeaponUnlockType::Normal);
            success->isWinPanel = true;
            success->weaponUnlock = this;
        }
    }
    // Hides the strip while the success panel is up; `OnPurchaseClose`, handed to that panel
    // above, brings it back.
    if (winorlose) winorlose->SetScrollViewActive(false);
    kestrix::GMSExt::LogWeaponPurchase(weapon.id());
}

void WeaponUnlockInfo3D::OnPurchaseClose() {
    if (winorlose) winorlose->SetScrollViewActive(true);
}

void WeaponUnlockInfo3D::PlayEnterAni() {
    ani->Play(kEnterClip);
    // The models wait for the end of the clip, then grow from nothing to full size in 0.3 seconds.
    // The player may have paged meanwhile, so the model that may turn is taken from
    // `preWeaponIndex`, not from page 0.
    engine::Tween::Delay(this, ani->Length(kEnterClip), [this] {
        for (const auto& [page, model] : dicWeaponModel) {
            if (!model) continue;
            model->GetTransform()->SetLocalScale(engine::Vec3{0, 0, 0});
            model->SetActive(true);
            engine::Tween::Scale(model, engine::kOne, 0.3f);
        }
        const auto current = dicWeaponModel.find(preWeaponIndex);
        if (current != dicWeaponModel.end()) SetWeaponRotate(preWeaponIndex);
    });
}

void WeaponUnlockInfo3D::OnDestroy() {
    if (weaponBg) weaponBg->SetActive(false);
    if (winorlose) winorlose->isUnlockWeapon = false;
    // The page handler holds `this`, and the strip is a separate object that can outlive this one,
    // so the handler has to be taken off.
    if (scrollView3D) scrollView3D->OnPageChange.Remove(this);
}
