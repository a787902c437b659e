/*
 * Checks stages, practice levels, and the rooms, builds, fields and challenges they draw on.
 * `CheckStages` goes through the tables and hands each stage to four helpers for its field, rooms,
 * weighted draws and fixed enemy plan, and each level to `CheckLevel`, which ends with the
 * rewards. Stages and levels both use their own id as the key into the field and challenge tables,
 * but are held to different rules there. Broken references are reported by `Follow` and
 * `FollowIfSet`, so a null result needs no further message.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/core/text.h"
#include "packer/tables/rules.h"

namespace packer::tables {
namespace {

using namespace kestrix::data;

// Must match the limit of the same name in shorthands.cpp, where the columns level1 to level100
// are filled in.
constexpr int kMaxEnemyLevel = 100;

/// Three numbers, as `Parse` reads them.
template <class Parse>
bool IsTriple(const std::string& text, char separator, Parse parse) {
    // The count is tested first: "10#20" has two parts and fails however well they parse.
    const std::vector<std::string> parts = engine::Split(text, separator);
    return parts.size() == 3 &&
           std::ranges::all_of(parts, [&](const std::string& part) { return parse(part).has_value(); });
}

}  // namespace

void Rules::CheckStages() {
    for (const auto& [id, stage] : game.stageDatas) CheckStage(*stage);
    for (const auto& [id, room] : game.roomDatas) {
        Require(!room->resname().empty(), *room, "resName is missing");
        for (const int target : room->forevertargets()) FollowIfSet(*room, set.targets, target, "target");
    }
    for (const auto& [id, build] : game.roomBuildDatas) CheckBuild(*build);
    std::map<int, int> realIds;
    for (const auto& [id, level] : game.levels) {
        CheckLevel(*level);
        // `try_emplace` keeps the earlier entry when the key is taken, and `first` then points at
        // it. If levels 3 and 7 both have realID 5 and 3 is visited first, the problem is placed
        // at 7 and names 3.
        const auto [first, added] = realIds.try_emplace(level->realid(), id);
        Require(added, *level, "realID {} is also level {}'s: on the map one would hide the other", level->realid(),
                first->second);
    }

    for (const auto& [id, field] : set.fields) Follow(*field, set.fieldShapes, field->FieldShapeID, "field shape");
    for (const auto& [id, challenge] : set.challenges) {
        Require(IsTriple(challenge->Condition, '#', engine::ParseInt), *challenge,
                "Condition must be three whole numbers, as \"10#20#30\"");
    }
    for (const auto& [id, member] : set.targetGroups) Follow(*member, set.targets, member->TargetID, "target");
}

void Rules::CheckStage(const StageData& stage) {
    const int id = stage.id();
    // Each stage vouches only for the one before it, which is enough to find a gap: with ids 1, 2
    // and 4, stage 4 is reported because 3 is missing. Ids of 0 or less fail both halves.
    Require(id == 1 || (id > 1 && game.stageDatas.Contains(id - 1)), stage, "stage ids run from 1 without gaps");
    Require(stage.wavesteptime() > 0, stage, "waveStepTime must be above 0");
    Require(stage.sametimemaxmonstercount() >= 1, stage, "sameTimeMaxMonsterCount must be at least 1");
    Require(stage.rewardresiduehp() > 0, stage, "rewardResidueHp must be above 0");
    Require(std::max(stage.commonenemylevel(), stage.bossenemylevel()) <= kMaxEnemyLevel, stage,
            "enemy levels end at {}", kMaxEnemyLevel);
    for (const auto& drops : stage.dropgroups()) FollowIfSet(stage, game.dropGroupDatas, drops.value(), "drop group");

    CheckStageField(stage);
    CheckStageRooms(stage);
    CheckStageDraws(stage);
    CheckEnemyPlan(stage);
}

void Rules::CheckStageField(const StageData& stage) {
    Follow(stage, set.fields, stage.id(), "FieldData row");
    if (const auto* challenge = Follow(stage, set.challenges, stage.id(), "ChallengeData row")) {
        Require(challenge->FieldID == stage.id() && challenge->ConstraintType == Enum_ConstraintType::Count, *challenge,
                "a stage's challenge has its own ID as FieldID, and the constraint Count");
    }
}

void Rules::CheckStageRooms(const StageData& stage) {
    const auto checkRooms = [&](std::string_view name, int count, const auto& rooms) {
        // A count of 0 or less excuses an empty list, but rooms that are listed anyway must still
        // exist.
        Require(count <= 0 || !rooms.empty(), stage, "{} must not be empty", name);
        for (const int room : rooms) Follow(stage, game.roomDatas, room, "room");
    };
    checkRooms("commonRooms", stage.commonroomcount(), stage.commonrooms());
    checkRooms("awardRooms", stage.awardroomcount(), stage.awardrooms());
    checkRooms("bossRooms", stage.bossroomcount(), stage.bossrooms());

    // Boss rooms count once however many are set: 3 common, 1 award and 2 boss rooms make 3 + 1 +
    // 1 = 5.
    const int rooms = stage.commonroomcount() + stage.awardroomcount() + (stage.bossroomcount() > 0 ? 1 : 0);
    Require(rooms >= 1, stage, "the stage has no room");
    Require(stage.stagetype() != UnlimitedFirepower || rooms == 1, stage, "an UnlimitedFirepower stage has one room");

    for (const std::string& build : stage.buildidcomplex()) {
        // An entry is either the id of one build or the name of a group, and whatever parses as a
        // number is taken as an id. A group whose `complexName` is a plain number could therefore
        // never be matched by name.
        if (const auto id = engine::ParseInt(build)) {
            FollowIfSet(stage, game.roomBuildDatas, *id, "room build");
            continue;
        }
        const auto inGroup = [&](const auto& entry) { return entry.second->complexname() == build; };
        // An empty build table is let off, as `Follow` does for ids.
        Require(game.roomBuildDatas.empty() || std::ranges::any_of(game.roomBuildDatas, inGroup), stage,
                "there is no build group '{}'", build);
    }
}

void Rules::CheckStageDraws(const StageData& stage) {
    const auto checkWeights = [&](std::string_view name, const auto& weights, bool drawnFrom) {
        long long sum = 0;
        for (const auto& weight : weights) {
            Require(weight.value() >= 0, stage, "{} has a negative weight", name);
            sum += weight.value();
        }
        // The sum must be exactly 100 as soon as one weight is given, even if the stage never
        // draws from the list: 60 and 30 are reported as 90. An empty list passes only when
        // nothing is drawn from it. `long long` keeps large weights from overflowing the sum.
        Require(sum == 100 || (weights.empty() && !drawnFrom), stage, "the weights of {} sum to {}, not 100", name,
                sum);
    };
    const auto checkTargets = [&](std::string_view name, const auto& weights, bool drawnFrom) {
        checkWeights(name, weights, drawnFrom);
        for (const auto& weight : weights) FollowIfSet(stage, set.targets, weight.key(), "target");
    };

    // A stage with `assignEnemys` has its common enemies laid down, so the three wave lists may
    // stay empty.
    const bool drawsWaves = stage.commonroomcount() > 0 && stage.assignenemys().empty();
    // The keys of these first two lists are not target ids, so only their weights are checked.
    checkWeights("waveEnemyCount", stage.waveenemycount(), drawsWaves);
    checkWeights("commonEnemyWaves", stage.commonenemywaves(), drawsWaves);
    checkTargets("commonEnemys", stage.commonenemys(), drawsWaves);
    checkTargets("bossEnemys", stage.bossenemys(), stage.bossroomcount() > 0);
    checkTargets("awardEnemys", stage.awardenemys(), stage.awardroomcount() > 0);
    // A `boxMinNumber` of 0 with a `boxMaxNumber` of 1 does not count as drawing a box, so
    // `awardBoxes` may then be empty.
    checkTargets("awardBoxes", stage.awardboxes(), stage.boxminnumber() > 0 || stage.boxmaxnumber() > 1);
}

void Rules::CheckEnemyPlan(const StageData& stage) {
    if (stage.assignenemys().empty()) return;
    // Bars separate the rooms, so one bar means two rooms. "11&12|13" is enough for a
    // `commonRoomCount` of 2 but not of 3; a plan for more rooms than needed passes.
    const auto rooms = std::ranges::count(stage.assignenemys(), '|') + 1;
    Require(rooms >= stage.commonroomcount(), stage, "assignEnemys leaves a common room without enemies");

    // Rooms and the finer divisions within them do not matter for checking ids, so each separator
    // becomes a semicolon: "11&12|13" turns into "11;12;13". Empty pieces are let through below.
    const std::string ids = engine::ReplaceAll(engine::ReplaceAll(stage.assignenemys(), "|", ";"), "&", ";");
    for (const std::string& word : engine::Split(ids, ';')) {
        const auto id = engine::ParseInt(word);
        Require(id || word.empty(), stage, "'{}' in assignEnemys is no target id", word);
        if (id) FollowIfSet(stage, set.targets, *id, "target");
    }
}

void Rules::CheckBuild(const RoomBuildData& build) {
    FollowIfSet(build, game.roomDatas, build.roomid(), "room");
    for (const auto* vectors : {&build.prefabpos(), &build.prefabscales(), &build.prefabrotations()}) {
        // The three lists run parallel to `monsterIds` by index, so each must be at least as long;
        // surplus entries are allowed, though their format is checked too.
        Require(vectors->size() >= build.monsterids_size(), build,
                "each thing needs a position, a scale and a rotation");
        for (const std::string& vector : *vectors) {
            Require(IsTriple(vector, '&', engine::ParseFloat), build, "'{}' is no vector like 1.5&0&-2", vector);
        }
    }
    for (int i = 0; i < build.monsterids_size(); ++i) {
        FollowIfSet(build, set.targets, build.monsterids(i), "target");
        const bool named = i < build.prefabnames_size() && !build.prefabnames(i).empty();
        // An id of 0 or less marks a plain object, which can only be told by the prefab name at
        // the same index. The name list may be shorter than the ids, hence the size test above.
        // The message counts things from 1.
        Require(build.monsterids(i) > 0 || named, build, "thing {} is a plain object without a prefab name", i + 1);
    }
}

void Rules::CheckLevel(const Level& level) {
    const int id = level.id();
    if (const auto* field = Follow(level, set.fields, id, "FieldData row")) {
        Require(field->RoundFactorGroupID == id, *field,
                "the RoundFactorGroupID of a practice level's field is the level's own id, {}", id);
    }
    Follow(level, set.challenges, id, "ChallengeData row");

    // The level's targets are the TargetGroup of its id; its round plan can only place those.
    std::set<int> group;
    // `GroupID` is a column and not the key of the table, so the rows have to be scanned.
    for (const auto& [key, member] : set.targetGroups) {
        if (member->GroupID == id) group.insert(member->TargetID);
    }
    Require(!group.empty(), level, "level {} has no TargetGroup rows: it would play empty", id);
    const auto ofLevel = [id](const auto& entry) { return entry.second->GroupID == id; };
    Require(std::ranges::any_of(set.roundFactors, ofLevel), level,
            "level {} has no RoundFactorGroup row with its id as GroupID", id);
    for (const auto& round : level.roundtargetids()) {
        Follow(level, set.targets, round.key(), "target");
        // With an empty group this would fail for each target in turn; the missing group has been
        // reported once already.
        Require(group.empty() || group.contains(round.key()), level,
                "target {} of roundTargetIds is not in TargetGroup {}: it never comes", round.key(), id);
    }
    for (const auto& price : level.timetargetprice()) Follow(level, set.targets, price.key(), "target");
    CheckRewards(level);
}

void Rules::CheckRewards(const Level& level) {
    // The game reads the whole list as the kind of its first reward.
    if (level.rewardeditems().empty()) return;
    // The first reward sets the kind for the rest. For a weapon, a currency and a weapon, only the
    // second is reported, and its `subType` is not looked at, since it belongs to another kind.
    const RewardedItemType kind = level.rewardeditems(0).type();
    for (const RewardedItem& reward : level.rewardeditems()) {
        if (reward.type() != kind) {
            Require(false, level,
                    "the first reward is {}, and the game reads every reward of a level as the kind of the first",
                    kind == CurrencyItem ? "currency" : "a weapon");
        } else if (kind == WeaponItem) {
            Follow(level, game.weapons, reward.subtype(), "weapon");
        } else {
            Require(reward.subtype() == Dollar || reward.subtype() == Diamond, level,
                    "a currency reward's subType is 1 (Dollar) or 2 (Diamond), not {}", reward.subtype());
        }
    }
}

}  // namespace packer::tables
