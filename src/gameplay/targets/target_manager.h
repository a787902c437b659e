#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/loading/cached_manager.h"
#include "engine/core/ref.h"
#include "gameplay/targets/field_light.h"
#include "gameplay/targets/target_host.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine
class AutoRotation;
class FenceObstacleContrl;
class IBaseField;
struct ProTargetDataCfg;
struct ProTargetGroupCfg;
class RandomGenerator;
class ShootMediator;

/// Builds and owns the targets of one battle, filed by round; in combat a round is a wave. Targets tell the battle
/// nothing: it asks here. An unknown round counts as an empty one.
class TargetManager final : public engine::Entity, public CachedManager {
public:
    using Target = engine::Ref<TargetObject>;
    using Targets = std::vector<Target>;

    /// Distance signs are filed here, where no activation reaches them.
    static constexpr int kSignRound = -1;

    /// With a mediator, makes the manager of its battle in place of the last. Gives the current one, null before any.
    static TargetManager* Instance(ShootMediator* mediator = nullptr);
    /// Makes the manager for any host.
    static TargetManager* Create(std::unique_ptr<TargetHost> host, std::weak_ptr<ShootMediator> battle = {});

    TargetManager(std::unique_ptr<TargetHost> host, std::weak_ptr<ShootMediator> battle);
    ~TargetManager() override;

    std::string Path() const override { return "TargetManager"; }
    TargetHost& Host() const { return *host; }
    /// Null outside a battle, and once its battle has been left.
    ShootMediator* mediator() const { return battle.lock().get(); }

    // Building: target_manager_loading.cpp.

    /// Game type 0 builds a practice level, 1 the current room. `field_env` may be null.
    void load(int roundFactGroupID, std::string_view markable, const IBaseField* field_env, int gameType);
    void ChangeRoomLoad(std::string_view markable = {});
    /// Forgets every target and destroys its object, and the room's build too.
    void ClearAll();
    /// Hides every target that has a controller, but for the immortal ones.
    void ClearCurRoomMonster();

    /// Builds one target with its children, under `parentTrans` or else the host's root. Empty if it has no template.
    Target LoadTree(Target father, const ProTargetDataCfg& Root, engine::Ref<engine::Transform> parentTrans, int round,
                    std::string_view markable);
    /// Builds a row and those chained behind it.
    void smartLoadTree(Target father, const ProTargetDataCfg& targetCfg, engine::Ref<engine::Transform> parent,
                       int round, std::string_view markable);
    /// The rows of one of the groups "1,2,3", picked by the generator's value number `index`.
    static std::vector<const ProTargetGroupCfg*> GetTargetIDs(std::string_view strGroupId,
                                                              const RandomGenerator& random_gen, int index);
    /// Gives a target the field's light and shadow.
    void PostProcessTargetReborn(const TargetObject& specTo, std::string_view markable) const;
    static engine::Ref<engine::Object> DistanceShadow();

    // Rounds: target_manager.cpp.

    /// Activates the round's targets, and lets all but one of its random ones wait.
    void showRoundTarget(int round);
    /// Moves the living targets of earlier waves into this one.
    void ResetRoundTargets(int round);
    /// True when no scoring target of the round lives or is still to be replaced.
    bool checkRoundTarget(int round) const;
    /// True when no fighting monster and no monster's bullet of the wave lives.
    bool CheckAllMonsterAndBullets(int round) const;
    /// Takes it off every list. Its object goes with the room.
    void RemoveTree(Target to);

    /// Only switches on.
    void roundCollision(int round, bool enable);
    /// For the targets that let projectiles pass.
    void roundInteractiveCollision(int round, bool enable);

    // These reach the round's living targets.
    void PauseRoundAnim(int round);
    void StopRoundAnim(int round);
    void ChangeRoundAnimSpeed(int round, float ratio);
    void SetDestroyDelay(int round);
    /// 0 pauses and 1 resumes.
    void OnPauseOrStart(int round, float pauseFactor);

    void AddDropItem(engine::Ref<AutoRotation> ar);
    void RemoveDropItem(engine::Ref<AutoRotation> item);
    /// Every item that still lies in the room flies to the player.
    void PickUpItem();

    // Questions: target_manager_queries.cpp. Each list is a copy, safe to walk while targets come and go.

    Targets GetRoundTargets(int round) const { return Round(round); }
    Target FindObject(int round, int id) const;
    Target foundTarget(int round, engine::Ref<engine::Collider> collider) const;
    /// Those that score and live.
    Targets foundRealTarget(int round) const;
    Targets FoundObstacleTarget(int round) const;
    Targets FoundPromptTarget(int round) const;
    /// The fighting monsters of waves 0 to `maxRound`, dead or alive.
    Targets FoundCurRoomEnemys(int maxRound) const;
    Targets FoundCurRoomBoss(int maxRound) const;
    /// The living among them.
    Targets GetRemainEnemyList(int round) const;
    int GetRemainEnemys(int round) const;
    int GetRemainBoss(int round) const;
    /// Whether some target of the round lets projectiles pass.
    bool isInteractive(int round) const;

    /// How deep the projectile camera goes.
    float Max_Tractor_Z() const { return Max_Target_Z + 20; }

    /// The first fence of the room's build.
    engine::Ref<FenceObstacleContrl> fenceObstacleContrl;
    /// The depths of the farthest target and of the nearest real one so far in the battle; 0 before there is one.
    float Max_Target_Z = 0, Min_Target_Z = 0;

private:
    using Test = bool (*)(const TargetObject&);

    const Targets& Round(int round) const;
    Targets Select(int firstRound, int lastRound, Test test) const;
    Targets Living(int round) const;

    void LoadRoom(std::string_view markable);
    void CreateRoomBuild(const std::vector<RoomPlan::Placement>& build);
    engine::Ref<engine::Object> BuildTarget(const RoomPlan::Placement& placement);
    engine::Ref<engine::Object> BuildScenery(const RoomPlan::Placement& placement);
    void LoadLevel(int levelId, std::string_view markable);
    void LoadMarkTargets(std::string_view markable);
    void LoadChildren(Target father, int round, std::string_view markable);
    void postProcessIfLoadFinished(std::string_view markable);
    void ParkSuccessor(Target target);
    void sortRandomTargets();

    std::weak_ptr<ShootMediator> battle;
    std::unique_ptr<TargetHost> host;
    std::optional<FieldLight> mFieldEnv;

    /// Every target of the battle, and how many of them belong to rooms that were left.
    std::vector<std::unique_ptr<TargetObject>> owned;
    std::size_t clearedCount = 0;

    Targets targets;
    std::map<int, Targets> roundTargets, roundRandomTargets;
    int mCurRandomIdx = 0;
    /// The rows whose children are being built, the outermost first.
    std::vector<int> ancestry;
    engine::Ref<engine::Object> roomBuild;
    std::vector<engine::Ref<AutoRotation>> dropItems;
};
