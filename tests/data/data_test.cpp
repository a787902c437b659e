/*
 * Runs the configuration and game data code on real files. The fixture starts a platform over two
 * temporary folders; a test then puts tables into the data folder, loads them through a proxy,
 * DataCore or DataService, and compares the rows, the log or the files written back. A table has
 * to be installed before the load that is to see it. Several tests load again on the same object,
 * to check what a failed or repeated load leaves behind.
 */
#include <gmock/gmock.h>

#include "data/config_proxies.h"
#include "data/data_core.h"
#include "data/data_service.h"
#include "data/records/GamePredata.pb.h"
#include "data/records/record_map.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace QV::Data {
namespace {

using kestrix::DataService;
using testing::ElementsAre;
using testing::Pointee;

class InstalledData : public testing::Test {
protected:
    void Install(const std::string& name, const std::string& bytes) {
        root.Write("ReadWritePath/Config/" + name, bytes);
    }

    template <class Family>
    void Install(const std::string& name, const std::vector<typename Family::Row>& rows) {
        Family family;
        for (const auto& row : rows) family.F.push_back(std::make_shared<typename Family::Row>(row));
        Install(name, ProtoSerializer::serializeProtoObject(family));
    }

    static ProTargetScore Score(int id, int group, int score) {
        ProTargetScore row;
        row.ID = id;
        row.GroupID = group;
        row.Score = score;
        return row;
    }

    static ProChallengeData Challenge(int id, int field) {
        ProChallengeData row;
        row.ID = id;
        row.FieldID = field;
        return row;
    }

    engine::Platform::Options Options() const {
        engine::Files::CreateFolders(package / "resources");
        engine::Platform::Options options;
        options.packageFolder = package.Path();
        options.dataFolder = root.Path();
        return options;
    }

