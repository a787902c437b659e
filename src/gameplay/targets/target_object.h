#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/table_rows.h"
#include "data/surface_kinds.h"
#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "gameplay/targets/target_controller.h"
#include "gameplay/targets/target_effect_pools.h"
#include "gameplay/targets/target_enums.h"

namespace engine {
class Animator;
class ClipPlayer;
}  // namespace engine
namespace kestrix::data {
enum DeadEventType : int;
enum MonsterFaceType : int;
enum MonsterType : int;
}  // namespace kestrix::data
namespace QV::Data {
class TargetScoreProxy;
}
class AnimationPlayer;
class BeAttackController;
class BlastingPromptCtrl;
class BuffManager;
class EnemyController;
class HpManager;
class MonsterAnimController;
struct ShootData;
class ShootMediator;
struct ShootResult;
class SkillBulletController;
class SkillController;
class TargetData;
class TargetLifeStrip;
class TargetManager;
class TargetRendererGather;
struct TargetShapeData;
enum class TrackDis_Status;

/// Anything that can be shot: a row of the target table bound to its object in the scene. Without a
/// `TargetController` it is a plain target, which scores by ring colliders named "1", "2" and so on.
///
/// The manager keeps every target until the next battle begins, so a `Ref` to one holds that long. Its object may go
/// sooner, with its room; whatever needs the object, or a component that it lacks, is then skipped.
class TargetObject final : public engine::Entity {
public:
    template <class T>
    using Ref = engine::Ref<T>;
    using ObstacleType = kestrix::TargetController::ObstacleType;

    /// How near the sights must come for the aim to be helped.
    static constexpr float radius = 1.8f;

    // Building: target_object_building.cpp.

    /// For the manager. The object is hidden, unless it is a distance sign. A missing template is logged: null.
    static std::unique_ptr<TargetObject> GetTarget(Ref<TargetObject> father, int round,
                                                   const ProTargetDataCfg& targetCfg, Ref<engine::Transform> parent,
                                                   std::string_view markable, TargetManager& targetMgr);
    TargetObject(const ProTargetDataCfg& targetCfg, Ref<engine::Object> go, TargetManager& targetMgr);
    /// The length of a clip below "Prefabs/AnimationClips/"; 0 when it is missing.
    static float GetAnimDuration(const std::string& animName);
    /// Stops its clips and lets go of its effects.
    void ClearAll();

    // What and where it is: target_object.cpp.

    std::string Path() const override;
    /// Its object's instance id, by which hit records name it; 0 once that has gone.
    int ID() const { return m_objShape ? m_objShape->InstanceId() : 0; }
    std::string Tag() const;
    EnvMaterials material() const;
    int viewAttribute() const { return m_targetData->Attrib; }
    bool HasAttribute(TargetAttribs flag) const { return TargetAttriExt::check(viewAttribute(), flag); }
    /// `None` also without a controller.
    ObstacleType Kind() const { return targetCtrl ? targetCtrl->TcType : ObstacleType::None; }
    kestrix::data::MonsterType monsterType() const { return mMonsterType; }
    bool IsMonsterOrBullet() const;
    /// A monster that counts towards its wave: an enemy, a zombie or a boss.
    bool IsFighter() const;
    bool IsBoss() const;
    bool IsStopArrowMoving() const;
    bool hasDistanceLimit() const;
    TrackDis_Status distanceLimist() const;
    DieRule DiesBy() const { return static_cast<DieRule>(m_targetData->DieRule); }
    bool hasNextObj() const;
    bool hasNextObjCreateImmediately() const;
    /// Whether it is a distance sign that the field's mark text lists.
    bool theSpecDistance(std::string_view markable) const;

    /// Null outside a battle.
    ShootMediator* mediator() const;
    TargetManager* GetTargetMgr() const { return mTargetMgr; }
    Ref<TargetRendererGather> customerRenderer() const;
    /// The descendant of that name, or else its centre.
    Ref<engine::Transform> FindNode(std::string_view name) const;
    void FindArrowRoot(std::string_view name);

    void Show(bool shown);
    engine::Vec3 getWorldPos() const;
    void SetPos(float x, float y, float z, bool world = false);
    void SetScale(float x, float y, float z);
    void SetRotation(float x, float y, float z);

    bool FindCollider(Ref<engine::Collider> collider) const;
    /// -1 for a collider that is none of its rings.
    int getScoreIndex(Ref<engine::Collider> collider) const;
    /// -1 where the score table has no entry.
    int getScore(int scoreIndex) const;
    /// The dead stay switched off, and monsters and people are never switched off by this.
    void ActivateCollider(bool enable);

