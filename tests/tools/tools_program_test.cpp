// The developer's command line, run as a developer runs it, on small fixtures.

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <zip.h>

#include "data/install/install_manifest.h"
#include "data/proto_serializer.h"
#include "data/records/FieldData.pb.h"
#include "data/records/engine_cfg.h"
#include "data/records/table_fields.h"
#include "support/process.h"
#include "support/temp_folder.h"
#include "tools/encryption.h"

namespace {

using support::Built;
using support::Run;

// The argument list is taken by value, so the program's path can be put in front without touching
// the caller's vector. Whatever Run hands back carries the exit code and both output streams,
// which the tests below read.
support::Finished Tools(std::vector<std::string> arguments, const std::vector<std::string>& environment = {}) {
    arguments.insert(arguments.begin(), Built("marrowvane-tools"));
    return Run(arguments, environment);
}

bool Has(const std::string& text, std::string_view words) {
    return text.find(words) != std::string::npos;
}

// Each text goes to a game table and back, and has to return byte for byte, so separators, line
// ends and the spelling of numbers such as 1e+20 are checked as well as the values.
TEST(ToolsProgram, ConvertsTableTextIntoAGameTableAndBack) {
    const support::TempFolder folder;
    struct Case {
        const char* table;
        std::string text;
    };
    // Three of the tables end each row with a line break. The ItemEffect text has none: its twelve
    // columns are two rows of six, told apart by counting.
    for (const auto& [table, text] : std::vector<Case>{
             {"TargetScore", "1;10;100;\n2;10;50;\n3;11;-25;\n"},
             {"BowResource", "100;Bow/Bow;skin;Dummy;Arrow;-1.5;1.5;0;2;0.25;1;0;1e+20;\n"},
             {"CrosshairResource", "100;Crosshair/Cross;skin;Aim;\n"},
             {"ItemEffect", "ReduceWind;ReduceWind;calm;50;1;Turn;Power;Power;hard;20;2;Play;"},
         }) {
        folder.Write("in.txt", text);
        ASSERT_EQ(Tools({"to-table", table, folder / "in.txt", folder / "out.cfg"}).exitCode, 0) << table;
        ASSERT_EQ(Tools({"to-text", table, folder / "out.cfg", folder / "back.txt"}).exitCode, 0) << table;
        EXPECT_EQ(folder.Read("back.txt"), text) << table;
    }
    // Each case overwrites out.cfg, so after the loop it holds the last one. ItemEffect must
    // therefore stay last in the list. Reading it with the serializer shows that the file is a
    // real game table and not merely something that to-text understands.
    const auto family = QV::Data::ProtoSerializer::deserializeProtoObj<ProItemEffFamilly>(folder.Read("out.cfg"));
    ASSERT_EQ(family->F.size(), 2U);
    EXPECT_EQ(family->F[1]->EffectType, Enum_EffectType::Power);
}

TEST(ToolsProgram, NamesTheFaultOfBadInputAndFails) {
    const support::TempFolder folder;
    // The third column holds a letter where TargetScore takes a number, which is why the first
    // case below names row 1 and column Score.
    folder.Write("bad.txt", "1;10;x;");
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    for (const auto& [arguments, message] : std::vector<Case>{
             {{"compose", "TargetScore", folder / "bad.txt"}, "int : empty table column (row 1, column Score)"},
             {{"compose", "Weapons", folder / "bad.txt"}, "there is no table Weapons"},
             {{"to-text", "TargetScore", folder / "bad.txt", folder / "out.txt"}, "is no TargetScore table file"},
             {{"compose", "TargetScore", folder / "missing.txt"}, "File does not exist"},
             {{"frobnicate"}, "subcommand"},
         }) {
        const auto result = Tools(arguments);
        EXPECT_NE(result.exitCode, 0) << arguments[0];
        // Both streams are searched as one text, so a message may move from one to the other
        // without breaking the test.
        EXPECT_TRUE(Has(result.errors + result.output, message)) << result.errors << result.output;
    }
    // The to-text case above names out.txt as its target. A conversion that fails must not leave a
    // file there.
    EXPECT_FALSE(std::filesystem::exists(folder / "out.txt"));
    EXPECT_EQ(Tools({"--help"}).exitCode, 0);
}

TEST(ToolsProgram, WritesTheFieldTableInEachForm) {
    const support::TempFolder folder;
    // The third column is given once by name, RoundTime, and once by number, 0. The name has to
    // arrive as the value 1 in the forms checked below.
    folder.Write("FieldData.cfg", "1;11;RoundTime;w;t;3;i;s;0,0,0;p1;p2;\n2;12;0;w;t;4;i;s;1,0,0;p1;p2;\n");
    const auto config = folder / "ReadWritePath/Config/FieldData.cfg";

    // With both switches a single run writes two files side by side: JSON to FieldData.cfg and
    // protobuf to FieldDataP.cfg.
    ASSERT_EQ(Tools({"field-data", folder.Path(), "--json", "--protobuf"}).exitCode, 0);
    EXPECT_TRUE(Has(folder.Read("ReadWritePath/Config/FieldData.cfg"), R"("FactorApplyType":1)"));
    FieldDataArray array;
    ASSERT_TRUE(array.ParseFromString(folder.Read("ReadWritePath/Config/FieldDataP.cfg")));
    ASSERT_EQ(array.f_size(), 2);
    EXPECT_EQ(array.f(0).factorapplytype(), 1);
    EXPECT_EQ(array.f(1).playerpos2(), "p2");

    // The later form replaces the earlier, and keeps only the columns that the game's record has.
    ASSERT_EQ(Tools({"field-data", folder.Path()}).exitCode, 0);
    // Without a switch the command writes to the path that held the JSON, now in the form that the
    // serializer reads.
    const auto family = QV::Data::ProtoSerializer::deserializeProtoObj<ProFieldDataFamliy>(
        folder.Read("ReadWritePath/Config/FieldData.cfg"));
    ASSERT_EQ(family->F.size(), 2U);
    EXPECT_EQ(family->F[1]->FieldShapeID, 4);
    EXPECT_EQ(family->F[1]->DefaultPlayerPos, "1,0,0");
    EXPECT_TRUE(family->F[1]->Mark.empty());
}

// The load-times command needs several forms of one table at once, so the test first builds them
// with two runs of field-data and a rename.
TEST(ToolsProgram, TimesEachWayOfLoadingTheFieldTable) {
    const support::TempFolder folder;
    const std::string text = "1;11;RoundTime;w;t;3;i;s;0,0,0;p1;p2;\n";
    folder.Write("FieldData.cfg", text);
    // The same text is laid down twice: FieldData.cfg in the folder itself is the source for
    // field-data, while this copy lies among the configuration files.
    folder.Write("ReadWritePath/Config/Config.cfg", text);
    ASSERT_EQ(Tools({"field-data", folder.Path(), "--protobuf"}).exitCode, 0);
    // The next run writes FieldData.cfg anew as JSON, so the file from the first run has to be
    // moved to its own name before that. In the other order it would be lost.
    std::filesystem::rename(folder / "ReadWritePath/Config/FieldData.cfg",
                            folder / "ReadWritePath/Config/FieldDataPP.cfg");
    ASSERT_EQ(Tools({"field-data", folder.Path(), "--json"}).exitCode, 0);

    const auto result = Tools({"load-times", folder.Path()});
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    for (const auto* label : {"Load reference by tessaland : ", "type = ", "Load with json : ", "Load with protobuf : ",
                              "Load with protobuf with AOT : "}) {
        EXPECT_TRUE(Has(result.errors, label)) << label;
    }
    // With one of the forms taken away the command has to fail as a whole, not just leave out a
    // timing.
    std::filesystem::remove(folder / "ReadWritePath/Config/FieldDataP.cfg");
    EXPECT_NE(Tools({"load-times", folder.Path()}).exitCode, 0);
}

TEST(ToolsProgram, WritesTheSoundTableOfTheGamesSounds) {
    const support::TempFolder folder;
    const auto result = Tools({"sound-table", folder.Path()});
    ASSERT_EQ(result.exitCode, 0);
    // These sounds are reported on the error stream while the command still succeeds. The space
    // after SE_SHOOT keeps a longer name with the same beginning from matching.
    for (const auto* unknown : {"AMB_ROULETTE", "BGM_LASTSET", "SE_MEDAL_TAKE", "SE_MISSGROUND", "SE_SHOOT "}) {
        EXPECT_TRUE(Has(result.errors, unknown)) << unknown;
    }
    const auto family =
        QV::Data::ProtoSerializer::deserializeProtoObj<ProSoundFamily>(folder.Read("ReadWritePath/Config/Sound.cfg"));
    // The five sounds reported above get no row, which leaves 142 of 147.
    ASSERT_EQ(family->F.size(), 147U - 5U);
    EXPECT_EQ(family->F.front()->name, "BGM_LOBBY");
    EXPECT_EQ(family->F.front()->ID, 3);
    EXPECT_FLOAT_EQ(family->F.front()->vol, 1.0f);
}

TEST(ToolsProgram, WritesTheTenRowSoundTableOnlyOnce) {
    const support::TempFolder folder;
    ASSERT_EQ(Tools({"sound-table", "--ten", folder.Path()}).exitCode, 0);
    // The bytes are kept from the first run, because the second must both fail and leave the file
    // exactly as it was.
    const auto first = folder.Read("ReadWritePath/Config/Sound.cfg");
    const auto family = QV::Data::ProtoSerializer::deserializeProtoObj<ProSoundFamily>(first);
    ASSERT_EQ(family->F.size(), 10U);
    EXPECT_EQ(family->F[9]->name, "archery9");
    const auto again = Tools({"sound-table", "--ten", folder.Path()});
    EXPECT_NE(again.exitCode, 0);
    EXPECT_TRUE(Has(again.errors, "exists already"));
    EXPECT_EQ(folder.Read("ReadWritePath/Config/Sound.cfg"), first);
}

constexpr const char* kEngineCfg = "ReadWritePath/Config/Engine.cfg";

// Engine.cfg holds the JSON configuration with the serialized manifest directly behind it. The
// test writes the manifest, reads the file in the ways the game does, runs the command again, and
// then changes the bundles to see what verify reports.
TEST(ToolsProgram, TheBundleManifestFollowsTheWholeConfigurationAndCatchesADamagedBundle) {
    const support::TempFolder folder;
    // The nested object and the brace inside a string make the end of the configuration hard to
    // find: neither the first closing brace nor a plain count of braces gives the right place.
    const std::string json = R"({"FrameRate": 30, "Nested": {"a": "}"}, "SavePowerFR": 20})";
    folder.Write(kEngineCfg, json + "{an old manifest that is longer than the new one will be}");
    folder.Write("Target/cmsdefault.ab", "one");
    folder.Write("BG/archery.ab", "two");
    folder.Write("Arm/arm01.ab", "three");
    // A file without the .ab ending is passed over, so six files in these folders give five
    // manifest entries.
    folder.Write("BG/readme.txt", "not a bundle");
    folder.Write("BG/field.ab", "a field");
    folder.Write("BG/v2/field.ab", "its variant");