    // The order counts: Options() reads both folders while platform is being initialized, so they
    // are declared above it, and they are destroyed after it.
    support::TempFolder package;
    support::TempFolder root;
    support::LogCapture log;
    engine::Platform platform{Options()};
};

TEST_F(InstalledData, WithoutItemEffectsTheLoadStopsThere) {
    Install("String.cfg", R"({"ID":1,"text":"Go"})");
    DataCore core;
    core.ReadLocalFile();

    EXPECT_FALSE(core.DataReady());
    EXPECT_THAT(log.Text(), testing::ContainsRegex("Fail to load config: .*ItemEffect.cfg"));
    // The arm proxy has row 1 although no such table was installed. The installed strings are
    // sound but still read as empty, because the load stopped before them.
    EXPECT_EQ(core.getConfigProxy<ArmCfgProxy>()->get(1)->BowNodeName, "weapon_mount");
    EXPECT_EQ(core.getConfigProxy<StringProxy>()->Text(StringEnum::Login), "");

    Install<ProItemEffFamilly>("ItemEffect.cfg", {{}});
    core.ReadLocalFile();
    EXPECT_TRUE(core.DataReady());
    EXPECT_EQ(core.getConfigProxy<StringProxy>()->Text(StringEnum::Login), "Go");
    EXPECT_EQ(core.getConfigProxy<StringProxy>(DataSource::FromBoth), nullptr);
}

TEST_F(InstalledData, GroupsFollowTheTableAndDoNotGrowOnAReload) {
    // Id 2 occurs twice. The later row replaces the score 1 by 10 but keeps the first row's place,
    // so group 5 reads 10, 8. A reload that added to the old groups would give 10, 8, 10, 8.
    Install<ProTargetScoreFamily>("TargetScore.cfg", {Score(2, 5, 1), Score(1, 5, 8), Score(3, 6, 4), Score(2, 5, 10)});
    TargetScoreProxy scores;
    ASSERT_TRUE(scores.loadFromConfig());
    ASSERT_TRUE(scores.loadFromConfig());

    EXPECT_THAT(scores.getByGroup(5), Pointee(ElementsAre(10, 8)));
    EXPECT_EQ(scores.getByGroupCnt(7), 0);
}

TEST_F(InstalledData, ADamagedTableIsLoggedButAMissingOrEmptyOneIsNot) {
    BowCfgProxy bows;
    EXPECT_FALSE(bows.loadFromConfig());
    Install("Bow.cfg", "");
    EXPECT_TRUE(bows.loadFromConfig());
    EXPECT_EQ(log.Errors(), 0);

    Install("Bow.cfg", "\x0a\x05\x08");
    EXPECT_FALSE(bows.loadFromConfig());
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(InstalledData, JsonLinesEndAtAnEmptyOrBadLine) {
    // A byte order mark, a lone carriage return as line end and the unknown key x are accepted,
    // and of two rows with ID 5 the later one holds. Reading ends at the middle line: an empty one
    // gives true, text that is no JSON object gives false, and the rows before it stay loaded.
    const std::string first = "\xEF\xBB\xBF{\"ID\":5,\"text\":\"old\"}\r{\"ID\":5,\"text\":\"new\",\"x\":1}\r\n";
    for (const auto& [middle, loaded] : {std::pair{"", true}, {"oops", false}, {"[1]", false}}) {
        Install("String.cfg", first + middle + "\n{\"ID\":6,\"text\":\"late\"}\n");
        StringProxy strings;
        EXPECT_EQ(strings.loadFromConfig(), loaded) << middle;
        EXPECT_EQ(strings.Text(5), "new");
        EXPECT_EQ(strings.get(6), nullptr);

        ASSERT_TRUE(strings.writeToLocalConfigFile(strings.rows()));
        EXPECT_EQ(root.Read("ReadWritePath/Config/String.cfg"), "{\"ID\":5,\"text\":\"new\"}\n");
    }
}

TEST_F(InstalledData, TheVariantComesFromTheIdAndIsLaidOverTheDefaults) {
    EngineCfg cfg;
    EXPECT_EQ(ABVersion("abc", cfg).kindOfVersion, 0);
    cfg.ABTest = 4;
    // The letter outside ASCII counts as one question mark, and 63 % 4 is 3. The 2 for abc agrees
    // with its character codes: 97 + 98 + 99 = 294, and 294 % 4 is 2.
    EXPECT_EQ(ABVersion("é", cfg).kindOfVersion, '?' % 4);
    const ABVersion version("abc", cfg);
    ASSERT_EQ(version.kindOfVersion, 2);

    Install("Bow.cfg", "default");
    Install("Arrow.cfg", "default");
    for (const char* file : {"ReadWritePath/v2/Bow.cfg", "Fields/v2/a.ab", "Fields/v2/a.txt"})
        root.Write(file, "variant");
    ASSERT_TRUE(version.overWriteCfg());
    EXPECT_EQ(root.Read("ReadWritePath/Config/Bow.cfg"), "variant");
    EXPECT_EQ(root.Read("ReadWritePath/Config/Arrow.cfg"), "default");
    EXPECT_EQ(root.Read("Fields/a.ab"), "variant");
    EXPECT_FALSE(engine::Files::Exists(root / "Fields/a.txt"));

    root.Write("Fields/v2/b.ab", "variant");
    // A folder under the target's name blocks the copy of b.ab, which is enough to make the whole
    // result false.
    root.Write("Fields/b.ab/in-the-way", "");
    EXPECT_FALSE(version.overWriteCfg());
}

TEST_F(InstalledData, GameDataIsKeptOnlyOnceItsFileHasBeenRead) {
    DataService service;
    // Without a file the defaults are not kept, so this change is lost by the next call.
    service.gamePredata()->set_scopefov(1);
    EXPECT_EQ(service.gamePredata()->scopefov(), 15);
    EXPECT_TRUE(service.weapons().empty());

    Install("GamePredata.bin", "\x72\x05");
    EXPECT_THROW(service.gamePredata(), ProtoError);

    kestrix::data::GamePredata written;
    for (const int id : {7, 3, 9}) kestrix::data::EntryFor(*written.mutable_weapons(), id).mutable_value()->set_id(id);
    Install("GamePredata.bin", written.SerializeAsString());
    DataService::fastShooting = [] { return true; };

    std::vector<int> order;
    for (const auto& [id, weapon] : service.weapons()) order.push_back(weapon->id());
    EXPECT_THAT(order, ElementsAre(7, 3, 9));
    // At() hands out the stored weapon itself. Id 3 was written second, so the change shows at
    // index 1 of the message.
    service.weapons().At(3).set_clipcapcity(12);
    EXPECT_EQ(service.gamePredata()->weapons(1).value().clipcapcity(), 12);
    EXPECT_EQ(service.gamePredata()->bulletflyratio(), 1000);
    DataService::fastShooting = {};
}

TEST_F(InstalledData, AFamilyThatFailsIsTriedAgainAndSavesInOrder) {
    DataService service;
    EXPECT_ANY_THROW(service.challengeDataCfgs());
    Install<ProChallengeDataFamilly>("ChallengeData.cfg", {Challenge(1, 1), Challenge(1, 2)});
    EXPECT_THROW(service.challengeDataCfgs(), ProtoError);

    Install<ProChallengeDataFamilly>("ChallengeData.cfg", {Challenge(8, 4), Challenge(2, 4)});
    service.challengeDataCfgs().At(8).Condition = "1#2#3";
    ASSERT_TRUE(service.SaveChallengeData());

    DataService restarted;
    // Both rows have field 4 and the first in the file, id 8, is found. A save sorted by id would
    // bring up row 2, which lacks this condition.
    EXPECT_EQ(restarted.GetChallengeDataByFieldId(4)->Condition, "1#2#3");
    EXPECT_EQ(restarted.GetChallengeDataByFieldId(5), nullptr);
}

}  // namespace
}  // namespace QV::Data
