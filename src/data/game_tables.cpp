#include "data/game_tables.h"

#include "data/records/GamePredata.pb.h"

namespace kestrix::data {

GameTables GameTables::Index(const std::shared_ptr<GamePredata>& predata) {
    const auto index = [&predata]<class Row>(RowTable<Row>& table, auto* entries) {
        for (auto& entry : *entries) table.Set(entry.key(), std::shared_ptr<Row>(predata, entry.mutable_value()));
    };

    GameTables tables;
    index(tables.weapons, predata->mutable_weapons());
    index(tables.oriWeapons, predata->mutable_oriweapons());
    index(tables.weaponPropertiesDatas, predata->mutable_weaponpropertiesdatas());
    index(tables.weaponsParameters, predata->mutable_weaponsparameters());
    index(tables.levels, predata->mutable_levels());
    index(tables.levelRoundTargets, predata->mutable_levelroundtargets());
    index(tables.playerPathDatas, predata->mutable_playerpathdatas());
    index(tables.stageDatas, predata->mutable_stagedatas());
    index(tables.roomDatas, predata->mutable_roomdatas());
    index(tables.roomBuildDatas, predata->mutable_roombuilddatas());
    index(tables.monsterDatas, predata->mutable_monsterdatas());
    index(tables.monsterLevelDatas, predata->mutable_monsterleveldatas());
    index(tables.skillDatas, predata->mutable_skilldatas());
    index(tables.skillBulletDatas, predata->mutable_skillbulletdatas());
    index(tables.skillBuffDatas, predata->mutable_skillbuffdatas());
    index(tables.itemDatas, predata->mutable_itemdatas());
    index(tables.dropGroupDatas, predata->mutable_dropgroupdatas());
    index(tables.languageDatas, predata->mutable_languagedatas());
    return tables;
}

}  // namespace kestrix::data
