/*
 * Fills the target-practice map with level buttons and decides what a tap on one does. `MapPage`
 * creates cells on demand and hands each item a level row; `ChallengeItem` compares the level's
 * place with the player's `maxlevel()` to choose its look. A tap opens a gift, the rating prompt
 * or, through `OnLevelEnter`, the entry dialog, which receives `itemworker` to start the level.
 * `Global::currLevel` is set on entry and read when the map is configured again, where it selects
 * the unlock clip and the currency flight.
 */
#include "target_practice/menus/challenge_item.h"

#include <fmt/format.h>

#include "data/data_service.h"
#include "data/loading/res_loader_mgr.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/records/Levels.pb.h"
#include "data/records/table_rows.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/global.h"
#include "target_practice/menus/giving_weapons_panel.h"
#include "ui/menus/challenge_manager.h"
#include "ui/menus/menu_spawn.h"
#include "ui/widgets/scrollable_area_controller.h"

namespace data = kestrix::data;

namespace {

constexpr std::string_view kAlreadyReceived = "AlreadyReceived";
// These levels are places on the map, not row ids: `OnClick` compares them with `place`.
constexpr int kCurrencyGiftLevel = 7;
constexpr int kGiftWeapon16Level = 25, kGiftWeapon16 = 16;
constexpr int kGiftWeapon2Level = 38, kGiftWeapon2 = 2;

const data::Level* LevelRow(int id) {
    return kestrix::DataService::Instance().levels().Find(id);
}

// A level without a row counts as `Riflt`, so callers need no null check and such a level gets the
// common weapon picture or the `riflt_crown`.
data::WeaponType FittedWeapon(int id) {
    const data::Level* row = LevelRow(id);
    return row ? row->fittedweapon() : data::WeaponType::Riflt;
}

}  // namespace

void ChallengeItem::Describe(engine::Schema<ChallengeItem>& schema) {
    schema.Field("text_Common", &ChallengeItem::text_Common)
        .Field("text_Time", &ChallengeItem::text_Time)
        .Field("text_time_open", &ChallengeItem::text_time_open)
        .Field("text_Crown", &ChallengeItem::text_Crown)
        .Field("btn", &ChallengeItem::btn)
        .Field("bg_Common", &ChallengeItem::bg_Common)
        .Field("bg_Time", &ChallengeItem::bg_Time)
        .Field("Medal", &ChallengeItem::Medal)
        .Field("startPos", &ChallengeItem::startPos)
        .Field("OnClicklight", &ChallengeItem::OnClicklight)
        .Field("copper", &ChallengeItem::copper)
        .Field("silver", &ChallengeItem::silver)
        .Field("gold", &ChallengeItem::gold)
        .Field("btn_Pass", &ChallengeItem::btn_Pass)
        .Field("btn_curr", &ChallengeItem::btn_curr)
        .Field("btn_later", &ChallengeItem::btn_later)
        .Field("btn_Pass_time", &ChallengeItem::btn_Pass_time)
        .Field("btn_curr_time", &ChallengeItem::btn_curr_time)
        .Field("btn_later_time", &ChallengeItem::btn_later_time)
        .Field("weapon_common", &ChallengeItem::weapon_common)
        .Field("weapon_common_black", &ChallengeItem::weapon_common_black)
        .Field("weapon_sprayer", &ChallengeItem::weapon_sprayer)
        .Field("weapon_sprayer_black", &ChallengeItem::weapon_sprayer_black)
        .Field("weapon_time", &ChallengeItem::weapon_time)
        .Field("weapon_time_black", &ChallengeItem::weapon_time_black)
        .Field("riflt_crown", &ChallengeItem::riflt_crown)
        .Field("shotGun_crown", &ChallengeItem::shotGun_crown)
        .Field("levelInfoImg", &ChallengeItem::levelInfoImg)
        .Field("levelInfoCrown", &ChallengeItem::levelInfoCrown)
        .Field("go_Common", &ChallengeItem::go_Common)
        .Field("go_Time", &ChallengeItem::go_Time)
        .Field("go_Crown", &ChallengeItem::go_Crown)
        .Field("ani", &ChallengeItem::ani);
}

void ChallengeItem::OnCreate() {
    btn->onClick.Add(this, &ChallengeItem::OnClick);
}

