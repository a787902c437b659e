/*
 * Checks that CSV tables survive writing and reading, in memory and through a file, and that
 * faulty lines do not spoil the rest. Lamp covers the kinds of column in memory, while the game's
 * RoomBuid goes through the file. Round trips are compared as text: content is parsed, written
 * again and must come out the same.
 */
#include "data/csv/csv_helper.h"

#include <gtest/gtest.h>

#include "data/csv/room_buid.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace nudra {
namespace {

struct Lamp : CSVDataBase {
    int id = 0;
    bool lit = false;
    // Not zero, so that a column missing from the text can be told from one read as 0.
    float range = 5;
    engine::Vec3 place;
    std::vector<float> flicker;

    static constexpr std::tuple kColumns{CSVColumn("id", &Lamp::id), CSVColumn("lit", &Lamp::lit),
                                         CSVColumn("range", &Lamp::range), CSVColumn("place", &Lamp::place),
                                         CSVColumn("flicker", &Lamp::flicker)};
};

TEST(Csv, WhatIsWrittenReadsBack) {
    const auto lamp = std::make_shared<Lamp>(Lamp{{}, 4, true, 0.125f, {1, -2.5f, 3}, {0.5f, 2}});
    RowTable<Lamp> lamps;
    lamps.Set(4, lamp);
    const std::string content = CSVHelper::GetCSVContent(lamps);
    // Names come first, then a row of titles, empty here, then the data. A single float keeps its
    // digits, as in 0.125, while vectors and lists are written with two decimals.
    EXPECT_EQ(content, "id,lit,range,place,flicker\n,,,,\n4,True,0.125,|1.00&-2.50&3.00,0.50|2.00");
    EXPECT_EQ(CSVHelper::GetCSVContent(CSVHelper::GetTableData<Lamp>(content)), content);
}

TEST(Csv, ATableSurvivesItsFile) {
    const support::TempFolder folder;
    engine::Files::CreateFolders(folder / "package/resources");
    engine::Platform::Options options;
    options.packageFolder = folder / "package";
    options.dataFolder = folder / "data";
    const engine::Platform platform(options);

    RowTable<RoomBuid> rooms;
    // Out of order on purpose: the rows are written as they were set, which puts room 5 last.
    for (const int id : {3, 7, 5}) {
        rooms.Set(id, std::make_shared<RoomBuid>());
        rooms.At(id).id = id;
    }
    rooms.At(7).monsterIDs = {1, 2};
    rooms.At(7).prefabNames = {"Keg", "Gate"};
    rooms.At(7).prefabPos = {{1, 2, 3}, {4, 5, 6}};
    rooms.At(5).block = "\u5927\u5385";
    const std::string content = CSVHelper::GetCSVContent(rooms);

    ASSERT_TRUE(CSVHelper::WriteCSV("Rooms", content, "GB2312"));
    // The two characters take two bytes each in GB2312, where UTF-8 would need three.
    EXPECT_TRUE(folder.Read("Data/CSVs/Rooms.csv").ends_with("\xB4\xF3\xCC\xFC\n"));
    EXPECT_EQ(CSVHelper::GetCSVContent(CSVHelper::GetTableData<RoomBuid>(CSVHelper::ReadCSV("Rooms"))), content);
    // The count is the highest id, not the number of rows, which is 3.
    EXPECT_EQ(CSVHelper::GetDataCount("Rooms"), 7);

    folder.Write("Data/CSVs/Open.csv", "id\nId\n12");
    EXPECT_EQ(CSVHelper::GetDataCount("Open"), 12);

    // A comma would split the cell in two on reading, so writing has to refuse it.
    rooms.At(5).block = "a,b";
    EXPECT_THROW(CSVHelper::GetCSVContent(rooms), std::invalid_argument);
}

TEST(Csv, ABadShortOrEmptyLineCostsNoOtherLine) {
    const support::LogCapture log;
    const auto lamps = CSVHelper::GetTableData<Lamp>(
        "id,other,lit,place\r\ntitles\r\n1\r\n\r\n2,x,maybe,\r\n3,x,TRUE,#1&2&3,extra\r\n3,x,false,\r\n");

    EXPECT_EQ(lamps.size(), 2);
    EXPECT_FALSE(lamps.At(1).lit);
    EXPECT_TRUE(lamps.At(3).lit);
    EXPECT_EQ(lamps.At(3).place, (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(lamps.At(3).range, 5);
    EXPECT_TRUE(log.Contains("exception in line:4") && log.Contains("exception in line:6")) << log.Text();

    // A header alone gives an empty table and a logged message, not an exception.
    EXPECT_TRUE(CSVHelper::GetTableData<Lamp>("id").empty());
    EXPECT_TRUE(log.Contains("the table is empty:2"));
}

}  // namespace
}  // namespace nudra
