/*
 * Builds a battle's targets from table rows, then links, shades and shuffles them. load takes one
 * of two routes, a practice level or a room, and both end in postProcessIfLoadFinished and
 * sortRandomTargets, which need the complete lists. On both routes smartLoadTree follows
 * replacement rows, while LoadTree builds one target, files it under its round and recurses
 * through LoadChildren. Ownership sits in owned; targets, roundTargets and roundRandomTargets hold
 * references that ClearAll drops when the room changes. ancestry holds the rows being expanded, so
 * that a row cannot nest inside itself.
 */
#include <algorithm>

#include "data/common_defines.h"
#include "data/data_service.h"
#include "data/profile/battle_enums.h"
#include "data/records/Levels.pb.h"
#include "data/records/Monsters.pb.h"
#include "data/records/record_map.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "framework/core.h"
#include "framework/detect_hardware.h"
#include "framework/scene_tools/object_utils.h"
#include "framework/util/random_generator.h"
#include "gameplay/battle/base_field.h"
#include "gameplay/targets/monster_parts.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "gameplay/targets/target_renderer_gather.h"
#include "gameplay/targets/target_rules.h"

using engine::Ref;
using kestrix::DataService;
using QV::Data::CommonDefines::IsEmptyString;

namespace {

constexpr int kGroupDraws = 5;
constexpr int kFirstSign = 30;
constexpr int kSignSpacing = 20;
/// Where a chained target waits for its turn, out of sight.
constexpr engine::Vec3 kParkingPlace{0, -50, -50};

const ProTargetDataCfg* FindRow(int id) {
    return DataService::Instance().targetDataCfgs().Find(id);
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Walks back from last through prevTarObj. With A before B before C, A is in the chain up to C,
// but C is not in the chain up to A. The walk ends because ParkSuccessor refuses links that would
// close a loop.
bool IsInChainUpTo(const TargetManager::Target& target, TargetManager::Target last) {
    while (last && last != target) last = last->prevTarObj;
    return static_cast<bool>(last);
}

}  // namespace

void TargetManager::load(int roundFactGroupID, std::string_view markable, const IBaseField* field_env, int gameType) {
    // Light and shadow values from an earlier battle must not survive. Without a field the values
    // stay empty, and PostProcessTargetReborn then leaves the materials alone. ChangeRoomLoad does
    // not come through here, so later rooms reuse what is stored now.
    mFieldEnv.reset();
    if (field_env) mFieldEnv = {field_env->sunDirection(), field_env->sunColor(), field_env->shadowColor()};

    if (gameType == static_cast<int>(GameType::TargetPractice)) {
        LoadLevel(roundFactGroupID, markable);
        // Max_Target_Z has its final value only after LoadLevel has placed the signs and the
        // targets, hence the call comes second.
        host->OnLevelBuilt(Max_Target_Z);
    } else {
        LoadRoom({});
        host->OnFirstRoomBuilt();
    }
    CachedManager::clearAll();
}

void TargetManager::ChangeRoomLoad(std::string_view markable) {
    ClearAll();
    LoadRoom(markable);
}

void TargetManager::ClearAll() {
    // clearedCount carries on from the previous call, since owned keeps its entries after their
    // objects are destroyed. If 12 targets were cleared before and the next room added 8, this
    // pass handles indices 12 to 19.
    for (; clearedCount < owned.size(); ++clearedCount) {
        TargetObject& target = *owned[clearedCount];
        target.ClearAll();
        target.Show(false);
        engine::Destroy(target.m_objShape);
    }
    targets.clear();
    roundTargets.clear();
    roundRandomTargets.clear();

    if (roomBuild) roomBuild->SetActive(false);
    engine::Destroy(roomBuild);
    // The fence belonged to the room just destroyed; BuildScenery looks for a new one only while
    // this is null.
    fenceObstacleContrl = nullptr;
}

void TargetManager::ClearCurRoomMonster() {
    // The loop runs over a copy, so it stays valid even if the list changes while targets are
    // being hidden. Hidden monsters are not marked dead and remain in the lists.
    for (const Target& target : Targets(targets)) {
        if (target->targetCtrl && target->mDeadEvent != kestrix::data::DeadEventType::Immortal) target->Show(false);
    }
}

void TargetManager::LoadRoom(std::string_view markable) {
    const auto loadAll = [&](const std::vector<int>& ids, int wave) {
        for (const int id : ids) {
            if (const ProTargetDataCfg* row = FindRow(id)) smartLoadTree(nullptr, *row, nullptr, wave, markable);
        }
    };
    const RoomPlan plan = host->PlanRoom();
    for (const auto& [wave, monsters] : plan.waves) loadAll(monsters, wave);
    // Standing monsters are filed under round 0, which the room queries include because they start
    // counting there.
    loadAll(plan.standing, 0);
    // Must precede the collider loop, so that targets placed with the room's scenery get their
    // colliders too.
    CreateRoomBuild(plan.build);
    // Only the draw of a rifle switches a round's colliders on; a machine gun must be able to hit a prop too.
    for (const Target& target : targets) {
        if (!target->IsMonsterOrBullet()) target->ActivateCollider(true);
    }

    postProcessIfLoadFinished(markable);
    sortRandomTargets();
}

void TargetManager::CreateRoomBuild(const std::vector<RoomPlan::Placement>& build) {
    if (build.empty()) return;
    // Has to exist before the loop, because BuildTarget and BuildScenery both hang their objects
    // on its transform. An empty plan leaves roomBuild unset.
    roomBuild = engine::Object::Create("RoomBuildList");
    for (const RoomPlan::Placement& placement : build) {
        const Ref<engine::Object> built = placement.targetId > 0 ? BuildTarget(placement) : BuildScenery(placement);
        if (!built) continue;
        // The plan's placement is applied last and in the parent's space, so it replaces the
        // position that the target's own row gave.
        built->GetTransform()->SetLocalPosition(placement.position);
        built->GetTransform()->SetLocalEuler(placement.rotation);
        built->GetTransform()->SetLocalScale(placement.scale);
    }
}

Ref<engine::Object> TargetManager::BuildTarget(const RoomPlan::Placement& placement) {
    const ProTargetDataCfg* row = FindRow(placement.targetId);
    // Uses LoadTree rather than smartLoadTree, so the row's children are built but its replacement
    // row is not followed. The target is activated at once, in the current round.
    const Target target = row ? LoadTree(nullptr, *row, roomBuild->GetTransform(), host->CurrentRound(), {}) : nullptr;
    if (!target) return nullptr;
    target->Activate();
    return target->m_objShape;
}

Ref<engine::Object> TargetManager::BuildScenery(const RoomPlan::Placement& placement) {
    const Ref<engine::Object> scenery = nudra::Utils::CreateGameObjectWithName(
        "Prefabs/Targets/" + placement.prefabName, roomBuild->GetTransform(), placement.position);
    const MonsterParts* parts = MonsterParts::Get();
    // The first scenery that yields a fence wins; later pieces are not asked.
    if (scenery && !fenceObstacleContrl && parts) fenceObstacleContrl = parts->Fence(*scenery);
    return scenery;
}

void TargetManager::LoadLevel(int levelId, std::string_view markable) {
    LoadMarkTargets(markable);

    // A level's targets are the group of its own id.
    RandomGenerator draws;
    draws.Init(kGroupDraws);
    const kestrix::data::Level* level = DataService::Instance().levels().Find(levelId);
    // The level id contains no comma, so there is a single group to pick from, and draw 0 is the
    // one used.
    for (const ProTargetGroupCfg* member : GetTargetIDs(std::to_string(levelId), draws, 0)) {
        const ProTargetDataCfg* row = FindRow(member->TargetID);
        if (!row || host->LeavesOut(row->ID)) continue;
        // A target that the level does not list, or a level without a record, falls back to round
        // 0.
        const int round = level ? kestrix::data::ValueOr(level->roundtargetids(), row->ID, 0) : 0;
        smartLoadTree(nullptr, *row, nullptr, round, markable);
    }

    postProcessIfLoadFinished(markable);
    sortRandomTargets();
}

std::vector<const ProTargetGroupCfg*> TargetManager::GetTargetIDs(std::string_view strGroupId,
                                                                  const RandomGenerator& random_gen, int index) {
    if (strGroupId.empty()) return {};
    const std::vector<std::string> groups = engine::Split(strGroupId, ',');
    // One of the comma-separated groups is drawn: "7,9" gives a choice between positions 0 and 1,
    // so the upper bound must be exclusive. A piece that is not a number leaves group empty, which
    // equals no GroupID, and the result is an empty list.
    const std::optional<int> group =
        engine::ParseInt(groups[random_gen.GetRange(index, 0, static_cast<int>(groups.size()))]);

    std::vector<const ProTargetGroupCfg*> members;
    for (const auto& member : DataService::Instance().targetGroupCfgs()) {
        if (member->GroupID == group) members.push_back(member.get());
    }
    return members;
}

void TargetManager::LoadMarkTargets(std::string_view markable) {
    const int farthest = TargetRules::FarthestMark(markable);
    // A farthest mark of 70 gives distances 30, 50 and 70, and so the rows 30, -30, 50, -50, 70
    // and -70. Ids without a row are skipped.
    for (int distance = kFirstSign; distance <= farthest; distance += kSignSpacing) {
        for (const int id : {distance, -distance}) {
            if (const ProTargetDataCfg* row = FindRow(id)) LoadTree(nullptr, *row, nullptr, kSignRound, markable);
        }
    }
}

void TargetManager::smartLoadTree(Target father, const ProTargetDataCfg& targetCfg, Ref<engine::Transform> parent,
                                  int round, std::string_view markable) {
    std::vector<int> chain;
    // Builds a row and then the rows that replace it, with the same father, parent and round. If A
    // names B and B names A, the chain holds A and B and stops when A comes up again. ancestry
    // cannot catch this, as it covers nesting and not succession.
    for (const ProTargetDataCfg* row = &targetCfg; row && !Contains(chain, row->ID); row = FindRow(row->ReID)) {
        chain.push_back(row->ID);
        const Target target = LoadTree(father, *row, parent, round, markable);
        if (!target || !target->hasNextObjCreateImmediately()) break;
    }
}

TargetManager::Target TargetManager::LoadTree(Target father, const ProTargetDataCfg& Root,
                                              Ref<engine::Transform> parentTrans, int round,
                                              std::string_view markable) {
    // A row that is its own descendant would never end.
    if (Contains(ancestry, Root.ID)) return nullptr;
    auto built =
        TargetObject::GetTarget(father, round, Root, parentTrans ? parentTrans : host->Root(), markable, *this);
    if (!built) return nullptr;
    // From here owned keeps the target alive, and the other lists refer to the same object.
    const Target target = owned.emplace_back(std::move(built)).get();

    targets.push_back(target);
    roundTargets[round].push_back(target);
    if (target->HasAttribute(TargetAttribs::ShowRandomOne)) roundRandomTargets[round].push_back(target);

    const float depth = Root.PosZ + (parentTrans ? parentTrans->Position().z : 0);
    Max_Target_Z = std::max(Max_Target_Z, depth);
    // A Min_Target_Z of 0 means that no real target has been measured yet. Depths of 40 and then
    // 25 give 40 and then 25. A row at 5 under a parent at 20 counts as 25.
    if (target->isRealTarget && (depth < Min_Target_Z || Min_Target_Z == 0)) Min_Target_Z = depth;

    // Comes after the target is filed, so a father stands before its children in the lists.
    LoadChildren(target, round, markable);
    return target;
}

void TargetManager::LoadChildren(Target father, int round, std::string_view markable) {
    const ProTargetDataCfg& fatherRow = *father->m_targetData;
    if (IsEmptyString(fatherRow.Child)) return;
    const std::vector<std::string> children = engine::Split(fatherRow.Child, '#');
    std::vector<std::string> nodes;
    if (!IsEmptyString(fatherRow.cNode)) nodes = engine::Split(fatherRow.cNode, '#');

    // Pushed after the early return and popped after the loop, so pushes and pops stay paired.
    // While A's children are built, a descendant that names A again is refused by LoadTree.
    ancestry.push_back(fatherRow.ID);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::optional<int> id = engine::ParseInt(children[i]);
        if (!id) continue;
        if (const ProTargetDataCfg* row = FindRow(*id)) {
            // Nodes pair with children by position: children "101#102" with the single node "arm"
            // put 101 on that node and 102 on the host's root. An unreadable id is passed over
            // without shifting the later pairs.
            smartLoadTree(father, *row, i < nodes.size() ? father->FindNode(nodes[i]) : host->Root(), round, markable);
        } else {
            engine::Log::Error("Unknow Target ID: {}", *id);
        }
    }
    ancestry.pop_back();
}

