/*
 * Compiles a full set of content tables in memory and checks the files that come out, then breaks
 * one table at a time and checks the error. Each test starts from SoundTables, which joins the
 * small battle in kBattle with weapon and text files from the content folder, and Compile turns
 * such a set into output files by path. One test also sends the binary game data through protoc,
 * with schemas rewritten to use map fields, and expects the same bytes once the entries are
 * sorted. Edits to the content files can therefore upset the values and messages expected here.
 */
#include "packer/tables/tables.h"

#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <regex>

#include "data/game_tables.h"
#include "data/proto_serializer.h"
#include "data/records/GamePredata.pb.h"
#include "data/records/record_ops.h"
#include "data/records/table_rows.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "packer/yaml.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace packer {
namespace {

using namespace kestrix::data;
using Tables = std::map<std::string, std::string>;

/// The smallest sound battle and practice level, on top of the game's own weapons and start-up rows.
const Tables kBattle = {
    {"StageDatas", R"(
shared:
  - &stage {waveStepTime: 9, sameTimeMaxMonsterCount: 3, rewardResidueHp: 5}
rows:
  - <<: *stage
    id: 1
    commonRoomCount: 2
    commonRooms: [4]
    commonEnemys: {102: 30, 101: 70}
    waveEnemyCount: {2: 100}
    commonEnemyWaves: {1: 100}
    dropGroups: {Boss: 6, Enemy: 6})"},
    {"RoomDatas", "[{id: 4, resName: Crypt}]"},
    {"FieldData", "[{ID: 1, FieldShapeID: 8}, {ID: 101, RoundFactorGroupID: 101, FieldShapeID: 8}]"},
    {"FieldShapeData", "[{ID: 8}]"},
    {"ChallengeData", R"(
- {ID: 1, FieldID: 1, ConstraintType: Count, Condition: '1#2#3'}
- {ID: 101, FieldID: 101, ConstraintType: Count, Condition: '1#2#3'})"},
    {"TargetData", "[{ID: 101, Life: 5, Scale: 1}, {ID: 102, Life: 1}, {ID: 103, Life: 2}, {ID: 5101, Life: 1}]"},
    {"levels/practice", R"(
- id: 101
  realID: 1
  fittedWeapon: Riflt
  roundTargetIds: {5101: 1}
  rewardedItems: [{type: CurrencyItem, subType: 1, num: 20}, {type: CurrencyItem, subType: 2, num: 1}])"},
    {"RoundFactorGroup", "[{ID: 101, GroupID: 101, Round: 1, TargetGroupID: '101'}]"},
    {"TargetGroup", "[{ID: 10101, GroupID: 101, TargetID: 5101}]"},
    {"monsterDatas", R"(
- {ID: 101, monsterFaceTo: FaceLeft, monsterSkills: [1], dropTargetID: 103}
- {ID: 102, monsterType: Normal, deadEvent: UIAward, dropGroupID: 6}
- {ID: 103, monsterType: Blast})"},
    {"monsterLevelDatas", "[{id: 101, levels: {2: 10, 12: 110}}]"},
    {"skillDatas", "[{id: 1, launchNumber: 1, treatmentRate: 100, bullets: [2]}]"},
    {"skillBulletDatas", "[{id: 2, bulletType: NormalBullet}]"},
    {"itemDatas", "[{id: 5, itemDescription: 20000}]"},
    {"dropGroupDatas", "[{id: 6, dropItemIDs: [5], dropItemRates: [1], dropMinNumber: 1}]"},
};

// The keys matter beyond lookup, because Compile parses each text under its key: the prompts file
// is stored as languageDatas, so its mistakes are reported by that name.
Tables SoundTables() {
    Tables tables = kBattle;
    const auto read = [](const std::string& file) { return Source{CONTENT_FOLDER "/" + file + ".yaml", file}.Read(); };
    for (const std::string name : {"tuning", "String", "ItemEffect", "Bow", "Crosshair", "Arrow", "WeaponsParameters",
                                   "weapons/ladder", "weapons/special", "weapons/practice"}) {
        tables[name] = read("tables/" + name);
    }
    tables["languageDatas"] = read("texts/prompts");
    return tables;
}

Output::Files Compile(const Tables& tables) {
    std::vector<TableDocument> documents;
    // The part of a key before the slash picks the table, so weapons/ladder and weapons/special
    // both feed weapons, while the parser gets the whole key and an error can say
    // levels/practice:2. The map yields its keys in sorted order, which puts monsterDatas ahead of
    // monsterDatas/ranks.
    for (const auto& [name, text] : tables)
        documents.push_back({name.substr(0, name.find('/')), ParseYaml(text, name)});
    Output out;
    CompileTables(documents, out);
    return out.Take();
}

TEST(Tables, CompileIntoWhatTheGameReads) {
    const Output::Files files = Compile(SoundTables());
    const auto predata = std::make_shared<GamePredata>();
    ASSERT_TRUE(ParseRecord(*predata, files.at("ReadWritePath/Config/GamePredata.bin")));
    const GameTables game = GameTables::Index(predata);

    // waveStepTime stands only in the shared block and reaches the row through the merge key. The
    // entries must keep the order they are written in: 102 before 101, and Boss before Enemy.
    const StageData& stage = game.stageDatas.At(1);
    EXPECT_EQ(stage.wavesteptime(), 9);
    EXPECT_EQ(stage.commonenemys(0).key(), 102);
    EXPECT_EQ(stage.dropgroups(0).key(), Boss);

    // The row gives levels 2 and 12 alone, as 10 and 110. Level 1 takes the first value, level 7
    // lies on the line between them, 10 + (7 - 2) * 100 / 10 = 60, and level 100 stays at the last
    // value.
    const MonsterLevelData& life = game.monsterLevelDatas.At(101);
    EXPECT_EQ(life.level1(), 10);
    EXPECT_EQ(life.level7(), 60);
    EXPECT_EQ(life.level100(), 110);

    // A weapon holds ids of property rows, and nextproid leads from one row to the row of the
    // following level.
    const WeaponProperties& clip = game.weaponPropertiesDatas.At(game.weapons.At(40).properties(2));
    EXPECT_EQ(clip.ptype(), ClipNumber);
    EXPECT_EQ(game.weaponPropertiesDatas.At(clip.nextproid()).plevel(), 2);

    const auto challenges = QV::Data::ProtoSerializer::deserializeProtoObj<ProChallengeDataFamilly>(
        files.at("ReadWritePath/Config/ChallengeData.cfg"));
    EXPECT_EQ(challenges->F.at(0)->ConstraintType, Enum_ConstraintType::Count);
    // Compared as raw text: the file has to open with the row of ID 1 itself, with no bracket or
    // wrapper before it.
    EXPECT_THAT(files.at("ReadWritePath/Config/String.cfg"), testing::StartsWith(R"({"ID":1,"text":")"));
}

/// The schemas as they would be declared with maps: each entry record and its repeated field become one map field.
void WriteWithMaps(const support::TempFolder& folder) {
    // Matches only an entry written on one line with key = 1 and value = 2. The groups hold the
    // entry's name, its key type and its value type; a message laid out otherwise stays as it is.
    const std::regex entry(R"( *message (\w+Entry) \{ optional (\w+) key = 1; optional (\w+) value = 2; \}\n)");
    for (const auto& file : std::filesystem::directory_iterator(SCHEMA_FOLDER "/data/records")) {
        if (file.path().extension() != ".proto") continue;
        std::string schema = engine::Files::Read(file.path().string()).value();
        // Each pass cuts out one entry message and turns "repeated XEntry " into "map<K, V> ",
        // leaving the field's name and number alone. The loop ends because the matched message is
        // gone. The match points into schema, so everything needed from it is read before schema
        // is assigned.
        for (std::smatch found; std::regex_search(schema, found, entry);) {
            const std::string map = "map<" + found[2].str() + ", " + found[3].str() + "> ";
            schema = std::regex_replace(found.prefix().str() + found.suffix().str(),
                                        std::regex("repeated " + found[1].str() + " "), map);
        }
        // The copies keep the data/records path under maps, so protoc finds the same relative file
        // names whichever root it is given.
        folder.Write("maps/data/records/" + file.path().filename().string(), schema);
    }
}

/// Puts the entries of every map in the order of their keys, as protobuf writes maps when asked to be deterministic.
void SortMaps(google::protobuf::Message& record) {
    using google::protobuf::FieldDescriptor;
    const auto* reflection = record.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    // Lists only the fields that are set, so absent messages are neither visited nor created.
    reflection->ListFields(record, &fields);
    for (const FieldDescriptor* field : fields) {
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (!field->is_repeated()) {
            SortMaps(*reflection->MutableMessage(&record, field));
            continue;
        }
        const int count = reflection->FieldSize(record, field);
        // Goes into the elements first, since a repeated message may hold maps of its own, whether
        // or not it is an entry itself.
        for (int i = 0; i < count; ++i) SortMaps(*reflection->MutableRepeatedMessage(&record, field, i));
        // Entries are known by the end of their name alone. Other repeated messages keep their
        // order, which is part of the data.
        if (!field->message_type()->name().ends_with("Entry")) continue;

        const auto keyOf = [&](int i) {
            const auto& entry = reflection->GetRepeatedMessage(record, field, i);
            // Relies on the key being the first field declared in the entry and an int32;
            // reflection aborts on a field of another type.
            return entry.GetReflection()->GetInt32(entry, field->message_type()->field(0));
        };
        // Insertion sort by neighbouring swaps, as reflection offers SwapElements: keys 102, 101
        // become 101, 102. The strict comparison leaves equal keys in their order.
        for (int i = 1; i < count; ++i) {
            for (int j = i; j > 0 && keyOf(j - 1) > keyOf(j); --j) reflection->SwapElements(&record, field, j - 1, j);
        }
    }
}

TEST(Tables, TheGameDataIsWhatProtobufWritesForTheSchemaWithMaps) {
    const support::TempFolder folder;
    WriteWithMaps(folder);
    const std::string bytes = Compile(SoundTables()).at("ReadWritePath/Config/GamePredata.bin");
    folder.Write("GamePredata.bin", bytes);
    // protoc reads standard input alone.
    const std::string command =
        R"("$0" -I "$1" $2=kestrix.data.GamePredata data/records/GamePredata.proto <"$3" >"$4")";
    // After sh -c, the first argument becomes $0, here protoc, and the rest $1 to $4. $2 is
    // unquoted on purpose of use: "--deterministic_output --encode" must split into two options,
    // the last of which takes the message name after the equals sign.
    const auto protoc = [&](const std::string& schemas, const std::string& mode, const std::string& from,
                            const std::string& to) {
        const support::Finished run =
            support::Run({"sh", "-c", command, PROTOC, schemas, mode, folder / from, folder / to});
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        // Even a warning from protoc fails the test.
        EXPECT_EQ(run.errors, "");
    };
    // Text is the bridge between the two schemas, because protobuf prints a map entry just like a
    // repeated message with key and value.
    protoc(SCHEMA_FOLDER, "--decode", "GamePredata.bin", "GamePredata.txt");
    protoc(folder / "maps", "--deterministic_output --encode", "GamePredata.txt", "maps.bin");

    std::string text = folder.Read("GamePredata.txt");
    // Without white space the checks below do not depend on how protoc indents.
    std::erase_if(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    EXPECT_THAT(text, testing::HasSubstr("commonEnemys{key:102value:30}commonEnemys{key:101value:70}"));
    // Enemy has the key 0, and it must still appear: a writer that drops zeros would leave the
    // entry without its key.
    EXPECT_THAT(text, testing::HasSubstr("dropGroups{key:2value:6}dropGroups{key:0value:6}"));

    // The order of a map's entries is protobuf's to choose; the bytes of each are not.
    GamePredata sorted;
    ASSERT_TRUE(sorted.ParseFromString(bytes));
    SortMaps(sorted);
    EXPECT_EQ(folder.Read("maps.bin"), sorted.SerializeAsString());
}

TEST(Tables, ARankOfAMonsterIsOneRow) {
    Tables tables = SoundTables();
    // The slash makes this a second document for monsterDatas, beside the rows of kBattle. One row
    // here yields a monster, its life by level and its target.
    tables["monsterDatas/ranks"] = R"(
- &first {id: 201, target: {ResourceName: Ghoul, Life: 1, Scale: 1}, levels: {1: 10, 3: 30}}
- {<<: *first, id: 202, toughness: 1.5, scale: 2})";
    const Output::Files files = Compile(tables);

    const auto predata = std::make_shared<GamePredata>();
    ASSERT_TRUE(ParseRecord(*predata, files.at("ReadWritePath/Config/GamePredata.bin")));
    const GameTables game = GameTables::Index(predata);
    // Level 2 lies halfway between 10 and 30. Monster 202 inherits the same levels, and its
    // toughness makes that 20 * 1.5 = 30.
    EXPECT_EQ(game.monsterLevelDatas.At(201).level2(), 20);
    EXPECT_EQ(game.monsterLevelDatas.At(202).level2(), 30);

    const auto targets = QV::Data::ProtoSerializer::deserializeProtoObj<ProTargetDataFamily>(
        files.at("ReadWritePath/Config/TargetData.cfg"));
    // Targets made from ranks come after the rows of TargetData, even after 5101, so the last one
    // is 202. Its own scale of 2 wins over the Scale of 1 in the merged target.
    EXPECT_EQ(targets->F.back()->ID, 202);
    EXPECT_EQ(targets->F.back()->ResourceName, "Ghoul");
    EXPECT_EQ(targets->F.back()->Scale, 2);
}

TEST(Tables, AMistakeIsNamedWithItsPlace) {
    const struct {
        const char* table;
        const char* sound;
        const char* broken;
        const char* message;
    } cases[] = {
        {"StageDatas", "commonRooms", "comonRooms", "StageDatas:8: StageData has no field 'comonRooms'"},
        {"StageDatas", "[4]", "[four]", "StageDatas:8: "},
        {"StageDatas", "[4]", "[9]", "StageDatas:5: there is no room 9"},
        {"StageDatas", "101: 70", "101: 60", "commonEnemys sum to 90"},
        {"StageDatas", "id: 1", "id: 2", "without gaps"},
        {"StageDatas", "id: 1", "id: 1\n    stageType: UnlimitedFirepower", "has one room"},
        {"StageDatas", "id: 1", "id: 1\n    assignEnemys: 101;x|101", "'x' in assignEnemys"},
        {"StageDatas", "waveStepTime: 9", "waveStepTime: 0", "waveStepTime must"},
        {"ChallengeData", "Count", "Time", "the constraint Count"},
        {"ChallengeData", "Count", "Cnt", "ChallengeData:2: 'Cnt' is no Enum_ConstraintType"},
        {"ChallengeData", "1#2#3", "1#2", "three whole numbers"},
        {"TargetData", "ID: 103", "ID: 102", "the id 102 is already used at TargetData:1"},
        {"TargetGroup", "GroupID: 101", "GroupID: 102", "levels/practice:2: level 101 has no TargetGroup rows"},
        {"RoundFactorGroup", "GroupID: 101", "GroupID: 102", "levels/practice:2: level 101 has no RoundFactorGroup"},
        {"FieldData", "RoundFactorGroupID: 101", "RoundFactorGroupID: 1", "FieldData:1: the RoundFactorGroupID"},
        {"levels/practice", "{5101: 1}", "{5101: 1, 102: 2}", "target 102 of roundTargetIds is not in TargetGroup"},
        {"levels/practice", "num: 1}]", "num: 1}]\n- {id: 102, realID: 1}", "levels/practice:7: realID 1 is"},
        {"levels/practice", "subType: 2, num: 1", "subType: 0, num: 1", "a currency reward's subType"},
        {"levels/practice", "{type: CurrencyItem, subType: 2, num: 1}", "{type: WeaponItem, subType: 999}",
         "levels/practice:2: the first reward is currency"},
        {"levels/practice", "CurrencyItem, subType: 1, num: 20}, {type: CurrencyItem, subType: 2, num: 1",
         "WeaponItem, subType: 40}, {type: WeaponItem, subType: 999", "there is no weapon 999"},
        {"TargetData", "Life: 2", "Life: 0", "a Life of at least 1"},
        {"TargetData", "Scale: 1", "Scale: 2", "keeps Scale 1"},
        {"monsterDatas", "Blast", "Blast, pathType: 1", "monsterDatas:4: a dropped bomb"},
        {"monsterDatas", "Normal", "Zombie", "no monsterLevelDatas row 102"},
        {"skillDatas", "launchNumber: 1, ", "", "launchNumber must"},
        {"skillDatas", "Rate: 100", "Rate: 50", "a heal"},
        {"skillBulletDatas", "NormalBullet", "HideBullet", "a heal"},
        {"dropGroupDatas", "[5]", "[0]", "no item 0"},
        {"weapons/ladder", "orderNum: 2\n", "orderNum: 99\n", "but the ladder is"},
        {"weapons/ladder", "ShootSpeedRate", "Speed", "weapons/ladder:"},
        {"weapons/special", "id: 1000", "id: 19", "weapon 19 is retired"},
        {"weapons/practice", "id: 31\n", "id: 131\n", "the shop lists weapon 31 as a common Riflt"},
        {"weapons/practice", "Riflt", "Sniper", "cannot aim"},
        {"weapons/practice", "displayBulletSpeed: 600", "displayBulletSpeed: 450", "an empty bar"},
        {"weapons/practice", "displayPrepareSpeed: 1.96", "displayPrepareSpeed: 2.2", "it follows Fieldfare"},
        {"weapons/practice", "displayScopeFOV: 43", "displayScopeFOV: 34", "it follows Fieldfare"},
        {"weapons/practice", "clipCapcity: 9", "clipCapcity: 10", "must be clipCapcity, 10"},
        {"languageDatas", "    de:", "    #", "lacks the columns de"},
        {"String", "ID: 3", "ID: 4", "row 3 is missing"},
        {"Stagez", "", "[]", "Stagez:1: there is no such table"},
    };
    for (const auto& c : cases) {
        // A fresh set for each case, so that one mistake cannot hide behind another.
        Tables tables = SoundTables();
        std::string& text = tables[c.table];
        // A table that is not in the set, such as Stagez, is created empty by the lookup above and
        // takes broken as its whole text. If sound no longer occurs in a content file, nothing is
        // broken, nothing is thrown and the case fails, so edits there have to be followed here.
        text = text.empty() ? c.broken : engine::ReplaceAll(text, c.sound, c.broken);
        EXPECT_THAT([&] { Compile(tables); },
                    testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(c.message)))
            << c.broken;
    }
}

}  // namespace
}  // namespace packer
