/*
 * Carries out the answers to a rating prompt. Each answer settles at which level the prompt comes
 * next, then ends in Close, which sends the player on to the waiting level, destroys the prompt
 * and logs the outcome.
 */
#include "target_practice/menus/practice_rating_prompt.h"

#include <array>

#include "data/data_service.h"
#include "data/records/table_rows.h"
#include "data/ui_manager.h"
#include "engine/animation/tween.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "framework/global.h"
#include "framework/scene_tools/object_utils.h"
#include "gameplay/battle/level_start.h"
#include "services/gms_ext.h"
#include "target_practice/menus/level_entry.h"
#include "ui/menus/multiple_languages_info.h"
#include "ui/menus/rating.h"

namespace {

constexpr float kEntryDialogDelay = 0.8f;

// Without isNewEvaluate the first entry is skipped, leaving 25, 50 and 100. The array is static
// because the returned span only points into it.
std::span<const int> PopUpLevels() {
    static constexpr std::array kLevels{7, 25, 50, 100};
    return std::span<const int>(kLevels).subspan(UIManager::isNewEvaluate ? 0 : 1);
}

}  // namespace

void PracticeRatingPrompt::worker(const ProChallengeData& record) {
    LevelEntry::worker(record);
}

const LanguageInfoNewVersion* PracticeRatingPrompt::languageInfo() {
    return MultipleLanguagesInfo::Find(MultipleLanguagesInfo::languageDic(), engine::Device::Language());
}

void PracticeRatingPrompt::GoToStore() {
    Rating::OpenStorePage();
    Global::SetAssessmentLevel(Rating::kNever);
    Close(true);
}

void PracticeRatingPrompt::PutOff() {
    // When LevelAfter gives nothing, the stored level stays as it was.
    if (const auto next = Rating::LevelAfter(PopUpLevels(), Global::assessmentLevel()))
        Global::SetAssessmentLevel(*next);
    Close(false);
}

void PracticeRatingPrompt::Decline() {
    Global::SetAssessmentLevel(Rating::kNever);
    Close(false);
}

void PracticeRatingPrompt::Close(bool wentToStore) {
    if (item) item->OnLevelEnter();
    if (level > 0) OpenEntryDialogSoon();
    // The delayed entry dialog captures the level's row and not this prompt, so the prompt can go
    // before the dialog opens.
    engine::Destroy(GetObject());
    kestrix::GMSExt::LogReview(Global::currLevel, wentToStore);
}

void PracticeRatingPrompt::OpenEntryDialogSoon() const {
    LevelEntry::OpenEntryDialogSoon(level);
}