    void attachArrow(Ref<engine::Object> arrowObj, Ref<engine::Collider> collider);
    /// Blinks the node "Spark" beside a stuck projectile, if there is one.
    void sparkleOnCollision(Ref<engine::Component> arrow, int hitScoreIndex = 0);
    /// Blinks a node for a little over a second, and leaves it hidden.
    static engine::Routine spark(Ref<engine::Transform> trans);

    // As a monster: target_object_monster.cpp.

    Ref<BeAttackController> GetBeAttackCtrl() const;
    Ref<SkillBulletController> GetSkillBulletController() const;
    void IncreaseDodge();
    void ResetDodge() { CurDodge = mDodge; }
    void AddDodge(float v) { CurDodge += v; }
    void ReduceDodge(float v);
    void AddBaseDamage(float v) { BaseDamage += v; }
    void ReduceBaseDamage(float v) { BaseDamage -= v; }
    void AddMoveSpeed(float v);
    void ReduceMoveSpeed(float v) { AddMoveSpeed(-v); }

    // Life, hits and death: target_object_hits.cpp.

    int Life() const { return m_life; }
    /// Not clamped.
    void SetLife(int life) { m_life = life; }
    /// Within 0 and `MaxLife`; a gain never lowers a life that is above that.
    void AddLife(int v);
    /// It can still be hit.
    bool IsActivated() const { return !IsDead && (m_life > 0 || m_isImmortal); }

    /// Applies one hit of a shot; `seqence` counts the shot's hits from 0. The damage dealt, and whether it was dodged
    /// or critical, is written into the records.
    void MultiOnCollider(ShootData& data, ShootResult& sr, int seqence = 0);
    void HandleDamage(ShootData& data, ShootResult& sr);
    /// A critical hit doubles the shot's own damage, and so that of its later hits.
    int GetAttackDamage(ShootData& data, ShootResult& sr) const;
    /// Gives the seconds that it lasts.
    float PlayAnimation(TargetObjAniState anim, ShootResult* sr = nullptr, ShootData* data = nullptr, int life = 0);
    void playEffect(TargetEffStatus status, engine::Vec3 pos, int scoreIdx, int sequnce);
    /// Whether it is taken out of sight after its death.
    bool CanDestroy() const;
    /// Kills it without a reaction, hides it and takes it off the manager's lists.
    void DestroyTarget();
    void Reborn();
    /// Lets it fall, if it is a `DropDownTarget`.
    void DropDownRigibody();

    // Hits that no shot deals: target_object_blasts.cpp.

    /// A hit of at least 1 damage on its first collider. A plain target is not touched.
    void Killed(int index, int round, int damage);
    /// `Killed` on the other living targets of the round within the radius; on all of them when that is 0 or less.
    void KilledWithRadius(int round, int damage, float killRadius);
    void KilledWithRectangle(int round, int damage, const std::vector<engine::Vec3>& rectangleList);
    /// An oil drum's explosion: it breaks what can be broken and leaves monsters with one life.
    void BoomAllTarget(int targetID, int round);
    /// The same from the target with that `ID`, sparing what stands behind a shield.
    void CheckSpreadTarget(int targetID, int round);
    /// The colliders in the shadow that `start` casts from `origin`.
    static std::vector<Ref<engine::Collider>> CheckBlockTarget(const TargetObject& origin, const TargetObject& start);

    // Rounds and the control clip: target_object_rounds.cpp.

    /// Its round starts: it shows, revives or stays dead as its row says, and sets off.
    void Activate();
    /// Shows it in its waiting pose.
    void Wait();
    /// Empty without a control clip.
    std::string getCtrlAnimName() const;
    float GetAniLenth() const;
    void AniEventCtrlPlay(std::string_view ctrlAniName);
    void DelayPlayEventAnim();
    void PauseAnimation();
    void StopAnimation();
    void ChangeAnimationSpeed(float ratio);
    void ChangeDestoryDelay();
    void SetAniPauseOrStart(float pauseFacto);
    /// Holds its delayed start and its countdown, or lets them go on as they were.
    void PauseDelayTarget(bool isPause);
    void HoldCountdown(bool held);

    // Targets that it brings into the current round: target_object_spawns.cpp. An unknown row is logged and gives
    // nothing, and the dead raise neither soldiers nor bullets.

    Ref<TargetObject> CreateBossSoldier(int targetID);
    void CreateDropBoom(int targetID, engine::Vec3 pos);
    /// At its node `targetAttach`, and hidden until it is launched.
    Ref<TargetObject> CreateAttackBullet(int targetID, std::string_view targetAttach);
    /// Carried by its node `targetAttach`.
    Ref<TargetObject> CreateDefenceBullet(int targetID, std::string_view targetAttach);
    /// Its replacement, in the round in which it died.
    void CreateChild(int targetID, Ref<engine::Transform> parentTrans);

