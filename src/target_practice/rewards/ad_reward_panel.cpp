/*
 * Runs the screen on which videos are counted towards a weapon. OnShow picks the target weapon,
 * checks the waiting times, builds one model per page and moves the carousel; OnPageChanged then
 * sets the weapon, its record and its needed count, which the tip, the progress bar and the reward
 * all read. OnPlayAd asks for a video, and OnAdRewarded saves its result and either unlocks the
 * weapon or starts the short pause. Two waits are kept apart: the rest after an unlock, counted
 * down in Update, and the pause between videos, reported through OnAdCooling.
 */
#include "target_practice/rewards/ad_reward_panel.h"

#include <fmt/format.h>
#include <cmath>

#include "data/data_service.h"
#include "data/loading/res_loader_mgr.h"
#include "data/profile/player.h"
#include "data/records/Weapons.pb.h"
#include "data/shared/practice_values.h"
#include "data/ui_manager.h"
#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/global.h"
#include "framework/sound/sound_manager.h"
#include "framework/util/utils.h"
#include "services/gms_ext.h"
#include "target_practice/shop/purchase_success.h"
#include "target_practice/shop/shop_navigation.h"
#include "target_practice/shop/weapon_show_contrl.h"
#include "ui/menus/menu_spawn.h"
#include "ui/widgets/purchase_tip.h"
#include "ui/widgets/scroll_view_3d_util.h"
#include "ui/widgets/touch_help.h"

using engine::Tween;
using kestrix::data::Weapon;
using QV::Sound::SoundEnum;

namespace {

/// The turning models of the shop serve the carousel too.
constexpr std::string_view kModels = "Weapon/WeaponPrefabShop/";
// Both the distance between neighbouring models and the width of one carousel item. The two have
// to agree, or a page would not come to rest at its model.
constexpr float kPageWidth = 100;
constexpr float kAdSeconds = 3;
/// The weapon shown, complete, once every weapon of the table is owned.
constexpr int kLastWeapon = 38;

void SetOn(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->GetObject()->SetActive(on);
}

bool Shown(const engine::Ref<engine::Button>& button) {
    return button && button->GetObject()->ActiveSelf();
}

// Switching rotation off also turns the model back to its initial direction, so a page that was
// left while turned faces forward when it is seen again.
void SetRotate(const engine::Ref<engine::Object>& model, bool on) {
    if (!model) return;
    if (const auto turn = model->GetComponent<TouchHelp>()) turn->canRotate = on;
    if (!on) model->GetTransform()->SetLocalRotation(engine::Quat{});
}

}  // namespace

void AdRewardPanel::Describe(engine::Schema<AdRewardPanel>& schema) {
    schema.Field("btnAd", &AdRewardPanel::btnAd)
        .Field("carouselPlace", &AdRewardPanel::carouselPlace)
        .Field("btnAdLoad", &AdRewardPanel::btnAdLoad)
        .Field("btnBack", &AdRewardPanel::btnBack)
        .Field("btnTip", &AdRewardPanel::btnTip)
        .Field("btnCountDown", &AdRewardPanel::btnCountDown)
        .Field("btnAdCountDown", &AdRewardPanel::btnAdCountDown)
        .Field("btnLeft", &AdRewardPanel::btnLeft)
        .Field("btnRight", &AdRewardPanel::btnRight)
        .Field("btnLock", &AdRewardPanel::btnLock)
        .Field("dollarTxt", &AdRewardPanel::dollarTxt)
        .Field("weaponName", &AdRewardPanel::weaponName)
        .Field("prgsText", &AdRewardPanel::prgsText)
        .Field("txtCountDown", &AdRewardPanel::txtCountDown)
        .Field("txtAdCountDown", &AdRewardPanel::txtAdCountDown)
        .Field("weaponLevel", &AdRewardPanel::weaponLevel)
        .Field("prgsImg", &AdRewardPanel::prgsImg)
        .Field("weaponTip", &AdRewardPanel::weaponTip)
        .Field("prepareSpeedRatioText", &AdRewardPanel::prepareSpeedRatioText)
        .Field("bulletSpeedRatioText", &AdRewardPanel::bulletSpeedRatioText)
        .Field("magnificationRatioText", &AdRewardPanel::magnificationRatioText)
        .Field("cartridgeCapacityTxt", &AdRewardPanel::cartridgeCapacityTxt)
        .Field("attackRangeTxt", &AdRewardPanel::attackRangeTxt)
        .Field("pgrsContainer", &AdRewardPanel::pgrsContainer)
        .Field("AnimRoot", &AdRewardPanel::AnimRoot)
        .Field("AnimStartPos", &AdRewardPanel::AnimStartPos)
        .Field("AnimEndPos", &AdRewardPanel::AnimEndPos)
        .Field("AnimItems", &AdRewardPanel::AnimItems);
}

