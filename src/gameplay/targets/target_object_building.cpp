/*
 * Builds a target from its configuration row and a template, and clears its resources again at the
 * end. GetTarget runs the steps in a fixed order: construct, read the monster row, set up
 * colliders, load clips, hide, place, then attach an animator. Later steps rely on fields that
 * earlier ones set, such as the life, isDistanceMark and the clip players. The clip aliases chosen
 * here are the names by which PlayAnimation later asks for them.
 */
#include "data/common_defines.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/anim_utility.h"
#include "gameplay/targets/animation_player.h"
#include "gameplay/targets/target_data.h"
#include "gameplay/targets/target_extensions.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "gameplay/targets/target_rules.h"

using engine::Ref;
using QV::Data::CommonDefines::IsEmptyString;

namespace {

std::shared_ptr<engine::AnimationClip> LoadClip(const std::string& name) {
    return IsEmptyString(name) ? nullptr
                               : engine::Resources::Load<engine::AnimationClip>("Prefabs/AnimationClips/" + name);
}

std::shared_ptr<engine::AnimatorController> LoadAnimator(const std::string& name) {
    return IsEmptyString(name) ? nullptr : engine::Resources::Load<engine::AnimatorController>("Animators/" + name);
}

// Loads the controller only when the player can be overridden; a missing controller leaves the
// template's own clips in place.
void OverrideClips(Ref<OverridableAnimation> player, const TargetRules::Resource& resource) {
    if (const auto controller = player ? LoadAnimator(resource.overrideName) : nullptr) {
        player->SetTargetOverrideAnim(controller, resource.overrideIndex);
    }
}

}  // namespace

// Returns null when the template cannot be loaded, so callers must check. The configuration row
// and the manager are kept by address and have to outlive the target.
std::unique_ptr<TargetObject> TargetObject::GetTarget(Ref<TargetObject> father, int round,
                                                      const ProTargetDataCfg& targetCfg, Ref<engine::Transform> parent,
                                                      std::string_view markable, TargetManager& targetMgr) {
    const TargetRules::Resource resource = TargetRules::ParseResource(targetCfg.ResourceName);
    const Ref<engine::Object> original = engine::LoadTemplate("Prefabs/Targets/" + resource.templateName);
    if (!original) {
        engine::Log::Error("Target {} has no template \"{}\"", targetCfg.ID, resource.templateName);
        return nullptr;
    }
    mMarkable = markable;

    auto target = std::make_unique<TargetObject>(targetCfg, engine::Instantiate(original, parent), targetMgr);
    target->FatherObj = father;
    target->mShootRound = round;
    target->InitMonster(round);
    // Has to follow InitMonster, which may replace the life taken from the configuration row.
    if (target->lifeStrip) target->lifeStrip->Init(target->Life());
    if (target->targetCtrl) {
        target->InitController();
    } else {
        target->InitRings();
    }
    OverrideClips(target->aniPlayer.As<OverridableAnimation>(), resource);
    target->InitClips();
    // Hidden before Place, because Place shows distance signs again; the other way round they
    // would stay invisible.
    target->Show(false);
    target->Place(markable);
    target->InitAnimator();
    return target;
}

TargetObject::TargetObject(const ProTargetDataCfg& targetCfg, Ref<engine::Object> go, TargetManager& targetMgr)
    : m_targetData(&targetCfg),
      m_objShape(go),
      m_trans(go->GetTransform()),
      m_shape(go->GetComponent<TargetData>()),
      targetCtrl(go->GetComponent<kestrix::TargetController>()),
      mTargetMgr(&targetMgr),
      lifeStrip(go->GetComponent<TargetLifeStrip>()) {
    // Starting values, which InitMonster overwrites if the target has a monster row.
    m_life = MaxLife = targetCfg.Life;
    m_isImmortal = AttributeIs(TargetAttribs::ExistAlways);
    isDistanceMark = TargetRules::IsDistanceSign(targetCfg.ResourceName);

    transCenter = Shape().center ? Shape().center : m_trans;
    ModelCenter = Descendant("modelCenter");
    FindArrowRoot("root");
    aniPlayer = Shape().aniPlayer;
    // The link back lets the player reach its target, so it must not be used after the target is
    // gone.
    if (aniPlayer) aniPlayer->targetObj = this;
}