// May run again on the same item for another level. The row is kept by pointer and read later by
// `ShowAsRecord` and `OnLevelEnter`, so it must outlive the item. A null level clears the pointer
// and leaves the look untouched.
void ChallengeItem::ConfigureCellData(const ProChallengeData* level, engine::Ref<CurrencyAniCtrl> currencyAni) {
    challengeCfg = level;
    if (!level) return;
    // A reused item may have shown another kind, so all three roots go off before one branch below
    // turns its own back on.
    go_Common->SetActive(false);
    go_Time->SetActive(false);
    go_Crown->SetActive(false);
    id = level->ID;
    // Progress counts by the level's place on the map, which its number shows.
    place = ChallengeManager::instance().GetRealID(id);
    const int last = LastPlace();

    const PlayerProxy& proxy = PlayerProxy::Instance();
    const int maxL = proxy.maxlevel();
    const int next = maxL + 1;
    // Exactly one of these holds: with `maxlevel()` 6, place 7 is next, place 8 is later and place
    // 6 is passed.
    const bool isNext = place == next, later = place > next, passed = place < next;
    const ShootPhase medal = proxy.getMedal(id);

    // The crown is tested before the constraint, so a crowned timed level shows its crown and not
    // the timed look. `Bg` and `text` are not assigned on this path.
    if (medal == ShootPhase::Crown) {
        go_Crown->SetActive(true);
        text_Crown->SetText(std::to_string(place));
        levelInfoCrown->SetSprite(FittedWeapon(id) != data::WeaponType::Riflt ? shotGun_crown : riflt_crown);
        if (place == maxL && last == next) ani->Play("CrownAni");
    } else if (level->ConstraintType == Enum_ConstraintType::Time) {
        go_Time->SetActive(true);
        Bg = bg_Time;
        text = text_Time;
        text_Time->SetText(std::to_string(place));
        // The number has two texts: `text_time_open` for a passed level, `text_Time` for the
        // others. Both go off first so that a reused item cannot show two numbers.
        text_time_open->SetEnabled(false);
        text_Time->SetEnabled(false);
        Bg->GetObject()->SetActive(true);
        if (isNext) {
            text_Time->SetEnabled(true);
            btn->SetInteractable(true);
            Bg->SetSprite(btn_curr_time);
            if (Global::currLevel == 0) ani->Play("ButtonUnlockAni");
        } else if (later) {
            text_Time->SetEnabled(true);
            btn->SetInteractable(false);
            Bg->SetSprite(btn_later_time);
        } else {
            text_time_open->SetEnabled(true);
            text_time_open->SetText(std::to_string(place));
            btn->SetInteractable(false);
            Bg->SetSprite(btn_Pass_time);
            Unlock();
        }
        // The sprite has just changed, so the image takes the new sprite's size instead of keeping
        // the former one.
        Bg->SetNativeSize();
    } else {
        go_Common->SetActive(true);
        Bg = bg_Common;
        text = text_Common;
        SetLevelType(*level, maxL);
        text->SetText(std::to_string(place));
        // Unlike a timed level, a passed common level stays tappable and can be played again.
        btn->SetInteractable(!later);
        Bg->SetSprite(later ? btn_later : isNext ? btn_curr : btn_Pass);
        if (isNext && Global::currLevel == 0) ani->Play("ButtonUnlockAni");
        if (passed) Unlock();
        // Any phase other than these three gives a null sprite; the image is then made fully
        // transparent, and a later medal sets it back to white.
        const std::shared_ptr<engine::Sprite> medalSprite = medal == ShootPhase::Gold     ? gold
                                                            : medal == ShootPhase::Silver ? silver
                                                            : medal == ShootPhase::Copper ? copper
                                                                                          : nullptr;
        Medal->SetSprite(medalSprite);
        Medal->SetColor(medalSprite ? engine::kWhite : engine::Color{1, 1, 1, 0});
    }

    // The source is the item one place before the level last entered: if that was place 8, the
    // item at place 7 runs this.
    if (currencyAni && Global::currLevel != 0 && last == place + 1 && UIManager::HasTempCurrency()) {
        // The reset waits because `MapPage` configures its items in one loop: cleared at once,
        // `currLevel` would read 0 for the items that follow, and they would choose the wrong
        // clip.
        engine::Tween::Delay(this, 0.1f, [] { Global::currLevel = 0; });
        engine::Tween::Delay(this, 0.3f, [this, currencyAni] {
            if (currencyAni) currencyAni->PlayCurrencyAni(this);
        });
    }
}

