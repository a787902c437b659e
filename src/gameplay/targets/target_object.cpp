/*
 * Answers what a target is and where it stands, and handles its colliders, its scores and the
 * projectiles stuck in it. Facts come from the table row and from the controller, if there is one,
 * while position and visibility go through the scene object. A hit on a plain target runs from
 * collider to ring, then to a score index and through getScore to points. A stuck projectile must
 * be attached before sparkleOnCollision, which looks for the spark node under the projectile's
 * parent.
 */
#include "gameplay/targets/target_object.h"

#include <algorithm>

#include "data/config_proxies.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/scene_utils.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/target_data.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_renderer_gather.h"
#include "gameplay/targets/target_rules.h"

using engine::Ref;

namespace {

constexpr float kSparkSeconds = 1.3f;
constexpr float kSparkBlinkSeconds = 0.1f;

}  // namespace

std::string TargetObject::Path() const {
    return m_objShape ? m_objShape->Path() : std::string(m_targetData->ResourceName);
}

std::string TargetObject::Tag() const {
    return m_objShape ? m_objShape->Tag() : "";
}

EnvMaterials TargetObject::material() const {
    const int number = m_targetData->Material;
    // A number outside the enum's range becomes None instead of being cast to a value that has no
    // name.
    const bool named = number >= 0 && number <= static_cast<int>(EnvMaterials::Max);
    return named ? static_cast<EnvMaterials>(number) : EnvMaterials::None;
}

bool TargetObject::IsMonsterOrBullet() const {
    return Kind() == ObstacleType::CSMonster || Kind() == ObstacleType::CSMonsterBullet;
}

bool TargetObject::IsStopArrowMoving() const {
    return TargetRules::StopsProjectiles(viewAttribute());
}

bool TargetObject::hasDistanceLimit() const {
    return distanceLimist() != TrackDis_Status::None;
}

TrackDis_Status TargetObject::distanceLimist() const {
    return TargetRules::DistanceLimit(viewAttribute());
}

bool TargetObject::hasNextObj() const {
    // Both are needed: a rule for how it dies and a positive id of the row that follows.
    return DiesBy() != DieRule::None && m_targetData->ReID > 0;
}

bool TargetObject::hasNextObjCreateImmediately() const {
    // Loading relies on this to decide whether the following row is built along with this one and
    // parked.
    return hasNextObj() && (DiesBy() == DieRule::Chained || DiesBy() == DieRule::HandsOver);
}

bool TargetObject::theSpecDistance(std::string_view markable) const {
    return TargetRules::MarksSign(markable, m_targetData->ResourceName);
}

ShootMediator* TargetObject::mediator() const {
    return mTargetMgr->mediator();
}

Ref<TargetRendererGather> TargetObject::customerRenderer() const {
    return m_objShape ? m_objShape->GetComponent<TargetRendererGather>() : nullptr;
}

const TargetShapeData& TargetObject::Shape() const {
    static const TargetShapeData kNone;
    return m_shape ? m_shape->shape : kNone;
}

Ref<engine::Transform> TargetObject::Descendant(std::string_view name) const {
    return m_trans && !SceneUtils::isNullOrEmprty(name) ? SceneUtils::FindChild(m_trans, name) : nullptr;
}

Ref<engine::Transform> TargetObject::FindNode(std::string_view name) const {
    const Ref<engine::Transform> node = Descendant(name);
    // Falls back to the centre for an empty or unknown name. transCenter may itself be null, in
    // which case LoadTree uses the host's root.
    return node ? node : transCenter;
}

void TargetObject::FindArrowRoot(std::string_view name) {
    // An unknown name clears the root, and attachArrow then falls back to the target's own
    // transform.
    m_transArrowRoot = Descendant(name);
}

void TargetObject::Show(bool shown) {
    if (m_objShape) m_objShape->SetActive(shown);
}

engine::Vec3 TargetObject::getWorldPos() const {
    return m_trans ? m_trans->Position() : engine::kZero;
}

void TargetObject::SetPos(float x, float y, float z, bool world) {
    if (!m_trans) return;
    if (world) {
        m_trans->SetPosition({x, y, z});
    } else {
        m_trans->SetLocalPosition({x, y, z});
    }
}

