/*
 * Passes the questions and events of the targets on to the battle, the player's data and the
 * stage's rooms. The mediator is held weakly and locked for each call, so this object does not
 * keep the battle alive. The player's data is shared and stays readable afterwards, while the view
 * is checked before its target root is read. Whether the battle is timed is copied at
 * construction.
 */
#include "gameplay/targets/battle_target_host.h"

#include <algorithm>

#include "data/config_proxies.h"
#include "data/data_core.h"
#include "data/profile/player.h"
#include "data/records/Stages.pb.h"
#include "data/ui_manager.h"
#include "engine/scene/scene.h"
#include "framework/core.h"
#include "gameplay/battle/base_shoot_view.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/battle/stage_rooms.h"
#include "gameplay/shooting/magic_num.h"
#include "gameplay/shooting/miss_collider.h"
#include "gameplay/targets/target_extensions.h"

// The mediator must already be owned by a shared_ptr. Otherwise weak_from_this gives an empty
// pointer, and OnTargetLeft would do nothing.
BattleTargetHost::BattleTargetHost(ShootMediator& mediator)
    : battle(mediator.weak_from_this()),
      view(mediator.baseView),
      player(mediator.CurPlayer),
      timed(mediator.challenge->ConstraintType == Enum_ConstraintType::Time) {}

engine::Ref<engine::Transform> BattleTargetHost::Root() const {
    return view ? view->transTarget : nullptr;
}

int BattleTargetHost::CurrentRound() const {
    return player->curRound;
}

void BattleTargetHost::OnTargetLeft() {
    // After the battle is gone the lock fails and the news is dropped.
    if (const auto mediator = battle.lock()) mediator->OnTargetAutoDestory();
}

RoomPlan BattleTargetHost::PlanRoom() {
    return StageRooms::Required().PlanRoom();
}

void BattleTargetHost::OnFirstRoomBuilt() {
    StageRooms::Required().MatchPathForEnemy();
}

int BattleTargetHost::MonsterHp(kestrix::data::MonsterType type, int id) const {
    return StageRooms::Required().MonsterHp(type, id);
}

void BattleTargetHost::OnLevelBuilt(float farthestZ) {
    // ctorOne may give nothing, and the level then goes without this backstop.
    if (const auto backstop = MissCollider::ctorOne())
        backstop->SetEnvs(farthestZ, MagicNum::MISS_TARGET_OFSSET, Root());
}

const QV::Data::TargetScoreProxy* BattleTargetHost::RingScores() const {
    // Null while there is no Core::DCore, so the caller has to check.
    return Core::DCore ? Core::DCore->getConfigProxy<QV::Data::TargetScoreProxy>() : nullptr;
}

bool BattleTargetHost::LeavesOut(int targetId) const {
    // With the backpack closed, the listed targets are left out. With it open, the list is
    // ignored, and what is left out is the key target of a level whose key the player already
    // holds.
    if (!UIManager::isOpenBackPack) return std::ranges::count(UIManager::targetID, targetId) > 0;
    const int level = player->choosenFieldID;
    const Player& profile = Player::instance();
    // The key's number is read only after IsGetKey has confirmed that there is one.
    return CheckLevelKey() && profile.IsGetKey(level) && profile.GetLevelKey(level) == targetId;
}

bool BattleTargetHost::CheckLevelKey() const {
    // Levels such as 21, 24 and 27 qualify; 20 and 25 do not.
    const int lastDigit = player->choosenFieldID % 10;
    return lastDigit == 1 || lastDigit == 4 || lastDigit == 7;
}

void BattleTargetHost::OnKeyDropped(int targetId, engine::Vec3 point) {
    // A view that is no KeyDropListener gets no notice of the key.
    if (const auto listener = view.As<KeyDropListener>()) listener->OnDropKey(targetId, point);
}
