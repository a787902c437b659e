#include "gameplay/battle/base_shoot_view.h"
#include "gameplay/targets/battle_target_host.h"
#include "gameplay/targets/target_object.h"
#include "ui/hud/lifebar_manager.h"

engine::Ref<HpManager> BattleTargetHost::CreateLifebar(TargetObject& monster) {
    return view && view->lifeBarManager ? view->lifeBarManager->CreatLifebar(&monster) : nullptr;
}

engine::Ref<BlastingPromptCtrl> BattleTargetHost::CreateBlastTip(TargetObject& lock) {
    return view && view->lifeBarManager ? view->lifeBarManager->CreatBlastTip(&lock) : nullptr;
}
