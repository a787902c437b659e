/*
 * Checks monsters together with what hangs on them: targets, level rows, skills, bullets, buffs
 * and drops. `CheckMonsters` walks each table once, and the helpers look up references with
 * `Follow`, or with `FollowIfSet` where 0 means none. Both report a dangling id themselves and
 * return null, so the callers only test the pointer before going deeper. The passes share no
 * state, so their order affects only the order of the problems.
 */
#include <algorithm>

#include "packer/tables/rules.h"

namespace packer::tables {
namespace {

using namespace kestrix::data;

bool Fights(MonsterType type) {
    return type == Enemy || type == Boss || type == Zombie || type == ZombieBoss;
}

bool IsHidden(const SkillBulletData& bullet) {
    return bullet.bullettype() == HideBullet || bullet.bullettype() == HideBoomBullet;
}

/// It has no body and does nothing, which is what lets a skill heal.
bool IsInert(const SkillBulletData& bullet) {
    return !IsHidden(bullet) && bullet.bullettargetid() <= 0 && bullet.bornattach().empty();
}

}  // namespace

void Rules::CheckMonsters() {
    for (const auto& [id, monster] : game.monsterDatas) CheckMonster(*monster);
    for (const auto& [id, levels] : game.monsterLevelDatas) Follow(*levels, game.monsterDatas, id, "monster");
    for (const auto& [id, skill] : game.skillDatas) CheckSkill(*skill);
    for (const auto& [id, bullet] : game.skillBulletDatas) CheckBullet(*bullet);
    CheckDrops();
}

void Rules::CheckMonster(const MonsterData& monster) {
    if (const auto* target = Follow(monster, set.targets, monster.id(), "target")) {
        CheckLivingTarget(*target);
        Require(monster.monsterfaceto() == FaceFront || target->Scale == 1, *target,
                "a mirroring monster keeps Scale 1");
    }
    // The counterpart of the `monsterLevelDatas` pass in `CheckMonsters`: there a level row needs
    // its monster, here a fighting monster needs its level row.
    if (Fights(monster.monstertype())) Follow(monster, game.monsterLevelDatas, monster.id(), "monsterLevelDatas row");
    for (const int skill : monster.monsterskills()) Follow(monster, game.skillDatas, skill, "skill");
    FollowIfSet(monster, game.skillBuffDatas, monster.trigerbuffid(), "buff");

    if (const auto* bomb = FollowIfSet(monster, game.monsterDatas, monster.droptargetid(), "bomb")) {
        Require(bomb->monstertype() == Blast && bomb->pathtype() == 0, *bomb,
                "a dropped bomb is a Blast with pathType 0");
    }

    const DropGroup* drops = FollowIfSet(monster, game.dropGroupDatas, monster.dropgroupid(), "drop group");
    if (monster.deadevent() != UIAward) return;
    Require(monster.dropgroupid() > 0, monster, "an award figure needs a drop group of its own");
    // Null here means that the group id is 0 or less, which the line above reports, or that
    // `FollowIfSet` found no such group.
    if (!drops) return;
    // `all_of` also holds for an empty list; `CheckDrops` catches such a group, since it has
    // either no rate above 0 or more rates than items.
    const bool alwaysGives = std::ranges::all_of(drops->dropitemids(), [](int item) { return item > 0; });
    Require(drops->dropminnumber() >= 1 && alwaysGives, *drops,
            "an award figure's group needs a dropMinNumber of at least 1, and no item 0");
}

void Rules::CheckLivingTarget(const ProTargetDataCfg& target) {
    Require(target.Attrib == 0 && target.Life >= 1, target,
            "monsters and their bullets have Attrib 0 and a Life of at least 1");
}

void Rules::CheckSkill(const MonsterSkillData& skill) {
    Require(skill.launchnumber() >= 1, skill, "launchNumber must be at least 1");
    const int effects = skill.skilleffect_size();
    Require(skill.effectattach_size() >= effects && skill.effectduring_size() >= effects, skill,
            "each skillEffect needs an effectAttach and an effectDuring");
    FollowIfSet(skill, game.skillDatas, skill.nextskill(), "skill");

    // Starts false for a skill without bullets, so a heal must list at least one. A bullet that is
    // not found leaves the flag as it was.
    bool allInert = !skill.bullets().empty();
    for (const int id : skill.bullets()) {
        if (const auto* bullet = Follow(skill, game.skillBulletDatas, id, "bullet")) allInert &= IsInert(*bullet);
    }
    if (skill.treatmentrate() > 0) {
        Require(allInert && skill.treatmentrate() == 100, skill,
                "a heal has treatmentRate 100 and lists a bullet without a body that is no HideBullet");
    }
}

void Rules::CheckBullet(const SkillBulletData& bullet) {
    const bool hasBody = bullet.bullettargetid() > 0 && !bullet.bornattach().empty();
    // A visible bullet passes with both body and attachment, or with neither, which makes it
    // inert. With just one of the two it fails, since `hasBody` and `IsHidden` are then both
    // false. A hidden bullet fails only when it has both.
    Require(hasBody != IsHidden(bullet) || IsInert(bullet), bullet,
            "a bullet has both bulletTargetID and bornAttach, unless it is hidden");
    if (const auto* target = FollowIfSet(bullet, set.targets, bullet.bullettargetid(), "target"))
        CheckLivingTarget(*target);
}

void Rules::CheckDrops() {
    for (const auto& [id, item] : game.itemDatas) {
        if (const auto* text = Follow(*item, game.languageDatas, item->itemdescription(), "text"))
            CheckTranslated(*text);
        for (const int gun : item->gunids()) Follow(*item, game.weapons, gun, "weapon");
    }
    for (const auto& [id, group] : game.dropGroupDatas) {
        Require(group->dropitemids_size() == group->dropitemrates_size(), *group, "each item needs one rate");
        Require(std::ranges::any_of(group->dropitemrates(), [](int rate) { return rate > 0; }), *group,
                "no rate is above 0");
        // Item 0 is allowed in a group here; only the group of an award figure must do without it.
        for (const int item : group->dropitemids()) FollowIfSet(*group, game.itemDatas, item, "item");
    }
}

}  // namespace packer::tables
