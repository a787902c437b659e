/*
 * Checks the services that work over a package folder and a data folder: files, preferences,
 * paths, settings, device ids and the opening of addresses. The fixture points the options at a
 * temporary folder and captures the log; a test puts files in place, constructs a Platform from
 * the options and then calls the static services. A Platform's lifetime stands for one run of the
 * program, so constructing another on the same options shows what was kept. Some tests of Files
 * need no Platform at all.
 */
#include "engine/platform/platform.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

struct PlatformTest : testing::Test {
    PlatformTest() {
        // Only the package folder is made here. The data folder does not exist until a Platform or
        // a test's own write makes it, as on a first run.
        Files::CreateFolders(folder / "package/resources");
        options.packageFolder = folder / "package";
        options.dataFolder = folder / "data";
    }

    support::TempFolder folder;
    support::LogCapture log;
    Platform::Options options;
};

TEST_F(PlatformTest, PreferencesKeepTheirValuesAndKindsAcrossRuns) {
    {
        // The inner scope ends this run before the second begins, so the values below must come
        // from the disk.
        const Platform firstRun(options);
        Preferences::SetInt("level", 7);
        Preferences::SetInt("volume", 1);
        // Setting a key again replaces its kind as well as its value: volume is now a float, so
        // reading it as an int gives the fallback of -1 although 1.0 would fit.
        Preferences::SetFloat("volume", 1.0f);
        Preferences::SetFloat("speed", 0.1f);
        Preferences::SetString("name", "Zoë \"Z\"");
        Preferences::SetInt("gone", 1);
        Preferences::DeleteKey("gone");
    }
    const Platform secondRun(options);
    EXPECT_EQ(Preferences::GetInt("level"), 7);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1.0f);
    EXPECT_EQ(Preferences::GetFloat("speed"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë \"Z\"");
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    EXPECT_EQ(Preferences::GetString("level", "none"), "none");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PlatformTest, APreferenceTooLargeForItsKindGivesTheFallback) {
    // The level is 2 to the power of 40, too large for a 32-bit int, and 1e300 is beyond the
    // largest float, about 3.4e38. The sound value beside them must still be read.
    folder.Write("data/preferences.json", R"({"level": 1099511627776, "speed": 1e300, "volume": 0.5})");
    const Platform platform(options);
    EXPECT_EQ(Preferences::GetInt("level", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("speed", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("volume", -1), 0.5f);
}

TEST_F(PlatformTest, DamagedPreferencesAreSetAsideAndNeverOverwritten) {
    // The first text is cut short, the second is valid JSON but a list and not a group of keys.
    // Both count as damaged.
    for (const char* damaged : {"{\"level\": 4", "[1, 2]"}) {
        folder.Write("data/preferences.json", damaged);
        const Platform platform(options);
        EXPECT_FALSE(Preferences::HasKey("level"));
        // This saves a new file under the usual name, which must not cost the player the damaged
        // one.
        Preferences::SetInt("level", 1);
    }
    EXPECT_EQ(folder.Read("data/preferences.json.damaged"), "{\"level\": 4");
    // The second damaged file gets a number, as the plain name is already taken by the first.
    EXPECT_EQ(folder.Read("data/preferences.json.damaged-2"), "[1, 2]");
}

TEST_F(PlatformTest, AWriteThatRunsOutOfRoomLeavesTheOldFileWhole) {
    ASSERT_TRUE(Files::Write(folder / "saves/slot", "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays as it was, so that the usual limit can be
    // put back.
    const rlimit tight{8, usual.rlim_max};
    // Writing past the limit also raises SIGXFSZ, which by default ends the process. Ignored, it
    // leaves the write to fail with an error that Files can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = Files::Write(folder / "saves/slot", "far more than eight bytes");
    // Put back before any check, since the limit holds for the whole process and would also hit
    // whatever the test run writes to files.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(folder.Read("saves/slot"), "old");
    // The listing holds the old file alone, so the failed write left no partial file beside it.
    EXPECT_THAT(Files::List(folder / "saves"), ElementsAre(folder / "saves/slot"));
}

TEST_F(PlatformTest, NoWriteOrRemovalReachesThroughALinkOutOfTheDataFolder) {
    namespace fs = std::filesystem;
    // Constructed before the links are made, as they need the data folder to exist.
    const Platform platform(options);
    folder.Write("outside/file", "mine");
    Files::CreateFolders(folder / "outside/folder");
    // One link to a file for each way of writing: Write, Append and CreateForWriting.
    for (const char* file : {"save", "journal", "unpacked"})
        fs::create_symlink(folder / "outside/file", folder / (std::string("data/") + file));
    for (const char* link : {"tables", "bundles", "kept", "aside"})
        fs::create_symlink(folder / "outside/folder", folder / (std::string("data/") + link));
    folder.Write("outside/folder/old", "mine");

    EXPECT_EQ(Files::Read(folder / "data/save"), std::nullopt);
    EXPECT_EQ(Files::Read(folder / "data/kept/old"), std::nullopt);
    // A write puts a regular file in the link's place: data/save then reads "new", while the file
    // it pointed to still reads "mine".
    EXPECT_TRUE(Files::Write(folder / "data/save", "new"));
    EXPECT_TRUE(Files::Append(folder / "data/journal", "line"));
    // The result is an open file descriptor that the caller has to close; a negative one means
    // failure.
    const int unpacked = Files::CreateForWriting(folder / "data/unpacked");
    EXPECT_GE(unpacked, 0);
    close(unpacked);
    // Here the link is a folder on the way to the file. It gives way to a real folder, so the
    // table is found under data/tables and not in the outside folder.
    EXPECT_TRUE(Files::Write(folder / "data/tables/Bow.cfg", "table"));
    EXPECT_TRUE(Files::Append(folder / "data/bundles/a.ab", "bundle"));
    // Removing and setting aside have nothing of their own to put in the link's place, so they
    // fail and leave the outside file alone.
    EXPECT_FALSE(Files::Remove(folder / "data/kept/old"));
    EXPECT_EQ(Files::SetAside(folder / "data/aside/old"), std::nullopt);

    EXPECT_EQ(folder.Read("outside/file"), "mine");
    EXPECT_EQ(Files::List(folder / "outside/folder"), std::vector{folder / "outside/folder/old"});
    EXPECT_EQ(folder.Read("data/save"), "new");
    EXPECT_EQ(folder.Read("data/journal"), "line");
    EXPECT_EQ(folder.Read("data/tables/Bow.cfg"), "table");
    EXPECT_FALSE(fs::is_symlink(folder / "data/unpacked"));
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(PlatformTest, OnlyRegularFilesWithinTheLimitAreRead) {
    namespace fs = std::filesystem;
    // The limit is inclusive: 100 bytes are read and 101 are refused whole, not cut short.
    folder.Write("limit", std::string(100, 'x'));
    folder.Write("over", std::string(101, 'x'));
    // Opening a pipe that nobody writes to would normally block, and /dev/zero never ends, so a
    // careless read would hang here instead of failing.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "endless");
    Files::CreateFolders(folder / "folder");

    EXPECT_EQ(Files::Read(folder / "limit", 100), std::string(100, 'x'));
    for (const char* unread : {"over", "pipe", "endless", "folder", "missing"}) {
        EXPECT_EQ(Files::Read(folder / unread, 100), std::nullopt) << unread;
    }
}

TEST_F(PlatformTest, AWriteCanKeepTheFileBeforeIt) {
    ASSERT_TRUE(Files::WriteKeepingPrevious(folder / "save", "first", folder / "save.previous"));
    // The first write had nothing before it, so no previous file may appear.
    EXPECT_FALSE(Files::Exists(folder / "save.previous"));
    ASSERT_TRUE(Files::WriteKeepingPrevious(folder / "save", "second", folder / "save.previous"));
    EXPECT_EQ(folder.Read("save"), "second");
    EXPECT_EQ(folder.Read("save.previous"), "first");
}

TEST_F(PlatformTest, APathCannotLeaveItsRoot) {
    using namespace std::string_view_literals;
    const Platform platform(options);
    // The sv suffix keeps the length, so the last path holds a real null byte. As a plain C string
    // it would end there and pass as "a".
    for (const std::string_view path : {"../x"sv, "a/../../x"sv, "/etc/passwd"sv, ".."sv, "a\0b"sv}) {
        EXPECT_EQ(Paths::InWritable(path), std::nullopt) << path;
        EXPECT_EQ(Paths::InPackage(path), std::nullopt) << path;
    }
    // Dots are judged by whole path parts. "a/.." cancels out within the root, and "..b" is an
    // ordinary name that merely starts with dots.
    EXPECT_EQ(Paths::InWritable("a/../..b/c.ab"), folder / "data/..b/c.ab");
}

TEST_F(PlatformTest, InstalledSettingsOverrideThePackagesKeyByKey) {
    constexpr Setting<bool> fill{"ads.fill", true};
    constexpr Setting<float> seconds{"ads.seconds", 1, 0, 10};
    constexpr Setting<std::string_view> host{"host", "fallback.org"};
    constexpr Setting<int> missing{"missing", 5};
    // The two files are merged key by key, also inside a group: the installed "ads" sets only
    // fill, so seconds stays at the package's 2. The code's own fallback serves only for a key
    // that neither file has.
    folder.Write("package/settings.json", R"({"ads": {"fill": true, "seconds": 2}, "host": ""})");
    folder.Write("data/settings.json", R"({"ads": {"fill": false}, "host": "example.org"})");
    const Platform platform(options);
    EXPECT_FALSE(Settings::Get(fill));
    EXPECT_EQ(Settings::Get(seconds), 2.0f);
    EXPECT_EQ(Settings::Get(host), "example.org");
    EXPECT_EQ(Settings::Get(missing), 5);

    // A file that does not parse is dropped as a whole, and the package's values show through
    // again. The warning names the file but quotes nothing from it, as the text may hold secrets.
    folder.Write("data/settings.json", R"({"key": "s3cret" oops)");
    Settings::Reload();
    EXPECT_TRUE(Settings::Get(fill));
    EXPECT_EQ(Settings::Get(host), "");
    EXPECT_TRUE(log.Contains("settings.json"));
    EXPECT_FALSE(log.Contains("s3cret"));
}

TEST_F(PlatformTest, AFaultySettingGivesWayAfterAWarningThatShowsNoText) {
    // The package's values differ from the fallbacks, to tell which one took the faulty value's place.
    folder.Write("package/settings.json", R"({"record": {"enabled": true}, "harness": {"enabled": true, "port": 8088},
        "ads": {"fill": false, "appKey": "pk3y", "rate": 0.5}})");
    using Any = std::variant<Setting<std::string_view>, Setting<bool>, Setting<int>, Setting<float>>;
    constexpr Setting<bool> record{"record.enabled", false};
    constexpr Setting<bool> fill{"ads.fill", true};
    constexpr Setting<int> port{"harness.port", 7, 1, 65535};
    // The package has neither this key nor hosts.geo, so these two show the last resort, the
    // fallback in the code.
    constexpr Setting<int> size{"harness.size", 7, 1, 9};
    constexpr Setting<std::string_view> appKey{"ads.appKey"};
    constexpr Setting<std::string_view> host{"hosts.geo", "geo.example"};
    constexpr Setting<float> rate{"ads.rate", 0.25f, 0, 1};
    // Each row is an installed file laid over the package's. The port 4294975384 is 2 to the power
    // of 32 plus 8088, so cutting it to 32 bits would give a valid 8088; it must be refused as too
    // large instead. An empty group hides nothing and gives no warning, unlike a null or a list in
    // a group's place.
    const struct {
        std::string_view installed;
        Any setting;
        std::string_view used;  // as JSON
        // A piece of the expected message, often cut off in mid-sentence. Empty means that nothing
        // at all may be logged.
        std::string_view warning;
    } cases[] = {
        // A group that hides the package's keys.
        {R"({"record": null})", record, "true", R"("record.enabled" is missing, as "record" is empty, not set; true)"},
        {R"({"record": [true]})", record, "true", R"("record.enabled" is missing, as "record" is a list, not set)"},
        {R"({"harness": []})", port, "8088", R"("harness.port" is missing, as "harness" is a list, not set; 8088)"},
        {R"({"ads": null})", appKey, R"("pk3y")",
         R"("ads.appKey" is missing, as "ads" is empty, not set; the package's value is used in its place)"},
        {R"({"ads": "yes"})", fill, "false", R"("ads.fill" is missing, as "ads" is a text, not set; false)"},
        // Null.
        {R"({"record": {"enabled": null}})", record, "true", R"("record.enabled" is empty, not true or false)"},
        {R"({"harness": {"port": null}})", port, "8088", R"("harness.port" is empty, not a whole number)"},
        {R"({"ads": {"appKey": null}})", appKey, R"("pk3y")", R"("ads.appKey" is empty, not a text)"},
        {R"({"ads": {"rate": null}})", rate, "0.5", R"("ads.rate" is empty, not a number; 0.5 is used)"},
        // Another kind.
        {R"({"record": {"enabled": "yes"}})", record, "true", R"("record.enabled" is a text, not true or false)"},
        {R"({"harness": {"port": "s3cret"}})", port, "8088", R"("harness.port" is a text, not a whole number; 8088)"},
        {R"({"harness": {"port": 8088.5}})", port, "8088",
         R"("harness.port" is a number with a fraction, not a whole)"},
        {R"({"harness": {"port": {"at": 1}}})", port, "8088", R"("harness.port" is a group, not a whole number)"},
        {R"({"ads": {"appKey": 5}})", appKey, R"("pk3y")",
         R"("ads.appKey" is a whole number, not a text; the package)"},
        {R"({"ads": {"rate": true}})", rate, "0.5", R"("ads.rate" is true or false, not a number)"},
        // Out of range.
        {R"({"harness": {"port": 70000}})", port, "8088",
         R"("harness.port" is 70000, not a whole number from 1 to 65535; 8088 is used in its place)"},
        {R"({"harness": {"port": 0}})", port, "8088", R"("harness.port" is 0, not a whole number from 1 to 65535)"},
        {R"({"harness": {"port": 4294975384}})", port, "8088", R"("harness.port" is too large a whole number)"},
        {R"({"harness": {"port": -4294967296}})", port, "8088", R"("harness.port" is too large a whole number)"},
        {R"({"ads": {"rate": 1.5}})", rate, "0.5", R"("ads.rate" is 1.5, not a number from 0 to 1; 0.5 is used)"},
        // Where the package has nothing, the fallback.
        {R"({"harness": {"size": 10}})", size, "7", R"("harness.size" is 10, not a whole number from 1 to 9; 7 is)"},
        {R"({"hosts": {"geo": 5}})", host, R"("geo.example")", R"("hosts.geo" is a whole number, not a text; "geo.)"},
        // Sound values, quietly.
        {R"({"harness": {"port": 65535}})", port, "65535", ""},
        {R"({"ads": {"rate": 0}, "record": {}})", rate, "0.0", ""},
        {R"({"record": {}})", record, "true", ""},
        {"{}", size, "7", ""},
    };
    const Platform platform(options);
    for (const auto& each : cases) {
        folder.Write("data/settings.json", std::string(each.installed));
        // Reloading also makes warnings due again: the port is faulty in many rows and is reported
        // in each of them.
        Settings::Reload();
        // The log grows over all rows, so only what comes after this text belongs to the current
        // one.
        const std::string before = log.Text();
        // The settings differ in type, so the value is turned into JSON text to fit one column: a
        // text keeps its quotes and a float of zero reads 0.0.
        const auto read = [](const auto& setting) { return nlohmann::json(Settings::Get(setting)).dump(); };
        EXPECT_EQ(std::visit(read, each.setting), each.used) << each.installed;
        const std::string warned = log.Text().substr(before.size());
        if (each.warning.empty()) {
            EXPECT_EQ(warned, "") << each.installed;
        } else {
            EXPECT_THAT(warned, HasSubstr(each.warning)) << each.installed;
        }
        // Neither the faulty text nor the package's value that replaces it may show up; for a text
        // setting the warning only says that the package's value is used.
        EXPECT_THAT(warned, Not(AnyOf(HasSubstr("s3cret"), HasSubstr("pk3y"))));
        // Once a key.
        std::visit(read, each.setting);
        // The second read finds the same fault but must add nothing to the log, or a setting read
        // in every step would flood it.
        EXPECT_EQ(log.Text().size(), before.size() + warned.size()) << each.installed;
    }
}

TEST_F(PlatformTest, IdsAreDrawnOnceForEachInstallation) {
    // Each call is a run of its own. The options are captured by reference, so the data folder
    // changed further down applies to the last call.
    const auto idsOfARun = [&] {
        const Platform platform(options);
        return Device::UniqueId() + ' ' + Device::AdvertisingId();
    };
    const std::string ids = idsOfARun();
    // The first id is 32 hex digits. The second has the form of a random UUID: version 4, with 8,
    // 9, a or b leading the fourth group.
    EXPECT_THAT(ids, MatchesRegex("[0-9a-f]{32} [0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_EQ(idsOfARun(), ids);
    // The ids are kept with the data, so a new data folder counts as a new installation and draws
    // new ones.
    options.dataFolder = folder / "other";
    EXPECT_NE(idsOfARun(), ids);
}

TEST_F(PlatformTest, OnlyWebAndStoreAddressesAreOpened) {
    const Platform platform(options);
    EXPECT_TRUE(Application::OpenUrl("market://details?id=" + Application::Identifier()));
    // Refused are another scheme, something that reads as a command-line option, a bare path, a
    // web address with a space in it and an empty text.
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "https://a.org/ b", ""}) {
        EXPECT_FALSE(Application::OpenUrl(url)) << url;
    }
}

TEST(SystemLanguage, ComesFromTheLocale) {
    using enum SystemLanguage;
    // Language and region may be joined by an underscore or a hyphen, and what follows a dot or an
    // @ is ignored. For Chinese a script outweighs the region, so zh-Hans-HK is simplified. The
    // language is compared as a whole: "fil" must not pass for the "fi" of Finnish.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"de_AT.UTF-8", German},
        {"pt-BR", Portuguese},
        {"nb_NO", Norwegian},
        {"fi_FI@euro", Finnish},
        {"zh", Chinese},
        {"zh_CN", ChineseSimplified},
        {"zh_TW.Big5", ChineseTraditional},
        {"zh-Hans-HK", ChineseSimplified},
        {"fil_PH", Unknown},
        {"", Unknown},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace engine