    const auto written = Tools({"manifest", folder.Path()});
    ASSERT_EQ(written.exitCode, 0) << written.errors;
    const auto file = folder.Read(kEngineCfg);
    // The configuration must keep its exact bytes, because its length is used below to find where
    // the manifest starts.
    ASSERT_TRUE(file.starts_with(json));
    const auto manifest = QV::Data::ProtoSerializer::deserializeProtoObj<ProManifestFamily>(file.substr(json.size()));
    ASSERT_EQ(manifest->F.size(), 5U);
    // Entries follow the path, not the name: Arm/arm01.ab comes before BG/archery.ab, although
    // archery.ab would come first by name alone.
    EXPECT_EQ(manifest->F[0]->name, "arm01.ab");
    EXPECT_EQ(manifest->F[0]->md5, "35D6D33467AAE9A2E3DCCB4B6B027878");  // of "three"
    // An entry normally carries the bare file name. Where two bundles have the same one, both
    // carry their path within the folder, so that they can be told apart.
    EXPECT_EQ(manifest->F[2]->name, "BG/field.ab") << "two bundles share the file name";
    EXPECT_EQ(manifest->F[3]->name, "BG/v2/field.ab");
    // The reported length counts the manifest alone, without the configuration in front of it.
    EXPECT_TRUE(Has(written.errors, fmt::format("len - {}", file.size() - json.size())));
    const auto entries = InstallManifest::Take(file);  // as the game reads it when it checks its files
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->at(4).name, "cmsdefault.ab");
    // The configuration still has to parse with the manifest's bytes behind it.
    const auto cfg = QV::Data::EngineCfg::Parse(file);
    ASSERT_TRUE(cfg);
    EXPECT_EQ(cfg->FrameRate, 30);

    // A second run over unchanged bundles gives the same file, so the earlier manifest is replaced
    // and not added to, and the order of entries is stable.
    ASSERT_EQ(Tools({"manifest", folder.Path()}).exitCode, 0);
    EXPECT_EQ(folder.Read(kEngineCfg), file);
    EXPECT_EQ(Tools({"verify", folder.Path()}).exitCode, 0);

    // "twp" is as long as "two", so a comparison of sizes would miss this change and only the
    // content gives it away.
    folder.Write("BG/archery.ab", "twp");
    std::filesystem::remove(folder / "Arm/arm01.ab");
    folder.Write("Target/extra.ab", "four");
    const auto check = Tools({"verify", folder.Path()});
    // One run reports all three kinds of difference; it does not stop at the first.
    EXPECT_EQ(check.exitCode, 2);
    EXPECT_TRUE(Has(check.output, "damaged: archery.ab"));
    EXPECT_TRUE(Has(check.output, "missing: arm01.ab"));
    EXPECT_TRUE(Has(check.output, "not in the manifest: extra.ab"));
}