void TargetManager::postProcessIfLoadFinished(std::string_view markable) {
    // Runs over the finished list, since a successor may have been built after the target that it
    // replaces.
    for (const Target& target : targets) {
        PostProcessTargetReborn(*target, markable);
        if (target->hasNextObjCreateImmediately()) ParkSuccessor(target);
    }
}

void TargetManager::ParkSuccessor(Target target) {
    // Takes the first match that has no predecessor. With two targets of row A and two of row B,
    // the first A gets the first B and the second A the second B. The chain test keeps a successor
    // from being one of the target's own predecessors.
    const auto next = std::ranges::find_if(targets, [&](const Target& other) {
        return other->m_targetData->ID == target->m_targetData->ReID && !other->prevTarObj &&
               !IsInChainUpTo(other, target);
    });
    if (next == targets.end()) return;
    target->nextTarObj = *next;
    (*next)->prevTarObj = target;
    (*next)->SetPos(kParkingPlace.x, kParkingPlace.y, kParkingPlace.z, true);
}

void TargetManager::PostProcessTargetReborn(const TargetObject& specTo, std::string_view markable) const {
    const Ref<TargetRendererGather> renderers = specTo.customerRenderer();
    if (!mFieldEnv || !renderers || !Core::hardware) return;

    // A distance sign passes its own height for the shadow, other targets pass 0.
    renderers->ApplyShadow(Core::hardware->s_feature(), *mFieldEnv, specTo.isDistanceMark ? specTo.getWorldPos().y : 0);
    renderers->ApplySpecular(Core::hardware->m_feature(), *mFieldEnv);
    if (specTo.isDistanceMark && !specTo.theSpecDistance(markable)) renderers->TurnGray();
}

void TargetManager::sortRandomTargets() {
    mCurRandomIdx = 0;
    for (auto& [round, shuffled] : roundRandomTargets) {
        // Draws without replacement: the round's list is moved to left and refilled in random
        // order, so each target turns up exactly once. Range must exclude its upper bound, or
        // drawn could point past the end.
        for (Targets left = std::exchange(shuffled, {}); !left.empty();) {
            const auto drawn = left.begin() + engine::Random::Range(0, static_cast<int>(left.size()));
            shuffled.push_back(*drawn);
            left.erase(drawn);
        }
    }
}

Ref<engine::Object> TargetManager::DistanceShadow() {
    return engine::LoadTemplate("Unpack/DistanceShadow");
}
