/*
 * Checks how the packed archives reach the data folder at launch, when that work is repeated and
 * how damage is noticed. The fixture builds two zips in a temporary package, restarts the game on
 * it and gives its DataCore the versions 3 and 7. Launch() steps the copy until one of its
 * callbacks reports the outcome. Launches are tied together by tag.bin, which holds the versions
 * last installed, and by the stored application version, so tests change these or the files
 * between two launches. The last tests take the manifest format and the unzipper by themselves.
 */
#include <zip.h>

#include <map>

#include "data/data_core.h"
#include "data/install/copy_on_install.h"
#include "data/install/install_manifest.h"
#include "data/install/un_zip_class.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "framework/coroutine_provider.h"
#include "support/game/game_test.h"
#include "support/log_capture.h"

namespace {

namespace Files = engine::Files;

/// The entries are stored as they are, so that a test can find and damage their bytes.
void WriteZip(const std::string& path, const std::map<std::string, std::string>& entries) {
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        // libzip does not copy the buffer and reads it as late as zip_close(), so the entries must
        // stay alive until then.
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

class Install : public support::GameTest {
protected:
    enum Outcome { kPending, kCopied, kNothingToCopy, kFailed };

    Install() {
        // The hook is static, so one set by an earlier test would otherwise still apply here.
        CopyOnInstall::overwriteCfg = nullptr;
        Files::CreateFolders(package / "resources");
        WriteZip(package / "ReadWritePath.zip",
                 {{"ReadWritePath/Config/Bow.cfg", table}, {"ReadWritePath/v1/Bow.cfg", "v1"}});
        WriteZip(package / "StreamingAssets.zip", {{"StreamingAssets/level1.ab", "bundle"}});
        options.platform.packageFolder = package.Path();
        Restart();

        QV::Data::EngineCfg cfg;
        cfg.CfgVersionCode = 3;
        cfg.ResVersionCode = 7;
        core.setEngineCfg(cfg);
    }

    Outcome Launch() {
        Outcome outcome = kPending;
        const auto report = [&](Outcome what) { return [&outcome, what] { outcome = what; }; };
        CopyOnInstall().ApplicationOn(CoroutineProvider::Instance().Get(), core, nullptr, report(kCopied),
                                      report(kNothingToCopy), report(kFailed));
        EXPECT_TRUE(StepUntil([&] { return outcome != kPending; }));
        // Records the version that the next launch is compared with. After a failure it stays as
        // it was, so a failed launch does not pass for an installed one.
        if (outcome != kFailed) engine::Preferences::SetString("APP_VERSION", engine::Application::Version());
        return outcome;
    }

    bool Has(std::string_view file) const { return Files::Exists(dataFolder / file); }

    const std::string table = std::string(5000, 't').append("end");
    support::TempFolder package;
    QV::Data::DataCore core;
};

TEST_F(Install, TheFirstStartUnpacksBothArchivesAndTheSecondNothing) {
    EXPECT_EQ(Launch(), kCopied);
    EXPECT_EQ(dataFolder.Read("ReadWritePath/Config/Bow.cfg"), table);
    EXPECT_EQ(dataFolder.Read("level1.ab"), "bundle");
    EXPECT_EQ(dataFolder.Read("tag.bin"), "3;7");
    EXPECT_EQ(Launch(), kNothingToCopy);
}

TEST_F(Install, OnlyWhatIsOutOfDateIsCopied) {
    // The first number belongs to the tables, the second to the bundles, and spaces around them do
    // not matter. A new application renews the tables even if the tag fits. A tag that is not
    // exactly two numbers renews both, so "a;7" does not save the bundles although its 7 is right.
    const struct {
        const char* tag;
        bool newApplication, tables, bundles;
    } cases[] = {
        {" 3 ; 7\n", false, false, false}, {"2;7", false, true, false},  {"3;8", false, false, true},
        {"3;7", true, true, false},        {"3;7;1", false, true, true}, {"a;7", false, true, true},
        {"", false, true, true},
    };
    Launch();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.tag);
        dataFolder.Write("tag.bin", each.tag);
        if (each.newApplication) engine::Preferences::SetString("APP_VERSION", "0.0.0");
        // With both files gone, whatever exists after the launch shows which archive was unpacked.
        // This package has no manifest, so a single missing file does not cause a copy by itself.
        Files::Remove(dataFolder / "ReadWritePath/Config/Bow.cfg");
        Files::Remove(dataFolder / "level1.ab");

        Launch();
        EXPECT_EQ(Has("ReadWritePath/Config/Bow.cfg"), each.tables);
        EXPECT_EQ(Has("level1.ab"), each.bundles);
    }
}

