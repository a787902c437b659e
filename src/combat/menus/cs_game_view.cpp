/*
 * Opens the menu screens from their prefabs and gives each one a way back to this view. The level
 * map opens on a message as well as by a direct call. OnLevelEnter passes the request on to
 * LevelStart.
 */
#include "combat/menus/cs_game_view.h"

#include "data/loading/res_loader_mgr.h"
#include "data/profile/player_proxy.h"
#include "engine/scene/scene.h"
#include "framework/facade/events.h"
#include "framework/scene_tools/object_utils.h"
#include "gameplay/battle/level_start.h"

void CsGameView::OnCreate() {
    Messenger::AddListener(Events::kEnterMainMap, this, &CsGameView::ShowMainMap);
}

void CsGameView::ShowMainPanel() {
    Open("UnPack/Dungeon/PracticeMainPanelVertical");
}

void CsGameView::ShowMainMap() {
    Open("UnPack/MainMapPanel");
}

void CsGameView::Open(std::string_view path) {
    // A prefab that fails to spawn opens nothing.
    if (const auto screen = nudra::Utils::Spawn(path)) screen->GetComponent<MenuScreen>()->view = this;
}

void CsGameView::showWinOrlose(const PlayerShootParam& result) {
    // The load ends later, so the lambda keeps its own copy of the result; the caller's may be
    // gone by then.
    ResLoaderMgr::Instance().LoadAsync(this, "Unpack/Dungeon/BattleResultPanelVertical",
                                       [this, result](engine::Ref<engine::Object> prefab) {
                                           const auto panel = engine::Instantiate(prefab)->GetComponent<ResultScreen>();
                                           panel->csView = this;
                                           panel->showWinOrLose(result);
                                       });
}

void CsGameView::OnLevelEnter() {
    LevelStart::NextCombatStage();
}
