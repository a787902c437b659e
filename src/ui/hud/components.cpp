#include "ui/hud/components.h"

#include "engine/scene/object.h"
#include "framework/mediator_plug.h"
#include "ui/hud/alert_tips.h"
#include "ui/hud/award_info.h"
#include "ui/hud/combo_item.h"
#include "ui/hud/countdown_settlement.h"
#include "ui/hud/crown_settlement_panel.h"
#include "ui/hud/fight_floating_word_contrl.h"
#include "ui/hud/game_count_down.h"
#include "ui/hud/game_win_settle.h"
#include "ui/hud/level_key_info.h"
#include "ui/hud/loading_mediator.h"
#include "ui/hud/loading_slide.h"
#include "ui/hud/loading_ui.h"
#include "ui/hud/loading_view.h"
#include "ui/hud/magazine_clip_controller.h"
#include "ui/hud/obstacle_info.h"
#include "ui/hud/pause_ctrl.h"
#include "ui/hud/pause_manager.h"
#include "ui/hud/resurrection_panel.h"
#include "ui/hud/reward_info_contrl.h"
#include "ui/hud/score_info.h"
#include "ui/hud/target_item_ui.h"
#include "ui/hud/target_state_contrl_ui.h"
#include "ui/hud/text_item.h"
#include "ui/hud/touch_tips_manager.h"
#include "ui/hud/ui_shoot_result.h"
#include "ui/hud/ui_tips.h"
#include "ui/hud/ui_wind_indicator.h"
#include "ui/hud/weapon_sys_battle.h"

void RegisterHudComponents() {
    engine::RegisterComponents<AlertTips, UITips>();
    engine::RegisterComponents<TextItem, FightFloatingWordContrl, ComboItem, EnergonItem>();
    engine::RegisterComponents<LoadingView, LoadingSlide, LoadingUI>();
    engine::RegisterComponents<ScoreInfo, UIShootResult, PauseManager, PauseCtrl>();
    engine::RegisterComponents<GameWinSettle, CountdownSettlement, FigureAniEvent, CrownSettlementPanel,
                               CrownAccessInfo>();
    engine::RegisterComponents<AwardInfo, ObstacleInfo, LevelKeyInfo>();
    engine::RegisterComponents<MagazineClipController, GameCountDown, CountDownStart, ResurrectionPanel,
                               UIWind_Indicator>();
    engine::RegisterComponents<WeaponSystermEnter, WeaponSysBattle>();
    engine::RegisterComponents<RewardInfoContrl>();
    engine::RegisterComponents<TargetStateContrlUI, TargetItemUI, TouchTipsManager>();

    QV::Entity::MediatorPlug::Define<LoadingMediator>(QV::Entity::MediatorEnum::Loading);
}