void AdRewardPanel::Start() {
    ShowBeforeMainCamera(*this);
}

// A weaponId of -1 asks for no particular weapon and opens page 0, as does one that is not in the
// list. In a list of 12, 15 and 20, weapon 15 opens page 1.
void AdRewardPanel::OnShow(int weaponId) {
    InitView();
    RewardList = UIManager::GetAdRewardWeaponList();
    int page = 0;
    if (weaponId != -1) {
        const auto found = std::ranges::find(RewardList, weaponId);
        if (found != RewardList.end()) {
            page = static_cast<int>(found - RewardList.begin());
        } else {
            curWeaponId = UIManager::RewardWeaponDic.front().first;
        }
    }
    CheckWeaponId();
    CheckCountDown();
    // Set before UpdateScroll, which lets the model of this page turn. The target weapon is also
    // known by now, and OnPageChanged needs it to decide on the lock.
    PrevWeaponIndex = page;
    UpdateScroll(RewardList);
    if (Scrol3DContainer) Scrol3DContainer->SetIndex(page);
}

void AdRewardPanel::InitView() {
    ClearModels();
    RewardList.clear();
    IsOpenUnlockView = false;
    IsFunComplete = false;
    UIManager::onAdRewardToComplete = [this](float seconds) { OnAdCooling(seconds); };
    // An existing carousel marks the listeners below as added already, so showing the panel again
    // does not add them a second time.
    if (!Scrol3DContainer) {
        if (const engine::Ref<engine::Object> original = ResLoaderMgr::Instance().Load("UnPack/ItemDisplayedContent")) {
            const auto camera = engine::Camera::Main();
            Scrol3DContainer = engine::Instantiate(original, camera ? camera->GetTransform() : nullptr)
                                   ->GetComponent<ScrollView3DUtil>();
            Scrol3DContainer->SingleItemWidth = kPageWidth;
            Scrol3DContainer->GetTransform()->SetLocalPosition(carouselPlace);
            Scrol3DContainer->OnPageChange.Add(this, [this](int index) { OnPageChanged(index); });
        }
        btnAd->onClick.Add(this, &AdRewardPanel::OnPlayAd);
        btnBack->onClick.Add(this, &AdRewardPanel::OnClickBack);
        btnTip->onClick.Add(this, &AdRewardPanel::OnClickTip);
        btnLeft->onClick.Add(this, [this] {
            // Paging is held back while a request waits, because OnAdRewarded works with the
            // weapon and the needed count of the page that is shown.
            if (Scrol3DContainer && !adRequest.Waiting()) Scrol3DContainer->MoveLeft();
        });
        btnRight->onClick.Add(this, [this] {
            if (Scrol3DContainer && !adRequest.Waiting()) Scrol3DContainer->MoveRight();
        });
    }
    SetOn(btnAdCountDown, false);
    dollarTxt->SetText(Global::CurrencyScaleConversion(Player::instance().dollars()));
}

// Chooses the weapon that videos count towards. A stored id of 0 stands for none, and then the
// first weapon of the list is taken. If the list is empty as well, everything is earned and
// kLastWeapon becomes the only page.
void AdRewardPanel::CheckWeaponId() {
    IsFunComplete = false;
    const int stored = PracticeValues::Get(kWeaponKey);
    int count = PracticeValues::Get(kCountKey);
    RewardList = UIManager::GetAdRewardWeaponList();
    curAdWeaponId = stored != 0 ? stored : RewardList.empty() ? 0 : RewardList.front();
    if (curAdWeaponId == 0) {
        IsFunComplete = true;
        RewardList.push_back(kLastWeapon);
        curAdWeaponId = kLastWeapon;
        // The count is set to the number needed, so the bar of the finished weapon is full: if it
        // needs 5 videos, the text reads 5/5.
        count = UIManager::GetAdRewardUnlockCount(kLastWeapon);
    }
    curAdRewardCount = count;
}