// Call after `ConfigureCellData`, which assigns `Bg` and turns on the root tested here. A crowned
// item keeps its look, since that path sets no background.
void ChallengeItem::ShowAsRecord() {
    if (!challengeCfg || go_Crown->ActiveSelf()) return;
    if (challengeCfg->ConstraintType == Enum_ConstraintType::Time) {
        text_time_open->SetEnabled(false);
        text_Time->SetEnabled(true);
        Bg->SetSprite(btn_curr_time);
        Bg->SetNativeSize();
        return;
    }
    // Passing the item's own place as the maximum makes the test for the dark picture, `place >
    // place + 1`, false at any place.
    SetLevelType(*challengeCfg, place);
    Bg->SetSprite(btn_curr);
}

// `currLevel` holds a row id, while progress counts places, hence the conversion. The 0 for none
// cannot equal `maxlevel() + 1` while the maximum is not negative.
int ChallengeItem::LastPlace() {
    return Global::currLevel == 0 ? 0 : ChallengeManager::instance().GetRealID(Global::currLevel);
}

// Plays on the newest passed level, and only if the level last entered is the one after it: with
// `maxlevel()` 6, on place 6 when place 7 was entered. The next level's own clip is played by
// `ConfigureCellData` when `currLevel` is 0.
void ChallengeItem::Unlock() {
    const int maxL = PlayerProxy::Instance().maxlevel();
    if (LastPlace() == maxL + 1 && place == maxL) {
        ani->Play("ButtonUnlockAni");
    }
}

// The time limit is tested before the weapon, so a timed level shows the timed picture whatever
// its weapon class. A class other than the two below keeps the picture already set.
void ChallengeItem::SetLevelType(const ProChallengeData& level, int maxLevel) {
    std::shared_ptr<engine::Sprite> normal, dark;
    if (level.ConstraintType == Enum_ConstraintType::Time) {
        normal = weapon_time, dark = weapon_time_black;
    } else if (FittedWeapon(level.ID) == data::WeaponType::Shotgun) {
        normal = weapon_sprayer, dark = weapon_sprayer_black;
    } else if (FittedWeapon(level.ID) == data::WeaponType::Riflt) {
        normal = weapon_common, dark = weapon_common_black;
    } else {
        return;
    }
    // The next level counts as light: with `maxLevel` 6, place 7 gets the normal sprite and place
    // 8 the dark one.
    levelInfoImg->SetSprite(ChallengeManager::instance().GetRealID(level.ID) > maxLevel + 1 ? dark : normal);
}

void ChallengeItem::OnClick() {
    UIManager::CancelCurrCoroutine();
    const int maxL = PlayerProxy::Instance().maxlevel();
    const Player& player = Player::instance();
    // The assessment level is handled first and each path in this block returns, so a tap here
    // does not reach `OnLevelEnter` directly; the spawned screen gets this item instead.
    if (place == Global::assessmentLevel()) {
        // Offered while level 7 is the next one to play, that is at `maxlevel()` 6, and while the
        // key is absent. Afterwards the tap falls through to the rating prompt.
        if (place == kCurrencyGiftLevel && maxL == kCurrencyGiftLevel - 1 &&
            !engine::Preferences::HasKey(kAlreadyReceived)) {
            return OpenGift(false, 0, false);
        }
        // At place 25 the gift takes precedence over the prompt until weapon 16 is owned.
        if (place != kGiftWeapon16Level || player.IsWeaponOwn(kGiftWeapon16)) {
            if (const auto prompt = SpawnScreen("UnPack/EvaluationOfPromptNew")) {
                prompt->GetComponent<PracticeRatingPrompt>()->item = this;
            }
            return;
        }
        return OpenGift(true, kGiftWeapon16, false);
    }
    // Ownership is the only condition, so the gift returns on each tap until the weapon is owned;
    // after that the tap enters the level.
    if (place == kGiftWeapon16Level && !player.IsWeaponOwn(kGiftWeapon16)) return OpenGift(true, kGiftWeapon16, true);
    if (place == kGiftWeapon2Level && !player.IsWeaponOwn(kGiftWeapon2)) return OpenGift(true, kGiftWeapon2, true);
    OnLevelEnter();
}

