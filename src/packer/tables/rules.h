#pragma once

#include <fmt/core.h>

#include <string_view>

#include "packer/tables/problems.h"
#include "packer/tables/table_set.h"

namespace packer::tables {

/// Checks what the game's logic takes for granted. Most breaches would show in play only as a silent hang.
void CheckRules(const TableSet& set, Problems& problems);

/// What the rules of each family are written with.
class Rules {
public:
    Rules(const TableSet& set, Problems& problems) : set(set), game(set.game), problems(problems) {}

    void CheckEssentials();
    void CheckWeapons();
    void CheckStages();
    void CheckMonsters();

private:
    template <class Row, class... Args>
    void Require(bool holds, const Row& row, fmt::format_string<Args...> problem, Args&&... args) {
        if (!holds) problems.Add(set.places.at(&row) + ": " + fmt::vformat(problem, fmt::make_format_args(args...)));
    }

    /// For what is missing, and so has no line.
    void RequireIn(bool holds, std::string_view file, std::string_view problem) {
        if (!holds) problems.Add(fmt::format("content/{}: {}", file, problem));
    }

    /// The row that `from` refers to, or null. A table that has no rows yet is not held to its references.
    template <class Target, class Row>
    const Target* Follow(const Row& from, const RowTable<Target>& table, int id, std::string_view what) {
        const Target* target = table.Find(id);
        Require(target || table.empty(), from, "there is no {} {}", what, id);
        return target;
    }

    /// As `Follow`, where 0 or less stands for none.
    template <class Target, class Row>
    const Target* FollowIfSet(const Row& from, const RowTable<Target>& table, int id, std::string_view what) {
        return id > 0 ? Follow(from, table, id, what) : nullptr;
    }

    void CheckTuning();
    void CheckTranslated(const kestrix::data::LanguageData& text);

    void CheckLadder();
    void CheckPracticeFigures();
    void CheckWeapon(const kestrix::data::Weapon& weapon);
    void CheckChain(const kestrix::data::Weapon& weapon, int slot);

    void CheckStage(const kestrix::data::StageData& stage);
    void CheckStageField(const kestrix::data::StageData& stage);
    void CheckStageRooms(const kestrix::data::StageData& stage);
    void CheckStageDraws(const kestrix::data::StageData& stage);
    void CheckEnemyPlan(const kestrix::data::StageData& stage);
    void CheckBuild(const kestrix::data::RoomBuildData& build);
    void CheckLevel(const kestrix::data::Level& level);
    void CheckRewards(const kestrix::data::Level& level);

    void CheckMonster(const kestrix::data::MonsterData& monster);
    void CheckSkill(const kestrix::data::MonsterSkillData& skill);
    void CheckBullet(const kestrix::data::SkillBulletData& bullet);
    void CheckLivingTarget(const ProTargetDataCfg& target);
    void CheckDrops();

    const TableSet& set;
    const kestrix::data::GameTables& game;
    Problems& problems;
};

}  // namespace packer::tables
