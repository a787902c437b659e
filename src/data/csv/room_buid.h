#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/csv/csv_data_base.h"
#include "engine/core/math.h"

namespace nudra {

/// A combat room's layout as a designer's spreadsheet holds it. The game takes its rooms from the game data.
struct RoomBuid : CSVDataBase {
    int id = 0;
    int templateNum = 0;
    std::string complexName;
    int roomID = 0;
    std::vector<int> monsterIDs;
    std::vector<std::string> prefabNames;
    std::vector<engine::Vec3> prefabPos;
    std::vector<engine::Vec3> prefabScales;
    std::vector<engine::Vec3> prefabRotations;
    std::string block;

    static constexpr std::tuple kColumns{
        CSVColumn("id", &RoomBuid::id, "Id"),
        CSVColumn("templateNum", &RoomBuid::templateNum, "Template"),
        CSVColumn("complexName", &RoomBuid::complexName, "Name"),
        CSVColumn("roomID", &RoomBuid::roomID, "Room"),
        CSVColumn("monsterIDs", &RoomBuid::monsterIDs, "Monsters"),
        CSVColumn("prefabNames", &RoomBuid::prefabNames, "Objects"),
        CSVColumn("prefabPos", &RoomBuid::prefabPos, "Positions"),
        CSVColumn("prefabScales", &RoomBuid::prefabScales, "Scales"),
        CSVColumn("prefabRotations", &RoomBuid::prefabRotations, "Rotations"),
        CSVColumn("block", &RoomBuid::block, "Block"),
    };
};

}  // namespace nudra
