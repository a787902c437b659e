/*
 * Pins down the byte format of tables and match recordings, and the limits of the JSON readers
 * beside it. Most cases pass a message through `kModel`, which picks the codec by type, and
 * compare the result with bytes spelled out in hexadecimal. Others feed in damaged or out-of-range
 * data and expect a `ProtoError`, not a quietly altered value.
 */
#include "data/records/proto_model.h"

#include <gmock/gmock.h>

#include "data/pro_challenge_data_ex.h"
#include "data/records/engine_cfg.h"
#include "data/records/json_codec.h"
#include "data/records/json_rows.h"
#include "data/records/manifest.h"
#include "data/records/proto_wire.h"
#include "hex.h"
#include "replay/format/match_record.h"

namespace {

using namespace QV::Protobuf;

constexpr ProtoModel kModel;

// `typeid` on a reference gives the actual class of the object, so a derived message is looked up
// as itself and not as its base.
std::string Write(const ProMessage& message) {
    return kModel.Write(typeid(message), message);
}

// Returns a copy that outlives the object made by the model. The cast to a reference throws if the
// model returned another type.
template <class T>
T Read(const std::string& hex) {
    return dynamic_cast<T&>(*kModel.Read(typeid(T), Hex(hex)));
}

TEST(TableCodec, WritesOnlyWhatDiffersFromTheDefault) {
    const auto row = std::make_shared<ProTargetDataCfg>();
    row->ID = 7;
    row->ResourceName = "";
    row->PosX = -0.0f;
    row->Scale = 1;
    row->ReID = -1;
    ProTargetDataFamily family;
    family.newContainer(2);
    family.addElement(std::make_shared<ProBowCfg>());
    family.addElement(row);

    // The row takes 22 bytes, hence `16`. -0.0 equals the default and is left out, while an empty
    // text that was set is written as `12 00`. The -1 takes ten bytes, being widened to 64 bits.
    // The bow added to this family leaves nothing.
    const std::string bytes = "0a 16 08 07 12 00 8d 01 00 00 80 3f 98 01 ff ff ff ff ff ff ff ff ff 01";
    EXPECT_EQ(Write(family), Hex(bytes));

    const auto read = Read<ProTargetDataFamily>(bytes).F;
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->ReID, -1);
    EXPECT_TRUE(read[0]->ResourceName.IsSet());
    EXPECT_FALSE(read[0]->Child.IsSet());
}

TEST(TableCodec, SkipsUnknownFieldsAndKeepsTheLastOfARepeatedOne) {
    // `Life` occurs twice in the first row, as 1 and then 2, and the later one holds. The closing
    // `0a 00` is a row without fields, which still counts and has defaults.
    const auto rows = Read<ProTargetDataFamily>("0a 07 18 01 3a 01 41 18 02  10 05  0a 00").F;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Life, 2);
    EXPECT_EQ(rows[1]->ID, 0);
}

TEST(TableCodec, RefusesBadInput) {
    // Several rows sit just past a limit: `80 80 02` is 32768 and `80 80 04` is 65536. In "length
    // past the end", 5 bytes are announced and 2 follow.
    const struct {
        const char* why;
        std::type_index type;
        const char* bytes;
    } cases[] = {
        {"constraint 0", typeid(ProChallengeData), "58 00"},
        {"effect type 10", typeid(ProItemEffect), "10 0a"},
        {"manifest operator 1", typeid(ProABManifest), "08 01"},
        {"cut varint", typeid(ProBowCfg), "08 80"},
        {"cut header", typeid(ProBowCfg), "08 01 80"},
        {"field 0", typeid(ProBowCfg), "00"},
        {"length past the end", typeid(ProBowFamilly), "0a 05 08 01"},
        {"huge length", typeid(ProBowFamilly), "0a ff ff ff ff 0f"},
        {"text for a number", typeid(ProBowCfg), "0a 00"},
        {"type without a codec", typeid(ProArmCfgFamilly), ""},
        {"button 4", typeid(ProMatch), "22 02 18 04"},
        {"round 32768", typeid(ProMatch), "12 06 5a 04 10 80 80 02"},
        {"half 65536", typeid(ProVec2_Half), "08 80 80 04"},
        {"a touch among the tracks", typeid(ProMatch), "1a 02 62 00"},
    };
    for (const auto& c : cases) EXPECT_THROW(kModel.Read(c.type, Hex(c.bytes)), ProtoError) << c.why;
}

TEST(TableCodec, RefusesDerivedClassesAndStrayEnumerators) {
    ProChallengeDataFamilly family;
    family.F = {std::make_shared<ProChallengeDataEx>()};
    EXPECT_THAT([&] { Write(family); }, testing::ThrowsMessage<ProtoError>(testing::HasSubstr("ProChallengeDataEx")));

    ProItemEffect effect;
    effect.EffectDuration = static_cast<Enum_EffectDuration>(5);
    EXPECT_THROW(Write(effect), ProtoError);

    ProMatch match;
    match.rec = {std::make_shared<ProBtnRec>()};
    EXPECT_THROW(Write(match), ProtoError);
}