// `item` and `isWeapon` are set before the give call, so the panel has them when it runs. For
// currency, `weaponId` and `free` go unused.
void ChallengeItem::OpenGift(bool weapon, int weaponId, bool free) {
    const auto screen = SpawnScreen("UnPack/GiveGiftsPanel");
    if (!screen) return;
    const auto panel = screen->GetComponent<GivingWeaponsPanel>();
    panel->item = this;
    panel->isWeapon = weapon;
    if (weapon) {
        panel->OnGiveWeapon(weaponId, free);
    } else {
        panel->OnGiveCurrency();
    }
}

void ChallengeItem::OnLevelEnter() {
    // Stores the row id, not the place; `LastPlace` converts it. With `maxlevel()` 0 nothing is
    // recorded, so entering the very first level does not count as a level last entered.
    if (PlayerProxy::Instance().maxlevel() > 0) Global::currLevel = id;
    const auto dialog = SpawnScreen("UnPack/LeveLEnterInfo");
    if (!dialog || !challengeCfg) return;
    // The dialog is looked up by its interface, so the template may carry any dialog that
    // implements `LevelEntryDialog`.
    if (const auto entry = dialog->GetComponent<LevelEntryDialog>()) entry->Open(*challengeCfg, itemworker);
    if (const auto controller = engine::FindWithTag("GameController")) {
        dialog->GetTransform()->SetParent(controller->GetTransform()->Parent(), false);
    }
    if (const auto rect = dialog->GetComponent<engine::RectTransform>()) {
        // Anchors at opposite corners stretch the dialog over its new parent, so they are set
        // after the parent changes.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetLocalPosition({0, 0, 0});
    }
}

void ChallengeItem::OnPointerDown(const engine::PointerEvent&) {
    // The scale is assigned, not multiplied, so repeated presses do not add up and `OnPointerUp`
    // restores exactly 1.
    GetTransform()->SetLocalScale(engine::kOne * 1.05f);
    if (OnClicklight) OnClicklight->SetEnabled(true);
}

void ChallengeItem::OnPointerUp(const engine::PointerEvent&) {
    GetTransform()->SetLocalScale(engine::kOne);
    if (OnClicklight) OnClicklight->SetEnabled(false);
}

void MapPage::Describe(engine::Schema<MapPage>& schema) {
    schema.Inherit<ScrollableCell>().Field("Bg", &MapPage::Bg).Field("Road", &MapPage::Road);
}

// Loads the item template once for the page; `ConfigureCellData` instantiates from it, so it must
// not run earlier.
void MapPage::OnCreate() {
    OnInit();
    itemPrefab = ResLoaderMgr::Instance().Load(Global::isUseNewUI ? "UnPack/MapItem" : "UnPack/MapItemNew");
}

void MapPage::ConfigureCellData() {
    // The pointer form of `any_cast` yields null for empty or foreign data instead of throwing, so
    // the page then stays as it was.
    const auto* page = std::any_cast<ChallengePageData>(&dataObject);
    if (!page) return;
    Road->SetActive(page->ShowRoad);
    Bg->SetSprite(page->Bg);
    // Cells are added but never removed: after a page of 10 levels, one of 8 keeps all 10 and the
    // loop below hides the last two.
    while (items.size() < page->ItemsData.size()) {
        // The template also holds the campaign's cell, which stays off here.
        const auto cell = engine::Instantiate(itemPrefab, GetTransform());
        const auto item = cell->GetComponentInChildren<ChallengeItem>(true);
        item->GetObject()->SetActive(true);
        items.push_back(item);
    }
    for (std::size_t index = 0; index < items.size(); ++index) {
        // The item sits directly under the cell's root. Name, position and visibility belong to
        // that root, while the press effect scales the item alone.
        const auto cell = items[index]->GetTransform()->Parent()->GetObject();
        const bool used = index < page->ItemsData.size();
        if (!used) {
            cell->SetActive(false);
            continue;
        }
        const ChallengeItemData& item = page->ItemsData[index];
        items[index]->ConfigureCellData(item.Cfg, currencyAniCtrl);
        // Named by its level, so that a path reaches it.
        if (item.Cfg) cell->SetName(fmt::format("Level{}", item.Cfg->ID));
        cell->SetActive(true);
        cell->GetComponent<engine::RectTransform>()->SetAnchoredPosition(item.Pos);
        // Without a controller the worker is empty; the dialog then opens, but its play button has
        // no level to start, as `OnEnterLevel` tests for this.
        items[index]->itemworker = controller ? controller->itemworker : nullptr;
    }
}