// Restores both waits when the panel opens or a weapon has been unlocked. A pause between videos
// is under way when AdRewardTime differs from its full length, AdRewardCountDown. The rest after
// an unlock follows from the stored time, so it goes on while the panel is closed.
void AdRewardPanel::CheckCountDown() {
    IsCountDown = false;
    if (UIManager::AdRewardTime != UIManager::AdRewardCountDown) {
        SetOn(btnAdCountDown, true);
        UIManager::IsAdRewardCd = true;
    }
    if (!UIManager::IsOpenAdRewardFun()) return;
    const int unlockedAt = PracticeValues::Get(kTimeKey);
    // A stored time of 0 means that no rest is running. With an unlock at 1000, a rest of 600 and
    // the clock at 1450, 150 seconds are left; from 1600 on the result is no longer positive and
    // btnAd comes back.
    const int left = unlockedAt > 0 ? unlockedAt + UIManager::AdRewardCD - kestrix::Utils::timestamp() : 0;
    if (left > 0) {
        totalTime = static_cast<float>(left);
        secondLeft = 1;
        IsCountDown = true;
        ShowCountDown();
        SetOn(btnAd, false);
        SetOn(btnCountDown, true);
    } else {
        SetOn(btnAd, true);
        SetOn(btnCountDown, false);
    }
}

void AdRewardPanel::Update() {
    if (!IsCountDown) return;
    secondLeft -= engine::Time::Delta();
    if (secondLeft > 0) return;
    // Adding 1 instead of setting 1 keeps the overshoot: at -0.2 the next second starts with 0.8
    // left. After a frame of several seconds, the following frames catch up by one second each.
    secondLeft += 1;
    totalTime -= 1;
    ShowCountDown();
    if (totalTime > 0) return;
    IsCountDown = false;
    // Clearing the stored time ends the rest for CheckCountDown too; ShowCountDown has already put
    // btnAd back in place of the countdown.
    PracticeValues::Set(kTimeKey, 0);
}

void AdRewardPanel::ShowCountDown() {
    if (totalTime > 0) {
        txtCountDown->SetText(CountDownText(totalTime));
        return;
    }
    SetOn(btnAd, true);
    SetOn(btnCountDown, false);
}

// Each part is cut down, not rounded: 3725 seconds give 01:02:05. The hours wrap at 60 like the
// other parts.
std::string AdRewardPanel::CountDownText(float t) {
    const auto hours = static_cast<int>(std::floor(std::fmod(t / 3600, 60.0f)));
    const auto minutes = static_cast<int>(std::floor(std::fmod(t / 60, 60.0f)));
    const auto seconds = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
    return fmt::format("{0:02}:{1:02}:{2:02}", hours, minutes, seconds);
}

// Both parts are truncated, so 2.75 seconds read 02:75.
std::string AdRewardPanel::PauseText(float s) {
    const int whole = static_cast<int>(s);
    const int hundredths = static_cast<int>((s - static_cast<float>(whole)) * 100.0f);
    return fmt::format("{0:02}:{1:02}", whole, hundredths);
}

void AdRewardPanel::OnAdCooling(float seconds) {
    if (seconds > 0) {
        txtAdCountDown->SetText(PauseText(seconds));
    } else {
        SetOn(btnAdCountDown, false);
    }
}

void AdRewardPanel::ClearModels() {
    for (const auto& [page, model] : DicWeaponModel) {
        if (model) engine::Destroy(model);
    }
    DicWeaponModel.clear();
}

