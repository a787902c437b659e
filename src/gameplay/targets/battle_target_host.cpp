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
#include "gameplay/battle/battle_room_manager.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/shooting/miss_collider.h"
#include "gameplay/targets/target_extensions.h"

namespace {

/// How far behind the last target a shot that missed is caught.
constexpr float kMissColliderGap = 130;

bool LevelHasKey(int levelId) {
    const int lastDigit = levelId % 10;
    return lastDigit == 1 || lastDigit == 4 || lastDigit == 7;
}

std::vector<RoomPlan::Placement> Placements(const kestrix::data::RoomBuildData& build) {
    std::vector<RoomPlan::Placement> placements;
    for (int i = 0; i < build.monsterids_size(); ++i) {
        const auto vector = [i](const auto& texts, engine::Vec3 fallback) {
            return i < texts.size() ? BattleRoomManager::GetVecterFromStr(texts[i]) : fallback;
        };
        placements.push_back({build.monsterids(i), i < build.prefabnames_size() ? build.prefabnames(i) : "",
                              vector(build.prefabpos(), engine::kZero), vector(build.prefabrotations(), engine::kZero),
                              vector(build.prefabscales(), engine::kOne)});
    }
    return placements;
}

}  // namespace

engine::Ref<engine::Transform> BattleTargetHost::Root() const {
    return mediator.baseView ? mediator.baseView->transTarget : nullptr;
}

int BattleTargetHost::CurrentRound() const {
    return mediator.CurPlayer->curRound;
}

bool BattleTargetHost::IsTimed() const {
    return mediator.challenge && mediator.challenge->ConstraintType == Enum_ConstraintType::Time;
}

void BattleTargetHost::OnTargetLeft() {
    mediator.OnTargetAutoDestory();
}

RoomPlan BattleTargetHost::PlanRoom() {
    BattleRoomManager& rooms = BattleRoomManager::Instance();
    const BattleRoomInfo* room = rooms.GetCurRoomData();
    if (!room || !room->roomData) return {};

    RoomPlan plan;
    plan.waves.assign(room->GetAllWaveEnemys().begin(), room->GetAllWaveEnemys().end());
    std::ranges::copy_if(room->roomData->forevertargets(), std::back_inserter(plan.standing),
                         [](int id) { return id >= 1; });
    if (rooms.InAwardRoom()) return plan;

    std::ranges::copy(rooms.GetAllAwardBoxes(), std::back_inserter(plan.standing));
    if (const auto* build = rooms.GetRoomBuild(room->roomData->id())) plan.build = Placements(*build);
    return plan;
}

void BattleTargetHost::OnFirstRoomBuilt() {
    BattleRoomManager::Instance().MatchPathForEnemy();
}

int BattleTargetHost::MonsterHp(kestrix::data::MonsterType type, int id) const {
    return BattleRoomManager::Instance().GetMonsterHp(type, id);
}

void BattleTargetHost::OnLevelBuilt(float farthestZ) {
    if (const auto backstop = MissCollider::ctorOne()) backstop->SetEnvs(farthestZ, kMissColliderGap, Root());
}

const QV::Data::TargetScoreProxy* BattleTargetHost::RingScores() const {
    return Core::DCore ? Core::DCore->getConfigProxy<QV::Data::TargetScoreProxy>() : nullptr;
}

bool BattleTargetHost::LeavesOut(int targetId) const {
    if (!UIManager::isOpenBackPack) return std::ranges::count(UIManager::targetID, targetId) > 0;
    const int level = mediator.CurPlayer->choosenFieldID;
    const Player& player = Player::instance();
    return LevelHasKey(level) && player.IsGetKey(level) && player.GetLevelKey(level) == targetId;
}

void BattleTargetHost::OnKeyDropped(int targetId, engine::Vec3 point) {
    if (const auto view = mediator.baseView.As<KeyDropListener>()) view->OnDropKey(targetId, point);
}
