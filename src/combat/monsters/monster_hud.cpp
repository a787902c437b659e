/*
 * Carries news from a monster to the battle's display and reads the player's aim from it. Most
 * calls go from the monster through its mediator to the view and on to one of the view's managers,
 * while life, skill and death go straight to the bar that the monster holds. A link that is
 * checked and found missing ends the call quietly.
 */
#include "combat/monsters/monster_hud.h"

#include "combat/battle/practice_shoot_view.h"
#include "combat/hud/award_room_manager.h"
#include "combat/hud/blasting_prompt_ctrl.h"
#include "combat/hud/hp_manager.h"
#include "combat/hud/item_tips.h"
#include "combat/hud/lifebar_manager.h"
#include "combat/hud/ui_room_manager.h"
#include "combat/monsters/monster_rules.h"
#include "data/records/Items.pb.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/targets/target_object.h"

using engine::Ref;

namespace MonsterHud {
namespace {

Ref<BaseShootView> ViewOf(const TargetObject& monster) {
    return monster.mediator() ? monster.mediator()->baseView : nullptr;
}

// Null also when the view is of another kind, so head shots, item tips and awards appear only in a
// view of this type.
Ref<PracticeShootView> CombatViewOf(const TargetObject& monster) {
    return ViewOf(monster).As<PracticeShootView>();
}

}  // namespace

std::optional<engine::Vec3> PlayerAim(const TargetObject& monster) {
    const auto view = ViewOf(monster);
    // The aim is read only once the view, its shooter and the aim control are all present. Callers
    // must handle the empty result, as a drop does before it sets up its pick-up.
    if (!view || !view->shooter || !view->shooter->aimCtrl) return std::nullopt;
    return view->shooter->GetPlayerTargetPos();
}

void ShowLife(const TargetObject& monster, int life) {
    if (monster.hpManger) monster.hpManger->OnAttacked(life);
}

void ShowDamage(TargetObject& monster, const ShootResult& sr, const ShootData& data) {
    const auto view = ViewOf(monster);
    if (view && view->lifeBarManager) view->lifeBarManager->CreatFloatText(sr, data, &monster);
}

void ShowSkill(const TargetObject& monster, SkillController::SkillState state, kestrix::data::LifeBarState barState) {
    if (monster.hpManger) monster.hpManger->OnLaunchSkill(state, barState);
}

void ShowDeath(const TargetObject& monster) {
    if (monster.hpManger) monster.hpManger->OnDie();
    if (monster.blastTipCtrl) monster.blastTipCtrl->OnExplode();
}

void CountKill(const TargetObject& monster) {
    if (monster.mediator()) ++monster.mediator()->CurPlayer->kill;
    // The display is refreshed after the kill has been counted, so that it can show the new state.
    ShowEnemyCount(monster);
}

void CountHeadShot(const TargetObject& monster) {
    if (const auto view = CombatViewOf(monster)) view->OnHeadShot();
}

void ShowEnemyCount(const TargetObject& monster) {
    const auto view = ViewOf(monster);
    if (view && view->uiRoomMgr) view->uiRoomMgr->ShowCurEnemy();
}

void ShowItemTip(TargetObject& monster, const kestrix::data::ItemData& item) {
    const auto view = CombatViewOf(monster);
    const auto canvas = view ? view->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas) return;

    const auto show = [&](ItemTips::TipsType type, int amount) {
        ItemTips::ShowItemTips(type, amount, &monster, canvas);
    };
    // The cast drops any fraction for the fixed amounts; the percentage below works from the uncut
    // value.
    const int value = static_cast<int>(item.paramvalue());
    switch (item.paramtype()) {
        case kestrix::data::AddGold: return show(ItemTips::TipsType::Gold, value);
        case kestrix::data::AddHpValue: return show(ItemTips::TipsType::Heart, value);
        case kestrix::data::AddHpPercent:
            // The share is taken of the maximum, not of the present hit points. The mediator needs
            // no check here, because the canvas was reached through it.
            return show(ItemTips::TipsType::Heart, PercentOf(monster.mediator()->CurPlayer->MaxHp, item.paramvalue()));
        default: return;
    }
}

void OfferAward(const TargetObject& figure, const std::vector<int>& itemIds, int figureId) {
    const auto view = CombatViewOf(figure);
    if (view && view->awardManager) view->awardManager->OnReward(itemIds, figureId);
}

}  // namespace MonsterHud