// Replaces all models with one per list entry, side by side along x. PrevWeaponIndex has to hold
// the page to be shown before the call, as its model is the one that starts turning.
void AdRewardPanel::UpdateScroll(const std::vector<int>& list) {
    ClearModels();
    if (!Scrol3DContainer) return;
    for (int page = 0; page < static_cast<int>(list.size()); ++page) {
        const auto model = SpawnWeaponModel(kModels, list[page]);
        if (!model) continue;
        // Each model keeps the page of its place in the list, so that a missing one leaves a gap, not a shift.
        DicWeaponModel[page] = model;
        model->SetActive(true);
        SetRotate(model, false);
        model->GetTransform()->SetParent(Scrol3DContainer->GetTransform(), false);
        model->GetTransform()->SetLocalPosition({kPageWidth * static_cast<float>(page), 0, 0});
        model->GetTransform()->SetLocalScale(engine::kOne);
    }
    const auto current = DicWeaponModel.find(PrevWeaponIndex);
    if (current != DicWeaponModel.end()) SetRotate(current->second, true);
    Scrol3DContainer->SetMaxIndex(static_cast<int>(list.size()));
    // After an unlock the models are rebuilt while the success screen is still open, so the
    // carousel stays hidden until OnPurchaseClose.
    if (IsOpenUnlockView) SetCarouselShown(false);
}

// Makes the weapon of the given page the current one. An index outside the list is ignored and
// leaves the previous page's values in place.
void AdRewardPanel::OnPageChanged(int index) {
    if (!btnLock || index < 0 || index >= static_cast<int>(RewardList.size())) return;
    curWeaponId = RewardList[index];
    sumAdRewardCount = static_cast<float>(UIManager::GetAdRewardUnlockCount(curWeaponId));
    CurrWeaponItem = kestrix::DataService::Instance().weapons().Find(curWeaponId);

    // An open tip is refilled once the new record has been looked up, otherwise it would go on
    // showing the figures of the page before.
    if (weaponTip && weaponTip->ActiveSelf()) FillTip();
    if (CurrWeaponItem) {
        weaponLevel->SetSprite(
            engine::Resources::Load<engine::Sprite>(WeaponFigures::GradeSpritePath(CurrWeaponItem->grade())));
        weaponLevel->SetNativeSize();
        weaponName->SetText(CurrWeaponItem->name());
    }

    // The old model is stopped before the new one starts. When both are the same page, this order
    // leaves it turning.
    const auto previous = DicWeaponModel.find(PrevWeaponIndex);
    if (previous != DicWeaponModel.end()) SetRotate(previous->second, false);
    const auto model = DicWeaponModel.find(index);
    if (model != DicWeaponModel.end()) SetRotate(model->second, true);
    PrevWeaponIndex = index;

    UpdateTitlePrgs(index);
    const bool target = curWeaponId == curAdWeaponId;
    // Every page but the target's is locked, and so is the last weapon once all are earned.
    // OnPlayAd relies on this lock to refuse a video.
    SetOn(btnLock, !target || (IsFunComplete && curAdWeaponId == kLastWeapon));
    UpdatePgrs(target ? curAdRewardCount : 0);

    // The ends of the list switch off their arrow: with three pages, left is off at index 0 and
    // right at index 2. A single page switches off both.
    btnLeft->SetInteractable(index != 0);
    btnRight->SetInteractable(index + 1 != static_cast<int>(RewardList.size()));
}

// Shows one dot per page and widens their container by 100 for each, so 4 pages make it 400 wide.
// In each dot child 0 is the unselected look and child 1 the selected one. Dots beyond the number
// of pages are hidden.
void AdRewardPanel::UpdateTitlePrgs(int index) {
    const auto dots = pgrsContainer->GetTransform();
    const int n = static_cast<int>(RewardList.size());
    if (const auto rect = pgrsContainer->GetComponent<engine::RectTransform>()) {
        rect->SetSizeDelta({100.0f * static_cast<float>(n), 80});
    }
    for (int dot = 0; dot < dots->ChildCount(); ++dot) {
        const auto item = dots->Child(dot);
        item->GetObject()->SetActive(dot < n);
        if (dot >= n || item->ChildCount() < 2) continue;
        item->Child(0)->GetObject()->SetActive(dot != index);
        item->Child(1)->GetObject()->SetActive(dot == index);
    }
}

void AdRewardPanel::UpdatePgrs(int count) {
    const int needed = static_cast<int>(sumAdRewardCount);
    prgsText->SetText(fmt::format("{0}/{1}", count, needed));
    // A count of 3 out of 4 scales the bar to 0.75. The fill stops at 1 when the count is higher,
    // and a needed count of 0 gives an empty bar instead of a division by zero.
    const float fill = needed > 0 ? std::min(1.0f, static_cast<float>(count) / sumAdRewardCount) : 0.0f;
    Tween::ScaleX(prgsImg->GetObject(), fill, 0.3f);
}