TEST_F(Install, ADamagedArchiveFailsAndLeavesNoTag) {
    const support::LogCapture log;
    const std::string whole = package.Read("ReadWritePath.zip");
    std::string wrongChecksum = whole;
    // The text occurs just once, at the end of the table. The entry is stored uncompressed, so
    // changing one byte leaves the archive readable but its checksum wrong.
    wrongChecksum[whole.find("tttend")] = 'x';

    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), wrongChecksum, std::string()}) {
        package.Write("ReadWritePath.zip", damaged);
        EXPECT_EQ(Launch(), kFailed);
        EXPECT_FALSE(Has("tag.bin"));
        EXPECT_FALSE(Has("ReadWritePath/Config/Bow.cfg"));

        package.Write("ReadWritePath.zip", whole);
        EXPECT_EQ(Launch(), kCopied);
        // The tag is right again, but must not outlive a failure to replace the lost tables.
        Files::Remove(dataFolder / "ReadWritePath");
    }
}

TEST_F(Install, AnArchiveThatCannotBeWrittenEndsTheCopyAndKeepsTheOldTag) {
    const support::LogCapture log;
    dataFolder.Write("tag.bin", "1;1");
    // A folder in the place of the archive blocks the copy. The work stops there, before the
    // second archive, and the old tag makes the next launch try both again.
    dataFolder.Write("ReadWritePath.zip/in the way", "");

    EXPECT_EQ(Launch(), kFailed);
    EXPECT_FALSE(Has("StreamingAssets.zip"));
    EXPECT_EQ(dataFolder.Read("tag.bin"), "1;1");
}

TEST_F(Install, TheOverwriteGroupGetsVariantOneAndAFailureToLayItOverCounts) {
    const support::LogCapture log;
    CopyOnInstall::overwriteCfg = [] { return true; };
    // Bow.cfg could be laid over, but the target of Extra.cfg is a folder. That one failure must
    // keep the tag from being written, or the next launch would skip the rest.
    dataFolder.Write("ReadWritePath/v1/Extra.cfg", "v1");
    dataFolder.Write("ReadWritePath/Config/Extra.cfg/in the way", "");
    EXPECT_EQ(Launch(), kFailed);
    EXPECT_FALSE(Has("tag.bin"));

    Files::Remove(dataFolder / "ReadWritePath/Config/Extra.cfg");
    EXPECT_EQ(Launch(), kCopied);
    EXPECT_EQ(dataFolder.Read("ReadWritePath/Config/Bow.cfg"), "v1");
}

