/*
 * Creates the life bar of a monster and the blast tip of a lock through MonsterParts, on the
 * view's life bar manager. Both give null if the view, its manager or the parts are absent, so
 * callers must expect that.
 */
#include "gameplay/battle/base_shoot_view.h"
#include "gameplay/targets/battle_target_host.h"
#include "gameplay/targets/monster_parts.h"

engine::Ref<HpManager> BattleTargetHost::CreateLifebar(TargetObject& monster) {
    const MonsterParts* parts = MonsterParts::Get();
    return view && view->lifeBarManager && parts ? parts->CreateLifebar(*view->lifeBarManager, monster) : nullptr;
}

engine::Ref<BlastingPromptCtrl> BattleTargetHost::CreateBlastTip(TargetObject& lock) {
    const MonsterParts* parts = MonsterParts::Get();
    return view && view->lifeBarManager && parts ? parts->CreateBlastTip(*view->lifeBarManager, lock) : nullptr;
}
