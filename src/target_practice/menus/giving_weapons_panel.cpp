/*
 * Presents a gift of a weapon or of currency and sends the player on once it is taken.
 * OnGiveWeapon and OnGiveCurrency fill the panel, and the click bound in Start goes by isWeapon. A
 * weapon is recorded through Own and the panel is destroyed, while currency is handed to settle
 * and the panel object is kept. DoJob leads on to the level; for a weapon that is not free, the
 * rating prompt comes up instead and receives item and level.
 */
#include "target_practice/menus/giving_weapons_panel.h"

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/platform/device.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/sound/sound_manager.h"
#include "target_practice/menus/level_entry.h"
#include "target_practice/menus/ui_settle.h"
#include "ui/menus/menu_spawn.h"
#include "ui/menus/multiple_languages_info.h"

namespace {

constexpr std::string_view kClip = "GiveGiftsPanelAni";
constexpr int kGiftDollars = 1000, kGiftDiamonds = 20;

}  // namespace

void GivingWeaponsPanel::Describe(engine::Schema<GivingWeaponsPanel>& schema) {
    schema.Field("mText", &GivingWeaponsPanel::mText)
        .Field("btn", &GivingWeaponsPanel::btn)
        .Field("ani", &GivingWeaponsPanel::ani)
        .Field("rewardName", &GivingWeaponsPanel::rewardName)
        .Field("currlevel", &GivingWeaponsPanel::currlevel)
        .Field("img_box", &GivingWeaponsPanel::img_box)
        .Field("img_weapon", &GivingWeaponsPanel::img_weapon)
        .Field("go_panel", &GivingWeaponsPanel::go_panel)
        .Field("settle", &GivingWeaponsPanel::settle)
        .Field("gun", &GivingWeaponsPanel::gun)
        .Field("weapon_16", &GivingWeaponsPanel::weapon_16)
        .Field("weapon_2", &GivingWeaponsPanel::weapon_2)
        .Method("DoJob", &GivingWeaponsPanel::DoJob);
}

void GivingWeaponsPanel::OnCreate() {
    ani->Play(kClip);
    QV::Sound::SoundManager::Instance().Play(QV::Sound::SoundEnum::UI_TURN_OUT);
}

void GivingWeaponsPanel::Start() {
    // isWeapon is read at the click, so it may still be set after Start has run.
    btn->onClick.Add(this, [this] { isWeapon ? TakeWeapon() : TakeCurrency(); });
    const auto* texts =
        MultipleLanguagesInfo::Find(MultipleLanguagesInfo::languageDicNewVersion(), engine::Device::Language());
    if (texts) mText->SetText(std::string(texts->giveHints));
}

void GivingWeaponsPanel::OnGiveCurrency() {
    rewardName->SetText("GIFT");
    currlevel->SetActive(false);
    img_box->SetActive(true);
}

void GivingWeaponsPanel::OnGiveWeapon(int weaponId, bool free) {
    // Kept even when the table has no such weapon; the name's text then stays as it was, and Own
    // still uses this id.
    weaponID = weaponId;
    if (const auto* weapon = kestrix::DataService::Instance().weapons().Find(weaponId)) {
        rewardName->SetText(weapon->name());
    }
    currlevel->SetActive(true);
    isPureFree = free;
    gun->SetSprite(weaponId == 2 ? weapon_2 : weapon_16);
    // Has to follow SetSprite, since the size is taken from the sprite that the image holds at
    // that moment.
    gun->SetNativeSize();
    img_weapon->SetActive(true);
}

void GivingWeaponsPanel::TakeCurrency() {
    go_panel->SetActive(false);
    settle->GetObject()->SetActive(true);
    // The gift is 1000 dollars with 20 diamonds, or 1000 dollars with 0 diamonds when
    // isOpenBackPack is set.
    settle->OnSettleRewardCurrency(kGiftDollars, UIManager::isOpenBackPack ? 0 : kGiftDiamonds);
    // settle gets its way back to this panel before its entry clip starts. The object is therefore
    // not destroyed here, as it is in TakeWeapon; only go_panel is hidden.
    settle->givingWeapon = this;
    settle->PalyEnterAni();
}

void GivingWeaponsPanel::TakeWeapon() {
    // Comes before either way on, so that the weapon is owned and in use by the time DoJob enters
    // a level.
    Own();
    if (isPureFree) {
        DoJob();
    } else if (const auto prompt = SpawnScreen("UnPack/EvaluationOfPromptNew")) {
        const auto rating = prompt->GetComponent<PracticeRatingPrompt>();
        rating->item = item;
        rating->level = level;
    }
    engine::Destroy(GetObject());
}

void GivingWeaponsPanel::DoJob() {
    if (item) item->OnLevelEnter();
    // A level of 0 or below opens no entry dialog, and without an item the first step is skipped;
    // the two do not depend on each other.
    if (level > 0) LevelEntry::OpenEntryDialogSoon(level);
}

void GivingWeaponsPanel::Own() const {
    // The gift is a practice weapon, so only its type's weapon in use changes, never the combat gun.
    Player& player = Player::instance();
    player.SetWeaponOwn(weaponID);
    player.SetWeaponInUse(weaponID);
}

// Takes the weapon and goes straight on to DoJob, without the rating prompt and whatever
// isPureFree says.
void GivingWeaponsPanel::OnClickOnIOS() {
    Own();
    engine::Destroy(GetObject());
    DoJob();
}

void GivingWeaponsPanel::worker(const ProChallengeData& record) {
    LevelEntry::worker(record);
}