TEST(ProtoModel, DispatchesByKey) {
    EXPECT_EQ(kModel.GetKeyImpl(typeid(ProTouch)), 33);
    EXPECT_EQ(kModel.GetKeyImpl(typeid(ABOperator)), 52);
    EXPECT_EQ(kModel.GetKeyImpl(typeid(ProChallengeDataEx)), -1);

    const ProValue<OP> op(OP::FieldData);
    // Both calls share this writer, yet a single field comes out, with its zero written in full.
    ProtoWriter writer;
    kModel.Serialize(53, &op, writer);
    kModel.Serialize(41, &op, writer);
    EXPECT_EQ(writer.Bytes(), Hex("08 00"));
    EXPECT_THROW(kModel.Serialize(4, &op, writer), ProtoError);
    EXPECT_THROW(kModel.Serialize(4, nullptr, writer), ProtoError);

    const auto effect = kModel.Read(typeid(Enum_EffectType), Hex("08 09"));
    EXPECT_EQ(dynamic_cast<ProValue<Enum_EffectType>&>(*effect).value, Enum_EffectType::Max);
}

TEST(MatchRecord, HasItsExactLayout) {
    const auto begin = std::make_shared<ProMatchBegin>();
    begin->fid = 9;
    const auto track = std::make_shared<ProTMove>();
    track->m = {{0, 0}, {1, 0}};
    const auto pause = std::make_shared<ProBtnRec>();
    pause->b = ProBtnEnum::BTN_PAUSE;
    ProMatch match;
    match.rec = {begin, nullptr, std::make_shared<ProRoundBegin>(), std::make_shared<ProTouch>()};
    match.trec = {track};
    match.brec = {pause};
    match.fr = 60;

    // The fields of the derived class come first and the operator after them, as in `52 02 30 09`
    // before `08 02`. The null entry leaves no bytes.
    const std::string bytes =
        "12 06 52 02 30 09 08 02 "
        "12 06 5a 02 1a 00 08 03 "
        "12 0c 62 0a 0a 02 12 00 12 02 12 00 1a 00 "
        "1a 0b 6a 09 1a 00 1a 05 0d 00 00 80 3f "
        "22 02 18 02 "
        "28 3c";
    EXPECT_EQ(Write(match), Hex(bytes));
    EXPECT_EQ(Write(Read<ProMatch>(bytes)), Hex(bytes));
}

TEST(MatchRecord, KeepsAnEarlyOperatorAndMergesRepeatedMessages) {
    // Here the operator precedes the body. The two `1a` parts are one vector sent in pieces, x = 1
    // and then y = 2, and neither may wipe out the other.
    const auto match = Read<ProMatch>("12 12 08 01 5a 0e 1a 05 0d 00 00 80 3f 1a 05 15 00 00 00 40");
    const auto& round = dynamic_cast<const ProRoundBegin&>(*match.rec.at(0));
    EXPECT_EQ(round.Op, Operator::OP_BTN);
    EXPECT_EQ(round.w.x, 1);
    EXPECT_EQ(round.w.y, 2);
}

TEST(EngineCfg, TheManifestFollowsTheTrueEndOfTheObject) {
    using QV::Data::EngineCfg;
    // A brace within a quoted text and a nested object both come before the real end, so looking
    // for the first `}` would cut too early.
    const std::string json =
        "\xEF\xBB\xBF"
        R"({"Country": "\"}", "Other": {"a": 1}, "FrameRate": 60})";

    const auto file = EngineCfg::WithManifest(json + "a long, stale manifest", "}{");
    ASSERT_EQ(file, json + "}{");
    const auto cfg = EngineCfg::Parse(*file);
    ASSERT_TRUE(cfg);
    EXPECT_EQ(cfg->FrameRate, 60);
    EXPECT_EQ(cfg->Country, "\"}");

    for (const char* damaged : {"", "{\"FrameRate\": 6", "{\"FrameRate\": \"x\"}", "{\"VersionCode\": 1e58}"})
        EXPECT_FALSE(EngineCfg::Parse(damaged));
}

TEST(JsonCodec, RefusesANumberThatItsFieldCannotHold) {
    // 18446744073709551615 would turn into -1 if merely cut to 32 bits, so the range has to be
    // checked before converting.
    for (const char* line : {R"({"ID": 2147483648})", R"({"ID": -2147483649})", R"({"ID": 18446744073709551615})",
                             R"({"ID": 2147483648.0})", R"({"ID": -1e10})", R"({"xRotValue": 1e39})"}) {
        EXPECT_THROW(FromJson<AimConfigData>(line), ProtoError) << line;
    }
    const auto edges = FromJson<AimConfigData>(R"({"ID": -2147483648, "xRotValue": -3.4e38, "yRotValue": 7})");
    EXPECT_EQ(edges.ID, -2147483648);
    EXPECT_EQ(edges.xRotValue, -3.4e38f);
    EXPECT_EQ(edges.yRotValue, 7);
    EXPECT_EQ(FromJson<AimConfigData>(R"({"ID": 2147483647.0})").ID, 2147483647);
}

}  // namespace
