/*
 * Starts one chosen battle without the menus. A routine waits for the framework, writes the given
 * rows into the shared tables, sets up the player's game and then loads the field. The rows have
 * to be in the tables before the game is created, since later steps are handed ids, not the rows
 * themselves.
 */
#include "tools/editor_battle_level_proxy.h"

#include <memory>

#include "data/data_core.h"
#include "data/data_service.h"
#include "data/profile/player_proxy.h"
#include "data/records/Levels.pb.h"
#include "engine/scene/scene.h"
#include "framework/core.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/battle/static_object_manager.h"
#include "gameplay/shooting/arm_controller.h"

namespace kestrix {

namespace {

constexpr int kArm = 1;
constexpr int kEquipment = 100;
constexpr int kMusicChannel = 0;
constexpr float kMusicFadeSeconds = 1;

bool FrameworkReady() {
    // `DCore` is tested before it is used, as this is polled from the first frame on.
    return Core::phase == Core::Init_Phase::phase_finish && Core::DCore && Core::DCore->DataReady();
}

}  // namespace

void EditorBattleLevelProxy::Describe(engine::Schema<EditorBattleLevelProxy>&) {}

void EditorBattleLevelProxy::SetRows(const ProChallengeData& challenge, const ProFieldDataCfg& field) {
    challengeCfg = challenge;
    fieldCfg = field;
}

void EditorBattleLevelProxy::Start() {
    // The routine belongs to this component and has to live through the scene change it causes.
    GetObject()->SurviveLoads();
    StartRoutine(AutoBattleLevel());
}

engine::Routine EditorBattleLevelProxy::AutoBattleLevel() {
    while (!FrameworkReady()) co_await engine::NextStep();

    DataService& tables = DataService::Instance();
    // The tables get their own copies, so later changes to the members do not reach them.
    tables.challengeDataCfgs().Set(challengeCfg.ID, std::make_shared<ProChallengeData>(challengeCfg));
    tables.fieldDataCfgs().Set(fieldCfg.ID, std::make_shared<ProFieldDataCfg>(fieldCfg));
    const ProFieldShapeDataCfg& shape = tables.fieldShapeCfgs().At(fieldCfg.FieldShapeID);

    PlayerProxy& proxy = PlayerProxy::Instance();
    proxy.create(kArm, kEquipment, kEquipment, kEquipment, challengeCfg.FieldID, proxy.curHand(), GameMode::Play,
                 GameType::TargetPractice);
    QV::Sound::SoundManager::Instance().FadeOutSound(kMusicChannel, kMusicFadeSeconds);

    // The level comes from a separate table under the challenge's id; `SetRows` does not supply
    // it.
    const data::Level& level = tables.levels().At(challengeCfg.ID);
    // The battle lends its weapon: the player's saved weapons stay as they are.
    const int weaponId = StaticObjectManager::PracticeWeapon(level.fittedweapon());

    // `level` refers to a row in the table and its address is passed on, so that row must stay in
    // place until the load has finished.
    co_await StaticObjectManager::LoadFieldBeforeJumpSceneForEditor(
        static_cast<StaticObjectManager::LoadMethod>(shape.LoadMethod), shape.ResourceName,
        ArmController::GetWeaponSrc(weaponId), level.fittedweapon(), &level);
}

}  // namespace kestrix
