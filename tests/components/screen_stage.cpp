#include "components/screen_stage.h"

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/table_rows.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "target_practice/menus/game_view.h"
#include "target_practice/menus/level_entry.h"
#include "target_practice/menus/practice_rating_prompt.h"
#include "ui/menus/menu_spawn.h"
#include "ui/menus/practice_result_screen.h"

namespace {

constexpr int kSettleSteps = 60;

}  // namespace

void ScreenStage::Describe(engine::Schema<ScreenStage>& schema) {
    schema.Field("screen", &ScreenStage::screen).Field("keys", &ScreenStage::keys).Field("level", &ScreenStage::level);
}

void ScreenStage::Start() {
    GetObject()->SurviveLoads();
    engine::Scenes::Load("Splash");
}

void ScreenStage::Update() {
    if (opened || engine::Scenes::ActiveName() != "Game" || ++stepsInMenus < kSettleSteps) return;
    opened = true;
    if (keys >= 0) Player::instance().SetKeys(keys);
    // As a result panel does, it stands in for the content of the menus.
    const auto view = engine::FindComponent<GameView>();
    if (view && view->GetTransform()->ChildCount() > 0) view->GetTransform()->Child(0)->GetObject()->SetActive(false);
    const auto spawned = SpawnScreen(screen);
    // A screen that opens on a weapon opens on its first page, as from the main menu.
    if (const auto panel = spawned ? spawned->GetComponentInChildren<AdRewardScreen>() : nullptr) panel->OnShow(-1);
    const ProChallengeData* row = kestrix::DataService::Instance().challengeDataCfgs().Find(level);
    const auto dialog = spawned && row ? spawned->GetComponent<LevelEntryDialog>() : nullptr;
    if (dialog) dialog->Open(*row, LevelEntry::worker);
}
