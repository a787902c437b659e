// The only source of the battle that knows the screen's widgets.
#include <algorithm>

#include "combat/battle/practice_shoot_view.h"
#include "combat/hud/award_room_manager.h"
#include "combat/hud/head_shot_ctrl.h"
#include "combat/hud/item_buff_tips.h"
#include "combat/hud/item_tips.h"
#include "combat/hud/lifebar_manager.h"
#include "combat/hud/pause_panel_manager.h"
#include "combat/hud/player_hp_bar_ctrl.h"
#include "combat/hud/relive_ad_controller.h"
#include "combat/hud/ui_room_manager.h"
#include "data/loading/res_loader_mgr.h"
#include "data/records/Items.pb.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "framework/scene_tools/object_utils.h"
#include "gameplay/battle/player_info.h"

// Two of these fields, lifeBarManager and uiRoomMgr, belong to the base class but are registered
// under this view's schema. The strings are the lookup names, so renaming a member does not change
// them.
void PracticeShootView::DescribeWidgets(engine::Schema<PracticeShootView>& schema) {
    schema.Field("lifeBarManager", &BaseShootView::lifeBarManager)
        .Field("uiRoomMgr", &BaseShootView::uiRoomMgr)
        .Field("awardManager", &PracticeShootView::awardManager)
        .Field("tips", &PracticeShootView::tips)
        .Field("playHp", &PracticeShootView::playHp)
        .Field("headShotCtrl", &PracticeShootView::headShotCtrl);
}

void PracticeShootView::ShowCurHp() {
    // OnPlayerBeAttack subtracts the full damage, so the count can go below zero: 10 points hit
    // for 25 leave -15, and the bar is given 0.
    if (playHp) playHp->SetPlayerHp(static_cast<float>(std::max(CurPlayer().curHp, 0)));
}

void PracticeShootView::OnHeadShot() {
    headShotCtrl->OnHeadShot(CurPlayer());
}

void PracticeShootView::ShowFirstRoom() {
    if (uiRoomMgr) uiRoomMgr->Init();
}

void PracticeShootView::ShowNextRoom() {
    if (uiRoomMgr) uiRoomMgr->OnRoomChanged();
}

void PracticeShootView::ShowItem(const kestrix::data::ItemData& item, bool withTip) {
    // The insert reports true only for a new id, so a repeated item adds no second buff but can
    // still show its tip. The caller must pass withTip only when tips is set, as
    // AddPlayerProperties does.
    if (itemsReceived.insert(item.id()).second) awardManager->ShowBuff(item);
    if (withTip) tips->ShowTips(item);
}

void PracticeShootView::ShowHeartTip(int amount) {
    if (!playHp) return;
    ItemTips::ShowItemTipsInUI(ItemTips::TipsType::Heart, amount, playHp->GetTransform()->LocalPosition(),
                               GetComponent<engine::Canvas>());
}

bool PracticeShootView::OpenRevivePanel() {
    const auto panel = nudra::Utils::CreateGameObjectWithName("UnPack/DungeonPorTrait/RelivePanel", GetTransform());
    // A missing prefab and a prefab without the controller both end in false, upon which
    // OnPlayerBeAttack lets the player die.
    const auto offer = panel ? panel->GetComponent<ReliveAdController>() : nullptr;
    if (offer) offer->Show(this);
    return static_cast<bool>(offer);
}

engine::Ref<PausePanelManager> PracticeShootView::CreatPausePanel() {
    const auto prefab = ResLoaderMgr::Instance().Load("UnPack/PausePanelCS");
    const auto panel = prefab ? engine::Instantiate(prefab)->GetComponent<PausePanelManager>() : nullptr;
    if (panel) panel->praShootView = this;
    return panel;
}

float PracticeShootView::ShowPausePanel() {
    // The panel is searched for once and then kept. Without one the length is 0, and Pause freezes
    // after its margin alone.
    if (!pausePanelMgr) pausePanelMgr = engine::FindComponent<PausePanelManager>();
    if (!pausePanelMgr) return 0;

    pausePanelMgr->praShootView = this;
    return pausePanelMgr->OnPause();
}

float PracticeShootView::HidePausePanel() {
    return pausePanelMgr ? pausePanelMgr->OnResume() : 0;
}