void AdRewardPanel::OnClickTip() {
    QV::Sound::SoundManager::Instance().Play(SoundEnum::UI_BUTTON);
    const bool open = !weaponTip->ActiveSelf();
    weaponTip->SetActive(open);
    if (open) FillTip();
}

// Child 0 of the tip holds the rifle's figures and child 1 the shotgun's. Without a current weapon
// record, or for another weapon type, the tip keeps what it showed.
void AdRewardPanel::FillTip() {
    if (!CurrWeaponItem) return;
    const auto tip = weaponTip->GetTransform();
    if (tip->ChildCount() < 2) return;
    const auto rifle = tip->Child(0)->GetObject(), shotgun = tip->Child(1)->GetObject();
    const Weapon& weapon = *CurrWeaponItem;
    if (weapon.weapontype() == kestrix::data::Riflt) {
        rifle->SetActive(true);
        shotgun->SetActive(false);
        prepareSpeedRatioText->SetText(fmt::format("{}s", weapon.displaypreparespeed()));
        bulletSpeedRatioText->SetText(fmt::format("{}m/s", weapon.displaybulletspeed()));
        magnificationRatioText->SetText(fmt::format("+{}%", weapon.displayscopefov()));
    } else if (weapon.weapontype() == kestrix::data::Shotgun) {
        rifle->SetActive(false);
        shotgun->SetActive(true);
        // The record has no separate fields for shotguns: what is the bullet speed of a rifle is
        // read as the cartridge capacity here, and the scope value as the attack range.
        cartridgeCapacityTxt->SetText(fmt::format("{}", weapon.displaybulletspeed()));
        attackRangeTxt->SetText(fmt::format("+{}%", weapon.displayscopefov()));
    }
}

void AdRewardPanel::OnPlayAd() {
    // A page behind the lock is not the target: a video there would count towards a weapon that is not shown.
    if (Shown(btnLock) || !Shown(btnAd) || IsOpenUnlockView) return;
    if (!adRequest.Start(this, {.loadingMark = btnAdLoad,
                                .label = "WEAPON",
                                .timeoutSeconds = kAdSeconds,
                                .adWaitSeconds = kAdSeconds,
                                .rewarded = [this] { OnAdRewarded(); },
                                .noAd = [this] { TipOfNoEnoughCoin(); }})) {
        return;
    }
    kestrix::GMSExt::LogAd2Weapon(curAdWeaponId, curAdRewardCount, static_cast<int>(sumAdRewardCount));
}

// Books one watched video. With 5 needed, a stored count of 3 becomes 4 and is saved; a stored 4
// reaches 5, which unlocks the weapon and sets the count back to 0. The dollars are paid in both
// cases.
void AdRewardPanel::OnAdRewarded() {
    Player& player = Player::instance();
    const int count = engine::SaturatingAdd(PracticeValues::Get(kCountKey), 1);
    // Without a weapon record nothing is unlocked, which is what allows CurrWeaponItem to be
    // dereferenced in the branch below.
    const bool unlocks = CurrWeaponItem && sumAdRewardCount <= static_cast<float>(count);
    {
        // The count, the weapon and the dollars of this video are kept together.
        const Player::SaveTogether together(player);
        if (unlocks) {
            // The time starts the rest that CheckCountDown measures, and the zeroed weapon key
            // lets CheckWeaponId choose a new target.
            PracticeValues::Set(kTimeKey, kestrix::Utils::timestamp());
            PracticeValues::Set(kCountKey, 0);
            PracticeValues::Set(kWeaponKey, 0);
            player.SetWeaponOwn(curWeaponId);
        } else {
            PracticeValues::Set(kCountKey, count);
        }
        player.SetDollars(engine::SaturatingAdd(player.dollars(), UIManager::AdRewardDollars));
    }
    if (unlocks) {
        // Comes first, while CurrWeaponItem is still the unlocked weapon; moving the carousel to
        // page 0 can replace it. It also sets IsOpenUnlockView, which UpdateScroll checks.
        OnPurchaseSuccess(*CurrWeaponItem);
        CheckWeaponId();
        CheckCountDown();
        PrevWeaponIndex = 0;
        UpdateScroll(RewardList);
        if (Scrol3DContainer) Scrol3DContainer->SetIndex(0);
    } else {
        CheckWeaponId();
        IsCountDown = false;
        SetOn(btnAdCountDown, true);
    }
    // The short pause starts only if no rest is running. After an unlock CheckCountDown has
    // normally set IsCountDown, and the longer wait takes its place.
    if (!IsCountDown) {
        UIManager::AdRewardTime = UIManager::AdRewardCountDown;
        UIManager::IsAdRewardCd = true;
    }
    UpdatePgrs(curAdRewardCount);
    AddDollars();
}

