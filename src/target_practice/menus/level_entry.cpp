/*
 * Decides which screen stands between the menus and a target-practice level, and starts the level
 * at the end of that path. After a result panel a delayed call picks the rating prompt, a gift
 * panel or the entry dialog. Gift and prompt are handed the level id so that they can go on to it,
 * while the entry dialog receives `worker`, which starts the battle. The choice rests on the place
 * that GetRealID gives, the highest level, the weapons owned and a saved preference, so one level
 * id can lead to different screens.
 */
#include "target_practice/menus/level_entry.h"

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/records/table_rows.h"
#include "data/ui_manager.h"
#include "engine/animation/tween.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "framework/global.h"
#include "framework/timers.h"
#include "gameplay/battle/level_start.h"
#include "target_practice/menus/giving_weapons_panel.h"
#include "target_practice/menus/practice_rating_prompt.h"
#include "ui/menus/challenge_manager.h"
#include "ui/menus/menu_spawn.h"

namespace LevelEntry {

void worker(const ProChallengeData& record) {
    LevelStart::TargetPractice(record.ID);
}

engine::Ref<engine::Object> CreatEnterPanel(const ProChallengeData& record) {
    const auto dialog = SpawnScreen("UnPack/LeveLEnterInfo");
    if (!dialog) return nullptr;
    if (const auto entry = dialog->GetComponent<LevelEntryDialog>()) entry->Open(record, worker);
    return dialog;
}

void OpenEntryDialogSoon(int levelId) {
    const ProChallengeData* record = kestrix::DataService::Instance().challengeDataCfgs().Find(levelId);
    if (!record) return;
    // The lambda keeps a pointer to the row, not a copy, so the row has to stay in place until the
    // dialog opens.
    engine::Tween::Delay(0.8f, [record] { CreatEnterPanel(*record); });
}

namespace {

constexpr float kFollowUpDelay = 2.3f;

void OpenGift(int levelId, bool weapon, int weaponId, bool free) {
    const auto screen = SpawnScreen("UnPack/GiveGiftsPanel");
    if (!screen) return;
    const auto panel = screen->GetComponent<GivingWeaponsPanel>();
    panel->level = levelId;
    panel->isWeapon = weapon;
    if (weapon) {
        panel->OnGiveWeapon(weaponId, free);
    } else {
        panel->OnGiveCurrency();
    }
}

}  // namespace

void OnPhysicalVauleNone(int levelId, const engine::Entity& menus) {
    // Beyond the last practice level the last one is offered again.
    const int level = std::min(levelId, ChallengeManager::instance().LastPracticeLevel());
    // Cancel before `cor` is overwritten: afterwards the older call could no longer be reached
    // through it.
    UIManager::CancelCurrCoroutine();
    UIManager::cor = kestrix::Game::DelayedCall(
        &menus,
        [level] {
            const Player& player = Player::instance();
            const int place = ChallengeManager::instance().GetRealID(level);
            // Checked first, so a due rating prompt wins over the gifts below. With place 25 due
            // and weapon 16 missing, OnPromptEvaluation still opens the gift, but with `free`
            // false.
            if (Global::assessmentLevel() == place) {
                OnPromptEvaluation(level);
            } else if (place == 25 && !player.IsWeaponOwn(16)) {
                OpenGift(level, true, 16, true);
            } else if (place == 38 && !player.IsWeaponOwn(2)) {
                OpenGift(level, true, 2, true);
            } else {
                CreatEnterPanel(level);
            }
            UIManager::cor = {};
        },
        kFollowUpDelay);
}

void OnPromptEvaluation(int levelId) {
    const int place = ChallengeManager::instance().GetRealID(levelId);
    // UISettle sets the key when the currency is collected, so this gift is paid once; left
    // uncollected, it is offered again while the highest level is still 6.
    if (place == 7 && PlayerProxy::Instance().maxlevel() == 6 && !engine::Preferences::HasKey("AlreadyReceived")) {
        return OpenGift(levelId, false, 0, false);
    }
    if (place == 25 && !Player::instance().IsWeaponOwn(16)) return OpenGift(levelId, true, 16, false);
    if (const auto prompt = SpawnScreen("UnPack/EvaluationOfPromptNew")) {
        prompt->GetComponent<PracticeRatingPrompt>()->level = levelId;
    }
}

void CreatEnterPanel(int levelId) {
    auto& levels = kestrix::DataService::Instance().challengeDataCfgs();
    const ProChallengeData* row = levels.Find(levelId);
    if (!row) return;
    const bool passed = ChallengeManager::instance().GetRealID(levelId) <= PlayerProxy::Instance().maxlevel();
    // With a highest level of 6, a timed level at place 5 counts as passed and the row of `levelId
    // + 1` is opened. If there is no such row, the level's own row stays.
    if (passed && row->ConstraintType == Enum_ConstraintType::Time) {
        if (const ProChallengeData* next = levels.Find(levelId + 1)) row = next;
    }
    CreatEnterPanel(*row);
}

}  // namespace LevelEntry
