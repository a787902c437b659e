/*
 * Checks how records are parsed, merged, compared and hashed. Records are built or spelled out as
 * bytes, read back through the helpers, and examined for which value wins, what becomes of unknown
 * fields and what a failure leaves behind.
 */
#include "data/records/record_ops.h"

#include <gmock/gmock.h>

#include <cmath>

#include "data/records/FieldData.pb.h"
#include "data/records/GamePredata.pb.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/record_map.h"
#include "hex.h"

namespace kestrix::data {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Records, ARepeatedKeyTakesTheLastValueAndKeepsTheFirstPlace) {
    GamePredata written;
    auto& weights = *EntryFor(*written.mutable_stagedatas(), 1).mutable_value()->mutable_commonenemys();
    // Key 7 ends with 3 and key 3 with 5, but both stay ahead of 9, where they first appeared.
    for (const auto& [key, value] : {std::pair{7, 1}, {3, 2}, {7, 3}, {9, 4}, {3, 5}, {1, 6}}) {
        auto* entry = weights.Add();
        entry->set_key(key);
        entry->set_value(value);
    }

    GamePredata read;
    ASSERT_TRUE(ParseRecord(read, written.SerializeAsString()));

    std::vector<std::pair<int, int>> found;
    for (const auto& entry : read.stagedatas(0).value().commonenemys()) found.emplace_back(entry.key(), entry.value());
    EXPECT_THAT(found, ElementsAre(Pair(7, 3), Pair(3, 5), Pair(9, 4), Pair(1, 6)));
}

TEST(Records, UnknownFieldsSurviveARewriteExceptInFieldData) {
    PlayerInfo info;
    // Field 4 is unknown here; it is kept but moves behind the known field.
    ASSERT_TRUE(ParseRecord(info, Hex("20 05 3d 00 00 80 3f")));
    EXPECT_EQ(info.shotgunrangeratio(), 1);
    EXPECT_EQ(info.SerializeAsString(), Hex("3d 00 00 80 3f 20 05"));

    FieldDataArray fields;
    // Dropping `60 01` also shrinks the row's length from 4 to 2.
    ASSERT_TRUE(ParseRecord(fields, Hex("0a 04 08 07 60 01")));
    EXPECT_EQ(fields.SerializeAsString(), Hex("0a 02 08 07"));
}

TEST(Records, MergingOverwritesByKeyAndMalformedDataLeavesNothing) {
    PlayerInfo info;
    info.set_hp(4);
    EntryFor(*info.mutable_dayads(), "mon").set_value(1);
    PlayerInfo later;
    EntryFor(*later.mutable_dayads(), "mon").set_value(2);

    // The appended `18 00` is an explicit zero, and it replaces the 4.
    ASSERT_TRUE(MergeRecord(info, later.SerializeAsString() + Hex("18 00")));
    EXPECT_EQ(info.hp(), 0);
    EXPECT_EQ(info.dayads_size(), 1);
    // The 9 is readable before the cut, yet must not be applied. A failed merge keeps the old
    // values, whereas a failed parse empties the record.
    EXPECT_FALSE(MergeRecord(info, Hex("18 09 0a 05")));
    EXPECT_EQ(info.hp(), 0);
    EXPECT_EQ(ValueOr(info.dayads(), "mon", 0), 2);

    EXPECT_FALSE(ParseRecord(info, Hex("18 09 0a 05")));
    EXPECT_TRUE(RecordsEqual(info, PlayerInfo()));
}

TEST(Records, FloatsCompareByTheirBits) {
    GamePredata a;
    GamePredata b;
    // `==` would say the opposite in both cases: -0.0 equals 0.0, and NaN differs from itself.
    a.set_scopefov(-0.0f);
    EXPECT_FALSE(RecordsEqual(a, b));
    a.set_scopefov(NAN);
    b.set_scopefov(NAN);
    EXPECT_TRUE(RecordsEqual(a, b));
    EXPECT_EQ(HashRecord(a), HashRecord(b));
}

}  // namespace
}  // namespace kestrix::data
