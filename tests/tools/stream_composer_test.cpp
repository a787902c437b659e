/*
 * Checks how text of cells separated by semicolons becomes typed table rows. Compose picks the row
 * type by the table's name and returns an optional variant, which RowsOf opens for the type a test
 * expects. An unknown table gives an empty optional, while a cell that does not fit or a repeated
 * key throws TableTextError. ComposeFile does the same for a file.
 */
#include "tools/stream_composer.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace {

using namespace QV::Test;

// Throws if the table is empty or holds another row type, which fails the test. The result refers
// into the argument, often a temporary that dies with the statement, so callers copy the rows into
// a plain auto variable and do not bind a reference.
template <class Row>
const auto& RowsOf(const std::optional<AnyTable>& table) {
    return std::get<ComposedTable<Row>>(table.value()).rows;
}

TEST(StreamComposer, CountsRowsByWholeGroupsOfCells) {
    struct Case {
        std::string text;
        std::size_t rows;
    };
    for (const auto& [text, rows] : std::vector<Case>{
             {"", 0},
             {"1;2;3;", 1},            // the trailing empty cell completes no row
             {"1;2;3;\n4;5;6;\n", 2},  // a line break before a number is white space
             {"1;2;3;4;5;6;7;8", 2},   // 2×3+2 cells: the last two are ignored
         }) {
        EXPECT_EQ(RowsOf<TableHeader_TargetScore>(StreamComposer::Compose("TargetScore", text)).size(), rows) << text;
    }
}

TEST(StreamComposer, ReadsNumbersAndEnumerationsWithoutTheLocale) {
    // The 17 cells make one row. Blanks around a number are passed over, as in " -0.25 ", while
    // the blank inside the text "a b" is kept.
    const auto target = RowsOf<TableHeader_TargetData>(
        StreamComposer::Compose("TargetData", "7;1;2;3;a b;-4;1.5e2; -0.25 ;3;0;anim;0;0.5;1;2.5;3;1e-3;"));
    ASSERT_EQ(target.size(), 1U);
    EXPECT_EQ(target[0].second.Life, -4);
    EXPECT_FLOAT_EQ(target[0].second.PosX, 150.0f);
    EXPECT_FLOAT_EQ(target[0].second.PosY, -0.25f);
    EXPECT_EQ(target[0].second.SpecialScoreIndex, "a b");
    EXPECT_FLOAT_EQ(target[0].second.Radius, 0.001f);

    // An enumeration cell may hold a member's name or its number: the first row says ReduceWind
    // and Turn, the second 7 for Power and 1 for Play.
    const auto effects = RowsOf<TableHeader_ItemEffect>(
        StreamComposer::Compose("ItemEffect", "Wind;ReduceWind;calm;5;1;Turn;Power;7;strong;10;2;1;"));
    ASSERT_EQ(effects.size(), 2U);
    EXPECT_EQ(effects[0].second.EffectType, Enum_EffectType::ReduceWind);
    EXPECT_EQ(effects[0].second.EffectDuration, Enum_EffectDuration::Turn);
    EXPECT_EQ(effects[1].second.EffectType, Enum_EffectType::Power);  // by its number
    EXPECT_EQ(effects[1].second.EffectDuration, Enum_EffectDuration::Play);
}

TEST(StreamComposer, AKeyInTheFirstColumnKeepsItsLineBreak) {
    // Text cells are not trimmed, unlike numbers, so the second key starts with the line break.
    // The two keys therefore differ, and the second row is not refused as a repeat of the first.
    const auto effects = RowsOf<TableHeader_ItemEffect>(
        StreamComposer::Compose("ItemEffect", "Wind;ReduceWind;a;1;1;Play;\nWind;ReduceWind;b;1;1;Play;"));
    ASSERT_EQ(effects.size(), 2U);
    EXPECT_EQ(effects[1].first, "\nWind");
}

TEST(StreamComposer, RefusesCellsThatDoNotFitAndSecondRowsOfAKey) {
    struct Case {
        const char* table;
        const char* text;
        const char* message;
    };
    for (const auto& [table, text, message] : std::vector<Case>{
             {"TargetScore", "1;;3;", "int : empty table column (row 1, column GroupID)"},
             {"TargetScore", "1;2.5;3;", "int : empty table column"},
             {"TargetShapeData", "1;a;b;c;d;wide;2;", "float : empty table column (row 1, column Width)"},
             {"TargetScore", "1;99999999999;3;", "out of range"},
             {"ItemEffect", "x;Loud;a;1;1;Play;", "\"Loud\" is no member of Enum_EffectType"},
             {"TargetScore", "1;2;3;1;4;5;", "a second row has the ID 1"},
         }) {
        try {
            StreamComposer::Compose(table, std::string_view(text));
            // Reached only if Compose accepts the text. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << text;
        } catch (const TableTextError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST(StreamComposer, KnowsNoOtherTables) {
    EXPECT_FALSE(StreamComposer::Compose("Weapons", std::string_view("1;2;3;")));
    // Ties the list of names to the list of row types, so a table added to only one of them is
    // noticed.
    EXPECT_EQ(StreamComposer::Names().size(), std::tuple_size_v<TableRowTypes>);
}

TEST(StreamComposer, ReadsAFileWithAByteOrderMark) {
    const support::TempFolder folder;
    // The literal is split because a hex escape takes in every hex digit after it: written as one,
    // the 5 would become part of the last escape.
    folder.Write("score.txt",
                 "\xEF\xBB\xBF"
                 "5;1;2;");
    const auto rows = RowsOf<TableHeader_TargetScore>(StreamComposer::ComposeFile("TargetScore", folder / "score.txt"));
    ASSERT_EQ(rows.size(), 1U);
    // The mark has to be skipped before the first cell, or the ID would not read as the number 5.
    EXPECT_EQ(rows[0].first, 5);
    EXPECT_THROW(StreamComposer::ComposeFile("TargetScore", folder / "none.txt"), TableTextError);
}

}  // namespace