    /// Never null.
    const ProTargetDataCfg* const m_targetData;
    const Ref<engine::Object> m_objShape;
    const Ref<engine::Transform> m_trans;
    const Ref<TargetData> m_shape;
    const Ref<kestrix::TargetController> targetCtrl;
    Ref<AnimationPlayer> aniPlayer;
    /// Only where the package has "Animators/" and the row's id.
    Ref<engine::Animator> animator;
    Ref<engine::Transform> transCenter;
    /// The nodes "root", where projectiles stick, and "modelCenter", where explosions start and land.
    Ref<engine::Transform> m_transArrowRoot, ModelCenter;

    Ref<TargetObject> FatherObj;
    /// Its neighbours in a chain. One that has a `prevTarObj` is parked out of sight.
    Ref<TargetObject> nextTarObj, prevTarObj;

    /// It scores, and counts towards clearing its round.
    bool isRealTarget = false;
    bool isDistanceMark = false;
    bool IsBlockExplod = false;
    bool IsDead = false;
    bool IsWait = true;
    int MaxLife = 0;
    float animSpeedRatio = 1;

    // From the monster row of the same id, where there is one.
    int monsterPathType = 0;
    float passDoorTime = 0;
    float MoveSpeed = 0;
    float BaseDamage = 0;
    float BoomRadius = 0;
    float CurDodge = 0;
    int DropTargetID = 0;
    std::string DropUnTarget, ShowSound, MoveEffect, MoveEffectAttach, MoveSound, mDeadAction;
    kestrix::data::MonsterFaceType FaceTo{};
    kestrix::data::DeadEventType mDeadEvent{};
    std::vector<int> Skills;

    Ref<SkillController> SkillCtrl;
    Ref<BuffManager> BuffMgr;
    Ref<MonsterAnimController> AnimCtrl;
    Ref<EnemyController> EnemyCtrl;
    Ref<HpManager> hpManger;
    Ref<BlastingPromptCtrl> blastTipCtrl;

    TargetAudioPool audioPool;
    TargetFx fxPool;

private:
    struct Ring {
        Ref<engine::Collider> collider;
        int scoreIndex = 0;
    };

    const TargetShapeData& Shape() const;
    bool AttributeIs(TargetAttribs value) const { return viewAttribute() == static_cast<int>(value); }
    engine::Vec3 RowPosition() const { return {m_targetData->PosX, m_targetData->PosY, m_targetData->PosZ}; }
    Ref<engine::Transform> Descendant(std::string_view name) const;
    const Ring* FindRing(Ref<engine::Collider> collider) const;

    void InitRings();
    void InitController();
    void InitClips();
    Ref<engine::ClipPlayer> findAnimationClip(Ref<engine::Object> node, const std::string& clipName,
                                              const std::string& alias);
    void Place(std::string_view markable);
    void InitAnimator();

    void InitMonster(int round);
    void BindMonsterComponents(int round);
    engine::Vec3 StartPosition() const;
    void StartMonster();
    bool IsInvincible() const;

    bool TakesDamage() const;
    void Die(ShootData& data, ShootResult& sr);
    static engine::Routine delayInactive(Ref<TargetObject> target, float t);
    void LeaveParent();

    void KillOthers(int round, int damage, const std::function<bool(engine::Vec3)>& reaches);
    bool TakeBlast(engine::Vec3 origin, engine::Vec3 centre, int round, int score, int sequence);

    void ApplyRoundAttribute();
    void HandOver();
    void StartControlClip();
    void StartCountdown();
    void HoldDelayedStart(bool held);

    int CurrentRound() const;
    Ref<TargetObject> Spawn(std::string_view caller, int targetID, Ref<TargetObject> father,
                            Ref<engine::Transform> parent, int round);

    /// The mark text of the last target built, for those spawned later.
    static inline std::string mMarkable;

    TargetManager* const mTargetMgr;
    Ref<TargetLifeStrip> lifeStrip;
    std::vector<Ring> m_dicScoreColliders;
    const QV::Data::TargetScoreProxy* scoreProxy = nullptr;

    int m_life = 0;
    bool m_isImmortal = false;
    kestrix::data::MonsterType mMonsterType{};
    float mDodge = 0;
    /// The round of the shot that killed it; until then, the one it was built for.
    int mShootRound = 0;
    bool isDelayInactiving = false;
    /// The parent that it left at its death.
    Ref<engine::Transform> m_objShapeParent;

    Ref<engine::ClipPlayer> m_aniEventCtrl, m_aniHitDeath;
    engine::Tween m_ctrlDelayCall;
    bool bWaitWhenHited = false;
    bool animFirstPlay = true;
    bool animPlayed = false;
    float originalDestroyTime = 0;
    /// Its countdown was running when a pause stopped it.
    bool countdownHeld = false;
};