void TargetObject::SetScale(float x, float y, float z) {
    if (m_trans) m_trans->SetLocalScale({x, y, z});
}

void TargetObject::SetRotation(float x, float y, float z) {
    if (m_trans) m_trans->SetLocalEuler({x, y, z});
}

const TargetObject::Ring* TargetObject::FindRing(Ref<engine::Collider> collider) const {
    const auto ring = std::ranges::find(m_dicScoreColliders, collider, &Ring::collider);
    // The test for a null collider matters because a ring may hold a null one, which would
    // otherwise match. The pointer leads into m_dicScoreColliders and lasts only until that list
    // changes.
    return collider && ring != m_dicScoreColliders.end() ? &*ring : nullptr;
}

bool TargetObject::FindCollider(Ref<engine::Collider> collider) const {
    // With a controller its own list decides, and the rings are not consulted.
    return targetCtrl ? targetCtrl->Lists(collider) : FindRing(collider) != nullptr;
}

int TargetObject::getScoreIndex(Ref<engine::Collider> collider) const {
    const Ring* ring = FindRing(collider);
    return ring ? ring->scoreIndex : -1;
}

int TargetObject::getScore(int scoreIndex) const {
    const std::vector<int>* scores =
        scoreProxy && m_shape ? scoreProxy->getByGroup(m_shape->TargetScoreAreaGroupID) : nullptr;
    // Accepts the -1 that getScoreIndex gives for a foreign collider and hands back -1. With three
    // scores, indices 0 to 2 are valid and 3 gives -1. ssize keeps the comparison signed.
    return scores && scoreIndex >= 0 && scoreIndex < std::ssize(*scores) ? (*scores)[scoreIndex] : -1;
}

void TargetObject::ActivateCollider(bool enable) {
    if (enable && !IsActivated()) return;
    // This exception covers the controller's colliders only; ring colliders are switched in either
    // case.
    const bool staysOn = Kind() == ObstacleType::Woman || Kind() == ObstacleType::CSMonster;
    if (targetCtrl && (enable || !staysOn)) targetCtrl->ActiveCollider(enable);
    for (const Ring& ring : m_dicScoreColliders) {
        if (ring.collider) ring.collider->SetEnabled(enable);
    }
}

void TargetObject::attachArrow(Ref<engine::Object> arrowObj, Ref<engine::Collider> collider) {
    // Picks the most specific holder: the collider that was hit, then the arrow root, then the
    // target itself. As a child of it, the projectile moves along with the target.
    const Ref<engine::Transform> holder = collider           ? collider->GetTransform()
                                          : m_transArrowRoot ? m_transArrowRoot
                                                             : m_trans;
    if (arrowObj && holder) arrowObj->GetTransform()->SetParent(holder);
}

void TargetObject::sparkleOnCollision(Ref<engine::Component> arrow, int /*hitScoreIndex*/) {
    // The projectile's parent is the holder that attachArrow chose, so one that is not attached
    // gives no spark. Targets that do not score do not spark either.
    const Ref<engine::Transform> holder = isRealTarget && arrow ? arrow->GetTransform()->Parent() : nullptr;
    if (const auto node = holder ? holder->Find("Spark") : nullptr) arrow->StartRoutine(spark(node));
}

engine::Routine TargetObject::spark(Ref<engine::Transform> trans) {
    const auto show = [trans](bool shown) {
        // Tested on each switch, because the routine waits in between and the node may be gone by
        // then.
        if (trans) trans->Node().SetActive(shown);
    };
    show(true);
    co_await engine::NextStep();
    const float start = engine::Time::Now();
    // One blink takes about 0.2 seconds and the time is checked after it. After six blinks, at
    // about 1.2, the limit of 1.3 is not reached, so a seventh follows and it ends near 1.4. Each
    // pass ends hidden.
    do {
        show(true);
        co_await engine::Seconds(kSparkBlinkSeconds);
        show(false);
        co_await engine::Seconds(kSparkBlinkSeconds);
    } while (engine::Time::Now() - start < kSparkSeconds);
}