TEST(ToolsProgram, AManifestFillsAnEmptyConfigurationAndRefusesACutOne) {
    for (const bool missing : {true, false}) {
        const support::TempFolder folder;
        folder.Write("a.ab", "one");
        if (!missing) folder.Write(kEngineCfg, "");
        ASSERT_EQ(Tools({"manifest", folder.Path()}).exitCode, 0);
        const auto file = folder.Read(kEngineCfg);
        // With no configuration in front, the manifest begins at the first byte, so the whole file
        // is deserialized. An absent file and an empty one must give the same result.
        const auto manifest = QV::Data::ProtoSerializer::deserializeProtoObj<ProManifestFamily>(file);
        ASSERT_EQ(manifest->F.size(), 1U) << "missing " << missing;
        EXPECT_NE(Tools({"verify", folder.Path()}).exitCode, 0);  // there is no configuration to check against
    }
    // The three texts fail in different ways: the inner object is closed but the outer is not,
    // nothing is closed, and there is no object at all.
    for (const std::string cut : {R"({"FrameRate": 30, "Nested": {"a": 1})", R"({"FrameRate": 30)", "FrameRate 30"}) {
        const support::TempFolder folder;
        folder.Write("a.ab", "one");
        folder.Write(kEngineCfg, cut);
        const auto written = Tools({"manifest", folder.Path()});
        EXPECT_EQ(written.exitCode, 1) << cut;
        EXPECT_TRUE(Has(written.errors, "no whole engine configuration")) << written.errors;
        EXPECT_EQ(folder.Read(kEngineCfg), cut) << "the configuration is kept";
    }
}