// Setup for targets without a targetCtrl. The template's child objects decide: a "score" child
// makes it a real target, a "blockExplod" child makes it a shield against spreading blasts.
void TargetObject::InitRings() {
    scoreProxy = mTargetMgr->Host().RingScores();
    isRealTarget = static_cast<bool>(Descendant("score"));
    IsBlockExplod = static_cast<bool>(Descendant("blockExplod"));
    if (isDistanceMark) return;

    for (const Ref<engine::Collider>& collider : m_objShape->GetComponentsInChildren<engine::Collider>(true)) {
        // Ring colliders are recognised by a whole number as their name, and stored from zero:
        // "10" is kept as 9. Colliders with other names stay enabled and unlisted.
        if (const auto number = engine::ParseInt(collider->Name())) {
            collider->SetEnabled(false);
            m_dicScoreColliders.push_back({collider, *number - 1});
        }
    }
}

void TargetObject::InitController() {
    // Captures the manager rather than the target, and checks it when called, since the callback
    // may run after the manager has gone.
    targetCtrl->OnAutoDestory = [manager = Ref(mTargetMgr)] {
        if (manager) manager->Host().OnTargetLeft();
    };
    isRealTarget = IsMonsterOrBullet();
    if (IsMonsterOrBullet() || isDistanceMark) return;

    targetCtrl->ActiveCollider(false);
    // One entry with a score of 0 or more is enough: scores of -1, -1 and 0 give a real target, -1
    // and -1 do not.
    for (const kestrix::TargetColliderEntity& entry : targetCtrl->colliders) isRealTarget |= entry.score >= 0;
}

void TargetObject::InitClips() {
    bWaitWhenHited = m_targetData->Hit.ends_with("_wait");
    m_aniEventCtrl = findAnimationClip(Shape().EventNodeName, m_targetData->CtrlAniFileName, "");
    // The result can be dropped: the death clip goes on the same node, and GetOrAddComponent gives
    // back the same player, which then holds both "hit" and "death".
    findAnimationClip(Shape().HitDeathNode, m_targetData->Hit, "hit");
    m_aniHitDeath = findAnimationClip(Shape().HitDeathNode, m_targetData->Death, "death");
}

// Returns null only for a missing node; with a missing clip the caller still gets a player, just
// without that clip. An empty alias marks the control clip, the one kind that may start by itself.
Ref<engine::ClipPlayer> TargetObject::findAnimationClip(Ref<engine::Object> node, const std::string& clipName,
                                                        const std::string& alias) {
    if (!node) return nullptr;
    const Ref<engine::ClipPlayer> player = node->GetOrAddComponent<engine::ClipPlayer>();
    player->SetAutoPlay(false);
    const auto clip = LoadClip(clipName);
    if (!clip) return player;

    player->AddClip(clip, alias);
    if (alias.empty() && AttributeIs(TargetAttribs::AutoPlay)) {
        player->SetDefaultClip(clip);
        player->SetAutoPlay(true);
    }
    return player;
}

void TargetObject::Place(std::string_view markable) {
    m_trans->SetLocalRotation({});
    m_trans->SetLocalScale(engine::kOne * m_targetData->Scale);
    m_trans->SetLocalPosition(StartPosition());
    if (!isDistanceMark) return;

    // The text after the first '@' is the sideways distance, the text after the second the height.
    // With "a@3@2", a sign at x = -4 moves to x = -3 and height 2, keeping its z. The height
    // counts only with exactly three parts, and unreadable numbers become 0.
    if (const std::vector<std::string> parts = engine::Split(markable, '@'); parts.size() >= 2) {
        const float aside = engine::ParseFloat(parts[1]).value_or(0);
        const float height = parts.size() == 3 ? engine::ParseFloat(parts[2]).value_or(0) : 0;
        const engine::Vec3 position = m_trans->LocalPosition();
        SetPos(position.x > 0 ? aside : -aside, height, position.z);
    }
    Show(true);
}

// The controller is looked up by the target's ID; without one, no Animator is added.
void TargetObject::InitAnimator() {
    const auto controller = LoadAnimator(std::to_string(m_targetData->ID));
    if (!controller) return;
    animator = m_objShape->GetOrAddComponent<engine::Animator>();
    animator->SetController(controller);
}

float TargetObject::GetAnimDuration(const std::string& animName) {
    const auto clip = LoadClip(animName);
    return clip ? clip->Length() : 0;
}

// The delayed start is cancelled so that it cannot fire on cleared players, and the players are
// set to null so that later calls find nothing to play.
void TargetObject::ClearAll() {
    m_dicScoreColliders.clear();
    audioPool.clearAll();
    fxPool.clearAll();
    m_ctrlDelayCall.Cancel();
    AnimUtility::SafeStop(std::exchange(m_aniEventCtrl, nullptr));
    AnimUtility::SafeStop(std::exchange(m_aniHitDeath, nullptr));
    m_transArrowRoot = nullptr;
}
