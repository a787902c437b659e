/*
 * Checks that each monster row of the packed tables has a template able to carry out its fights.
 * MonstersCanFight indexes the skills by id and the template paths by target id, then finds each
 * monster's template and runs a MonsterCheck on it. Which checks apply depends on the monster's
 * type, while the skills are followed for all types. A failed requirement is reported to the
 * shared Checker and the run goes on, so one pass can show several problems.
 */
#include <algorithm>
#include <map>
#include <set>

#include "combat/monsters/buff_manager.h"
#include "combat/monsters/enemy_controller.h"
#include "combat/monsters/monster_anim_controller.h"
#include "combat/monsters/skill_controller.h"
#include "data/records/table_rows.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/scene.h"
#include "gameplay/targets/hit_score.h"
#include "gameplay/targets/target_controller.h"
#include "packer/rules/battle_rules.h"
#include "packer/rules/packed_tables.h"

namespace packer {
namespace {

namespace data = kestrix::data;
using State = engine::AnimatorController::State;
using Skills = std::map<int, const data::MonsterSkillData*>;

constexpr std::string_view kFrontNodes[] = {"Mouth", "Shield"};

/// Seconds into the state at which it first calls the method.
std::optional<float> TimeOf(const State& state, std::string_view method) {
    if (!state.clip) return std::nullopt;
    const auto& events = state.clip->Events();
    const auto event = std::ranges::find(events, method, &engine::ClipEvent::method);
    // Clip time is divided by the state's speed: an event at 1.0 in a state of speed 2 comes after
    // 0.5 seconds.
    return event == events.end() ? std::nullopt : std::optional(event->time / state.speed);
}

/// One monster's row and template.
class MonsterCheck {
public:
    MonsterCheck(Checker& checker, const Checker::Tree& tree, const data::MonsterData& row)
        : checker(checker), tree(tree), row(row), animator(tree.root->GetComponent<engine::Animator>()) {}

    void Run(const Skills& skills) const {
        // Zombies and zombie bosses get both the fighter and the walk check, enemies and bosses
        // only the first. Other types go straight to their skills.
        const bool zombie = row.monstertype() == data::Zombie || row.monstertype() == data::ZombieBoss;
        if (zombie || row.monstertype() == data::Enemy || row.monstertype() == data::Boss) CheckFighter();
        if (zombie) CheckZombieWalk();

        std::set<int> checked;
        for (int id : row.monsterskills()) {
            // Follows each chain of next skills until an id has no row or was seen before, so
            // loops end and shared tails are checked once. With skills 1 and 2, where 1 leads to
            // 3, 3 to 1 and 2 to 3, the order is 1, 3, 2.
            for (; skills.contains(id) && checked.insert(id).second; id = skills.at(id)->nextskill()) {
                CheckSkill(*skills.at(id));
            }
        }
    }

private:
    // Only reports and does not stop the caller, which must itself return before it uses something
    // that was found missing. The text is built even if the condition holds, so its arguments must
    // be valid either way.
    void Require(bool holds, std::string_view problem) const {
        if (!holds) checker.Report(tree.source.path, fmt::format("monster {}: {}", row.id(), problem));
    }

    // Null if the root has no Animator or the Animator lacks the state. HasState comes first
    // because the result of FindState is used as an index.
    const State* FindState(std::string_view name) const {
        if (!animator || !animator->HasState(name)) return nullptr;
        return &animator->Controller()->states[animator->Controller()->FindState(name)];
    }