void AdRewardPanel::TipOfNoEnoughCoin() {
    if (const auto notice = MakePurchaseTip(NoEnoughCoin, GetTransform()); notice && CurrWeaponItem) {
        notice->OnCoinInsufficient(CurrWeaponItem->currentcytype());
    }
}

// The counter shows the new total at once, and the flying items are decoration: if one of the
// three animation objects is missing, the text is still updated.
void AdRewardPanel::AddDollars() {
    dollarTxt->SetText(Global::CurrencyScaleConversion(Player::instance().dollars()));
    if (!AnimRoot || !AnimStartPos || !AnimEndPos) return;
    const engine::Vec3 start = AnimStartPos->GetTransform()->Position();
    const engine::Vec3 end = AnimEndPos->GetTransform()->Position();
    AnimRoot->GetTransform()->SetPosition(start);
    AnimRoot->SetActive(true);
    for (std::size_t index = 0; index < AnimItems.size(); ++index) {
        const auto item = AnimItems[index];
        Tween::Delay(this, 0.1f * static_cast<float>(index), [item, start, end] {
            item->GetTransform()->SetPosition(start);
            item->SetActive(true);
            Tween::Move(item, end, 0.5f).OnComplete([item] {
                item->SetActive(false);
                QV::Sound::SoundManager::Instance().Play(SoundEnum::SE_GETCURRENCY);
            });
        });
    }
    // Items start 0.1 seconds apart and fly for 0.5. With 5 items the last one starts at 0.4 and
    // lands at 0.9, so hiding the root at 1.0 cuts no flight short.
    const float last = 0.1f * static_cast<float>(AnimItems.size());
    Tween::Delay(this, last + 0.5f, [root = AnimRoot] { root->SetActive(false); });
}

// IsOpenUnlockView keeps OnPlayAd from starting another video while the success screen is up;
// closing that screen clears it through OnPurchaseClose.
void AdRewardPanel::OnPurchaseSuccess(const Weapon& weapon) {
    IsOpenUnlockView = true;
    if (const auto panel = SpawnScreen("UnPack/Gain_weaponNew")) {
        if (const auto success = panel->GetComponentInChildren<PurchaseSuccess>()) {
            success->isWinPanel = true;
            success->OnPurchaseClose = [this] { OnPurchaseClose(); };
            success->OnShow(weapon, WeaponUnlockType::Shop, false);
        }
    }
    SetCarouselShown(false);
    kestrix::GMSExt::LogWeaponPurchase(weapon.id());
}

void AdRewardPanel::OnPurchaseClose() {
    IsOpenUnlockView = false;
    SetCarouselShown(true);
}

// The carousel hangs on the camera and not under this panel, so it has to be switched by itself,
// together with its arrows.
void AdRewardPanel::SetCarouselShown(bool shown) {
    if (Scrol3DContainer) Scrol3DContainer->GetObject()->SetActive(shown);
    SetOn(btnLeft, shown);
    SetOn(btnRight, shown);
}

void AdRewardPanel::OnClickBack() {
    QV::Sound::SoundManager::Instance().Play(SoundEnum::UI_BACKWARD);
    ReloadMap();
    engine::Destroy(GetTransform()->Root()->GetObject());
}

// The cooling callback captures this panel and has to be dropped with it. The carousel is a child
// of the camera, so destroying the panel's own hierarchy would leave it behind.
void AdRewardPanel::OnDestroy() {
    UIManager::onAdRewardToComplete = nullptr;
    ClearModels();
    if (AnimRoot) AnimRoot->SetActive(false);
    if (Scrol3DContainer) engine::Destroy(Scrol3DContainer->GetObject());
}