TEST_F(Install, ADamagedOrMissingFileIsInstalledAgainFromThePackage) {
    using InstallManifest::Md5;
    // Lists the digests of the unpacked files and of both archives. Unreadable.cfg does not exist
    // in the data folder, yet launches below find nothing to copy: an entry with an empty digest
    // does not count as missing.
    const auto manifest = InstallManifest::Make({
        {"ReadWritePath/Config/Bow.cfg", Md5(table)},
        {"ReadWritePath/v1/Bow.cfg", Md5("v1")},
        {"ReadWritePath.zip", Md5(package.Read("ReadWritePath.zip"))},
        {"level1.ab", Md5("bundle")},
        {"StreamingAssets.zip", Md5(package.Read("StreamingAssets.zip"))},
        {"Unreadable.cfg", ""},
    });
    package.Write("ReadWritePath/Config/Engine.cfg", InstallManifest::Place("{\"FrameRate\": 60}\n", manifest).value());
    EXPECT_EQ(Launch(), kCopied);
    const std::string tables = dataFolder.Read("ReadWritePath.zip");

    // Bow.cfg holding "v1" is not damage, since those are the bytes of its listed variant, which
    // may have been laid over the default. An empty file, in contrast, is written and does count
    // as damaged.
    const struct {
        const char* file;
        const char* bytes;  // Nothing: removed.
        Outcome outcome;
    } cases[] = {
        {"ReadWritePath/Config/Bow.cfg", "\x0a\x7f cut short", kCopied},
        {"ReadWritePath/Config/Bow.cfg", nullptr, kCopied},
        {"ReadWritePath/Config/Bow.cfg", "v1", kNothingToCopy},
        {"ReadWritePath/v1/Bow.cfg", "", kCopied},
        {"ReadWritePath.zip", "PK", kCopied},
        {"level1.ab", nullptr, kCopied},
        {"StreamingAssets.zip", "", kCopied},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.file);
        const support::LogCapture log;
        each.bytes ? dataFolder.Write(each.file, each.bytes) : void(Files::Remove(dataFolder / each.file));
        // The tag fits again, so a copy can come from the digests alone.
        dataFolder.Write("tag.bin", "3;7");

        EXPECT_EQ(Launch(), each.outcome);
        EXPECT_EQ(log.Errors(), 0);
        EXPECT_EQ(log.Contains(std::string("damaged and are installed again: ") + each.file), each.outcome == kCopied);
        if (each.outcome == kCopied) {
            // Compared inside EXPECT_TRUE to keep a table of 5003 characters out of the failure
            // message.
            EXPECT_TRUE(dataFolder.Read("ReadWritePath/Config/Bow.cfg") == table);
            EXPECT_EQ(dataFolder.Read("ReadWritePath/v1/Bow.cfg"), "v1");
            EXPECT_EQ(dataFolder.Read("ReadWritePath.zip"), tables);
            EXPECT_EQ(dataFolder.Read("level1.ab"), "bundle");
        }
        EXPECT_EQ(Launch(), kNothingToCopy);
    }
}

TEST(InstallManifest, TravelsBehindTheJsonOfTheEngineConfiguration) {
    using InstallManifest::Entry;
    EXPECT_EQ(InstallManifest::Md5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    const std::vector<Entry> entries = {{"ReadWritePath/Config/Bow.cfg", "900150983CD24FB0D6963F7D28E17F72"},
                                        {"level1.ab", ""}};
    // The brace inside the string means that the end of the object cannot be found by looking for
    // the first closing brace.
    const std::string json = R"({"Country": "}", "FrameRate": 60})";

    // What stood behind the JSON is replaced, not added to, and the configuration still parses
    // with the manifest behind it.
    const auto file = InstallManifest::Place(json + "\na stale manifest", InstallManifest::Make(entries));
    ASSERT_TRUE(file);
    EXPECT_EQ(QV::Data::EngineCfg::Parse(*file).value().FrameRate, 60);
    EXPECT_EQ(InstallManifest::Take(*file), entries);

    for (const std::string& none : {json, json + "\n", json + "\x0a\x7f cut short", std::string("{")})
        EXPECT_FALSE(InstallManifest::Take(none)) << none;
    EXPECT_FALSE(InstallManifest::Place("no object", InstallManifest::Make(entries)));
}

TEST(UnZip, NoEntryLeadsOutOfTheTarget) {
    const support::LogCapture log;
    const support::TempFolder folder;
    // Cutting "Skip/" out of ".Skip/./w" as plain text would turn it into "../w". The map sorts
    // "good" last, so its arrival shows that a refused entry does not end the unpacking, though
    // the result is false.
    WriteZip(folder / "a.zip",
             {{"../x", "1"}, {"a/../../y", "2"}, {folder / "z", "3"}, {".Skip/./w", "4"}, {"good", "5"}});

    EXPECT_FALSE(UnZipClass::UnZip(folder / "a.zip", folder / "target", "Skip"));
    EXPECT_EQ(Files::List(folder.Path()), std::vector{folder / "a.zip"});
    EXPECT_EQ(folder.Read("target/good"), "5");
    EXPECT_EQ(log.Errors(), 3);
}

TEST(UnZip, TheExcludedFolderIsCutFromTheEntryAlone) {
    const support::TempFolder folder;
    // Both Skip parts of the entry go, leaving sub/x.ab, while the Skip in the target path has to
    // stay.
    WriteZip(folder / "a.zip", {{"Skip/sub/Skip/x.ab", "1"}});

    EXPECT_TRUE(UnZipClass::UnZip(folder / "a.zip", folder / "Skip/root", "Skip"));
    EXPECT_EQ(folder.Read("Skip/root/sub/x.ab"), "1");
}

}  // namespace