    void CheckFighter() const {
        const auto walker = tree.root->GetComponent<EnemyController>();
        Require(walker && walker->hpBarPos, "its root needs an EnemyController with hpBarPos");
        Require(tree.root->GetComponent<engine::NavAgent>() && tree.root->GetComponent<SkillController>() &&
                    tree.root->GetComponent<MonsterAnimController>() && tree.root->GetComponent<BuffManager>(),
                "its root needs a NavAgent, a SkillController, a MonsterAnimController and a BuffManager");
        CheckFacing();

        const auto target = tree.root->GetComponent<kestrix::TargetController>();
        // The order of the colliders matters: the first must be the one with the body score,
        // wherever the others stand.
        const bool bodyFirst = target && !target->colliders.empty() && target->colliders.front().score == kBodyScore;
        Require(bodyFirst, "its root needs a TargetController whose first collider is the chest");
        if (!target) return;
        for (const auto& part : target->colliders) {
            Require(part.score <= kCarriedBombScore, "scores are 0 body, 1 head and 2 carried bomb");
        }
    }

    /// Nothing turns a monster, so its model must face the player as it stands.
    void CheckFacing() const {
        const auto root = tree.root->GetTransform();
        for (const std::string_view name : kFrontNodes) {
            const auto node = root->FindDeep(name);
            // The node's position is taken into the root's space, so where the root stands and how
            // it is turned make no difference. A z of -0.4 passes, while 0 and 0.3 fail. A model
            // without the node passes as well.
            Require(!node || root->InverseTransformPoint(node->Position()).z < 0,
                    fmt::format("it must face -z, but its {} lies behind it", name));
        }
    }

    void CheckZombieWalk() const {
        const State* walk = FindState("Walk");
        // TimeOf gives a time only if the state has a clip, so the clip may be used after it but
        // not before.
        Require(walk && TimeOf(*walk, "OnLauchAttackSkill") && walk->clip->wrap == engine::WrapMode::Loop,
                "\"Walk\" must loop and fire OnLauchAttackSkill");
    }

    void CheckSkill(const data::MonsterSkillData& skill) const {
        // A skill without an action needs no state, and one that does no damage needs the state
        // but no strike.
        if (skill.skillaction().empty()) return;
        const State* state = FindState(skill.skillaction());
        Require(state, fmt::format("skill {} needs the state \"{}\"", skill.id(), skill.skillaction()));
        if (!state || skill.damagerate() <= 0) return;

        const std::optional<float> cue = TimeOf(*state, "ZombieEmitBullet");
        // The cue of a monster that is no zombie boss is reported here and still serves as its
        // strike below.
        Require(!cue || row.monstertype() == data::ZombieBoss, "ZombieEmitBullet reaches every monster: a boss's only");
        const std::optional<float> strike = cue ? cue : TimeOf(*state, "SkillAttackEvt");
        // A strike at the very end is too late: one at 0.5 seconds fails for a skillduring of 0.5
        // and passes for 0.6.
        Require(strike && *strike < skill.skillduring(),
                fmt::format("\"{}\" must strike before skill {} ends", state->name, skill.id()));
    }

    // References to what the caller owns, so a check must not outlive the loop step that made it.
    Checker& checker;
    const Checker::Tree& tree;
    const data::MonsterData& row;
    engine::Ref<engine::Animator> animator;
};

}  // namespace

void MonstersCanFight(Checker& checker) {
    const auto game = PackedGameData(checker);
    Skills skills;
    // The map points into the game data, which must therefore stay alive and unchanged while the
    // monsters are checked.
    for (const auto& skill : game.skilldatas()) skills[skill.key()] = &skill.value();
    std::map<int, std::string> templates;
    for (const auto& target : PackedRows<ProTargetDataFamily>(checker, "TargetData.cfg")) {
        templates[target->ID] = "Prefabs/Targets/" + target->ResourceName;
    }

    for (const auto& monster : game.monsterdatas()) {
        // The monster's key is looked up as a target ID. Without such a target the path is empty,
        // and the search below is made with that.
        const std::string& path = templates[monster.key()];
        if (const Checker::Tree* tree = checker.FindTemplate(path)) {
            MonsterCheck(checker, *tree, monster.value()).Run(skills);
        } else {
            checker.Report("tables/monsterDatas", fmt::format("row {}: there is no '{}'", monster.key(), path));
        }
    }
}

}  // namespace packer
