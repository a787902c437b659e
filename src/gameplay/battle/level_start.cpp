/*
 * Starts a combat stage or a practice level, behind one guard against repeated calls. Each way in
 * ends in `Start`, which sets up the player and begins loading the field; practice from the menus
 * first moves to an empty scene.
 */
#include "gameplay/battle/level_start.h"

#include <algorithm>

#include "data/data_service.h"
#include "data/loading/res_loader_mgr.h"
#include "data/profile/player_proxy.h"
#include "data/ui_manager.h"
#include "engine/scene/scenes.h"
#include "framework/prvent_multiple_call.h"
#include "framework/scene_name.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/battle/stage_rooms.h"
#include "gameplay/battle/static_object_manager.h"
#include "services/gms_ext.h"

namespace LevelStart {
namespace {

constexpr int kArm = 1;
constexpr int kBow = 100;
constexpr int kCrosshair = 100;
constexpr int kArrow = 100;
constexpr int kMusicChannel = 0;
constexpr float kMusicFadeSeconds = 1;

// Returns false without doing anything when another start holds the guard. If a step throws, the
// guard is released so that the player can try again.
bool Start(int id, Hand hand, GameType type) {
    if (PrventMultipleCall::entry()) return false;
    try {
        // Rooms are drawn first, so a failing draw leaves the player's data and the music
        // untouched.
        if (type == GameType::ActualCombat) StageRooms::Required().Draw(id);
        PlayerProxy::Instance().create(kArm, kBow, kCrosshair, kArrow, id, hand, GameMode::Play, type);
        QV::Sound::SoundManager::Instance().FadeOutSound(kMusicChannel, kMusicFadeSeconds);
        StaticObjectManager::LoadBattleField(id, type);
    } catch (...) {
        PrventMultipleCall::reset();
        throw;
    }
    return true;
}

}  // namespace

bool Combat(int stageId) {
    return Start(stageId, Hand::RightHand, GameType::ActualCombat);
}

bool TargetPractice(int levelId) {
    if (engine::Scenes::ActiveName() != SceneName::GameScene) {
        return Start(levelId, PlayerProxy::Instance().curHand(), GameType::TargetPractice);
    }
    // The menus stay in their scene: the level's ground is laid on an empty one that replaces them.
    if (PrventMultipleCall::entry()) return false;
    ResLoaderMgr::Instance().LoadSceneAsync(
        std::string(SceneName::PracticeLevelScene), ResCacheMode::Prefab, nullptr, [levelId](const std::string&) {
            // `Start` takes the guard itself and would refuse if this call still held it.
            PrventMultipleCall::reset();
            Start(levelId, PlayerProxy::Instance().curHand(), GameType::TargetPractice);
        });
    // Says only that the scene load was requested; the level starts later, in the callback.
    return true;
}

// With 50 stages, 12 passed gives 13, and 50 passed gives 50 again, so the last stage repeats.
int NextStageId() {
    const int lastStage = kestrix::DataService::Instance().stageDatas().size();
    const int passed = PlayerProxy::Instance().maxLevelPractice();
    return passed < lastStage ? passed + 1 : lastStage;
}

bool NextCombatStage() {
    const int stage = NextStageId();
    // A refused start returns here, before the gold count is cleared or the stage is logged.
    if (!Combat(stage)) return false;
    UIManager::TempGolds = 0;
    kestrix::GMSExt::LogCSLevelEnter(stage);
    kestrix::GMSExt::LogLevelStart(stage);
    return true;
}

}  // namespace LevelStart
