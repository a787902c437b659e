#include "gameplay/battle/base_shoot_view.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/targets/battle_target_host.h"
#include "gameplay/targets/target_object.h"
#include "ui/hud/lifebar_manager.h"

namespace {

engine::Ref<LifebarManager> Lifebars(const ShootMediator& mediator) {
    return mediator.baseView ? mediator.baseView->lifeBarManager : nullptr;
}

}  // namespace

engine::Ref<HpManager> BattleTargetHost::CreateLifebar(TargetObject& monster) {
    const auto bars = Lifebars(mediator);
    return bars ? bars->CreatLifebar(&monster) : nullptr;
}

engine::Ref<BlastingPromptCtrl> BattleTargetHost::CreateBlastTip(TargetObject& lock) {
    const auto bars = Lifebars(mediator);
    return bars ? bars->CreatBlastTip(&lock) : nullptr;
}
