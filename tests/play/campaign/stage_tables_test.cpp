/*
 * Checks the shipped stage tables as a whole: how often something new turns up, how many monsters
 * a fight can hold, and whether the combat content is reachable. The fixture loads the splash
 * scene and steps until the data is ready, so the tests read the tables as the game has loaded
 * them. Two of the tests rest on the same set, the targets that a stage can place, and follow
 * references between tables from there.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/data_core.h"
#include "data/data_service.h"
#include "data/records/GamePredata.pb.h"
#include "data/records/table_rows.h"
#include "engine/core/text.h"
#include "support/game/game_test.h"
#include "support/game/shipped_tables.h"

namespace {

namespace data = kestrix::data;
using Ids = std::set<int>;

void AddKeys(Ids& ids, const auto& weights) {
    for (const auto& weight : weights) ids.insert(weight.key());
}

void AddAll(Ids& ids, const auto& more) {
    ids.insert(more.begin(), more.end());
}

class StageTables : public support::GameTest {
protected:
    StageTables() {
        LoadScene("Splash");
        EXPECT_TRUE(StepUntil([] { return QV::Data::DataCore::Instance().DataReady(); }));
    }

    /// Every target that the stage can place.
    Ids CastOf(const data::StageData& stage) const {
        Ids cast;
        AddKeys(cast, stage.commonenemys());
        AddKeys(cast, stage.bossenemys());
        AddKeys(cast, stage.awardboxes());
        // Award enemies count only where the stage has an award room; listed without one, they
        // would pass as met although they cannot appear.
        if (stage.awardroomcount() > 0) AddKeys(cast, stage.awardenemys());
        // Both separators are turned into the one that Split takes, so "1|2&3" becomes "1;2;3" and
        // gives three ids. A piece that is no number goes in as 0.
        const std::string plan = engine::ReplaceAll(engine::ReplaceAll(stage.assignenemys(), "|", ";"), "&", ";");
        for (const std::string& id : engine::Split(plan, ';')) cast.insert(engine::ParseInt(id).value_or(0));
        for (const std::string& build : stage.buildidcomplex()) {
            AddAll(cast, tables.roomBuildDatas().At(std::stoi(build)).monsterids());
        }
        return cast;
    }

    kestrix::DataService& tables = kestrix::DataService::Instance();
};

TEST_F(StageTables, SomethingNewComesAtLeastEveryThirdStage) {
    ASSERT_EQ(tables.stageDatas().size(), support::CombatStageCount()) << "the game reads every stage of the tables";
    Ids met;
    int lastNews = 0;
    for (const auto& [id, stage] : tables.stageDatas()) {
        const std::size_t known = met.size();
        // Merging adds only ids that are not yet in the set, so its size grows exactly when this
        // stage brings something new.
        met.merge(CastOf(*stage));
        if (met.size() > known) lastNews = id;
        // After news on stage 5, stages 6 and 7 may repeat what is known, but 8 - 5 = 3 fails. Ids
        // have to come in ascending order for this difference to mean anything.
        EXPECT_LT(id - lastNews, 3) << "stage " << id;
    }
}

TEST_F(StageTables, NoFightHoldsMoreMonstersThanAFrameCanDraw) {
    constexpr int kMostMonsters = 8;
    for (const auto& [id, stage] : tables.stageDatas()) {
        for (const auto& wave : stage->waveenemycount()) {
            // Reckons with a wave that arrives while one monster fewer than the limit still
            // stands: a limit of 4 and a wave of 5 give 4 - 1 + 5 = 8, which just passes.
            EXPECT_LE(stage->sametimemaxmonstercount() - 1 + wave.key(), kMostMonsters) << "stage " << id;
        }
    }
}

TEST_F(StageTables, EveryMonsterPropSkillAndItemIsMet) {
    Ids cast, groups, skills, items;
    for (const auto& [id, stage] : tables.stageDatas()) {
        cast.merge(CastOf(*stage));
        for (const auto& drops : stage->dropgroups()) groups.insert(drops.value());
    }
    for (const auto& [id, monster] : tables.monsterDatas()) {
        cast.insert(monster->droptargetid());
        groups.insert(monster->dropgroupid());
        AddAll(skills, monster->monsterskills());
    }
    for (const auto& [id, skill] : tables.skillDatas()) skills.insert(skill->nextskill());
    for (const auto& [id, bullet] : tables.skillBulletDatas()) cast.insert(bullet->bullettargetid());
    // The set of groups has to be complete by now, from stages and monsters alike. An item that is
    // only in a group nobody refers to stays out and fails below.
    for (const auto& [id, group] : tables.dropGroupDatas()) {
        if (groups.contains(id)) AddAll(items, group->dropitemids());
    }

    constexpr int kFirstProp = 9001, kLastProp = 9999;
    for (const auto& [id, target] : tables.targetDataCfgs()) {
        // Targets that are neither monsters nor in the range of props are passed over, since no
        // stage has to place them.
        const bool ofCombat = tables.monsterDatas().Contains(id) || (id >= kFirstProp && id <= kLastProp);
        EXPECT_TRUE(!ofCombat || cast.contains(id)) << "target " << id;
    }
    for (const auto& [id, skill] : tables.skillDatas()) EXPECT_TRUE(skills.contains(id)) << "skill " << id;
    for (const auto& [id, item] : tables.itemDatas()) EXPECT_TRUE(items.contains(id)) << "item " << id;
}

}  // namespace