// Builds a zip archive in memory and returns its bytes. libzip writes into a buffer source, which
// is then opened again and read like a file.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
    // An archive without entries is just its end record: a 4-byte signature and 18 zero bytes, 22
    // in all. The length 4 is given so that just the signature is taken from the literal.
    if (entries.empty()) return std::string("PK\x05\x06", 4) + std::string(18, '\0');  // libzip writes no empty one
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close gives up the archive's hold on the buffer. This extra reference keeps it alive for
    // the reading below, and zip_source_free at the end releases it.
    zip_source_keep(buffer);
    zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto& [name, bytes] : entries) {
        // The last argument, 0, leaves the bytes with the caller. libzip reads them as late as
        // zip_close, so the entries must live until then.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE);
    }
    zip_close(zip);
    zip_source_open(buffer);
    // The position at the end gives the size, and the second seek goes back so that the read
    // starts from the first byte.
    zip_source_seek(buffer, 0, SEEK_END);
    const auto size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    zip_source_read(buffer, bytes.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

// Sixteen characters each, and fixed, so the tests choose nothing at random. ProcessDecryption
// receives neither of them, just the container and the pass phrase.
const std::string kSalt = "0123456789abcdef", kVector = "fedcba9876543210";

TEST(Encryption, OpensAContainerOnlyWithItsPassPhraseAndSoundArchive) {
    using QV::Test::Encryption;
    const auto container = Encryption::EncryptData(Zip({{"Config/Bow.cfg", "bow\trows\n"}, {"Sound.txt", "sounds"}}),
                                                   "quillkey", kSalt, kVector);
    const auto entries = Encryption::ProcessDecryption(std::string_view(container), "quillkey");
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2U);
    // An entry is known by its file name without folder or extension, so Config/Bow.cfg becomes
    // Bow. The order is that of the archive.
    EXPECT_EQ((*entries)[0], std::make_pair(std::string("Bow"), std::string("bow\trows\n")));
    EXPECT_EQ((*entries)[1].first, "Sound");

    EXPECT_FALSE(Encryption::ProcessDecryption(std::string_view(container), "quillkez"));
    // 31 bytes is one less than kSalt and kVector take together, so a container this short is
    // refused.
    EXPECT_FALSE(Encryption::ProcessDecryption(std::string_view(container).substr(0, 31), "quillkey"));
    // a.cfg and more/a.txt both shorten to the name "a", and such a clash refuses the whole
    // container.
    const auto twice = Encryption::EncryptData(Zip({{"a.cfg", "1"}, {"more/a.txt", "2"}}), "k", kSalt, kVector);
    EXPECT_FALSE(Encryption::ProcessDecryption(std::string_view(twice), "k"));
    // The pass phrase is right here, but what comes out is no zip archive, and that counts as a
    // failure too.
    const auto notZip = Encryption::EncryptData("plain text, no archive", "k", kSalt, kVector);
    EXPECT_FALSE(Encryption::ProcessDecryption(std::string_view(notZip), "k"));
    // An empty archive opens and gives an empty list, which is a different answer from the
    // failures above. The temporary container lives until the end of the full expression, long
    // enough for the call.
    const auto empty =
        Encryption::ProcessDecryption(std::string_view(Encryption::EncryptData(Zip({}), "k", kSalt, kVector)), "k");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(ToolsProgram, DecryptsAContainerWithThePassPhraseOfItsSetting) {
    const support::TempFolder folder;
    folder.Write("2.res", QV::Test::Encryption::EncryptData(Zip({{"Bow.cfg", "bow"}, {"Arrow.cfg", "arrow"}}),
                                                            "quillkey", kSalt, kVector));
    // The line break at the end of the file must not count as part of the pass phrase.
    folder.Write("phrase", "quillkey\n");
    ASSERT_EQ(
        Tools({"decrypt", folder / "2.res", folder / "config.txt", "--pass-phrase-file", folder / "phrase"}).exitCode,
        0);
    // Each entry becomes its name, a tab, its content and a line break. Bow stays before Arrow, so
    // the entries are not sorted.
    EXPECT_EQ(folder.Read("config.txt"), "Bow\tbow\nArrow\tarrow\n");

    // Here the phrase comes from the environment instead of a file. A wrong one has to fail before
    // other.txt is created.
    const auto wrong =
        Tools({"decrypt", folder / "2.res", folder / "other.txt"}, {"MARROWVANE_ARCHIVE_PASS_PHRASE=nope"});
    EXPECT_NE(wrong.exitCode, 0);
    EXPECT_TRUE(Has(wrong.errors, "cannot be decrypted"));
    EXPECT_FALSE(std::filesystem::exists(folder / "other.txt"));
    const auto unset = Tools({"decrypt", folder / "2.res", folder / "other.txt"}, {"MARROWVANE_ARCHIVE_PASS_PHRASE"});
    EXPECT_NE(unset.exitCode, 0);
    EXPECT_TRUE(Has(unset.errors + unset.output, "pass phrase"));
}

TEST(ToolsProgram, ReadsAndWritesTheRoomTable) {
    const support::TempFolder folder;
    // Two heading lines come before the data, so four lines make two rooms. The second room leaves
    // its list columns empty, which is allowed.
    folder.Write(
        "Rooms.csv",
        "id,templateNum,complexName,roomID,monsterIDs,prefabNames,prefabPos,prefabScales,prefabRotations,block\n"
        "Id,Template,Name,Room,,,,,,\n"
        "1,2,Hall,3,4|5,a|b,|1&2&3,,,x\n"
        "2,2,Yard,4,,,,,,y\n");
    const auto result = Tools({"csv", folder / "Rooms.csv", folder / "out.csv"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_TRUE(Has(result.output, "2 rooms"));
    // The first prefab has no position and keeps its empty place before the bar, while 1&2&3 of
    // the second is written with two decimals.
    EXPECT_TRUE(Has(folder.Read("out.csv"), "1,2,Hall,3,4|5,a|b,|1.00&2.00&3.00"));
}

}  // namespace
