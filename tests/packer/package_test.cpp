/*
 * Runs the packer from a content folder to a written package and reads the result back. Compile
 * runs the jobs that the pipelines register and keeps their results in a cache, Assemble turns the
 * files into a package, and WritePackage puts it on disk. The fixture holds a small content folder
 * in a temporary place, and its Pack method takes all three steps. Tests change the content, the
 * libraries or the cache between two packs and compare files, errors or the number of jobs run.
 * The last part checks the game's settings against their declarations.
 */
#include "packer/package.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <zip.h>

#include <set>
#include <variant>

#include "data/install/install_manifest.h"
#include "data/records/engine_cfg.h"
#include "engine/platform/files.h"
#include "framework/settings/game_settings.h"
#include "packer/compile.h"
#include "packer/documents.h"
#include "packer/yaml.h"
#include "support/temp_folder.h"

namespace packer {
namespace {

namespace Files = engine::Files;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

void CopyTables(Build& build) {
    for (const Source& table : build.Find("tables", ".txt")) {
        // The job runs after this function has returned, so it must hold its own copy of the
        // source.
        build.Add(table, [table](Output& out) { out.Table(table.name + ".cfg", table.Read()); });
    }
}

void CopyBundles(Build& build) {
    for (const Source& bundle : build.Find("bundles", ".ab")) {
        build.Add(bundle, [bundle](Output& out) { out.Bundle(bundle.name + ".ab", bundle.Read()); });
    }
}

Output::Files Unzip(const std::string& path) {
    // ZIP_CHECKCONS adds strict checks of the archive's structure. If opening fails the pointer is
    // null, the loop does not start and the result is empty, so a comparison with expected entries
    // fails.
    const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(path.c_str(), ZIP_CHECKCONS, nullptr), zip_discard);
    Output::Files files;
    zip_stat_t entry;
    // The loop ends when zip_stat_index fails, as it does past the last entry.
    for (zip_uint64_t index = 0; archive && zip_stat_index(archive.get(), index, 0, &entry) == 0; ++index) {
        // The bytes are read straight into the map's own string, already at its full size. A
        // folder's entry has size 0 and stays as an empty string.
        std::string& bytes = files[entry.name] = std::string(entry.size, '\0');
        zip_file_t* file = zip_fopen_index(archive.get(), index, 0);
        zip_fread(file, bytes.data(), bytes.size());
        zip_fclose(file);
    }
    return files;
}

struct PackageTest : testing::Test {
    PackageTest() {
        folder.Write("content/templates/UnPack/Bar.yaml", "name: Bar");
        folder.Write("content/tables/Guns.txt", "rifle");
        folder.Write("content/engine.yaml", "FrameRate: 60");
    }

    Compiled Pack() {
        // The second member names the libraries whose code a pipeline depends on: a change under
        // libraries/tables makes the jobs of CopyTables run again.
        const Pipeline pipelines[] = {{PackDocuments, {}}, {CopyTables, {"tables"}}};
        Compiled compiled = Compile(pipelines, options);
        // With errors nothing is written, so a package from an earlier call stays as it was.
        if (compiled.errors.empty()) WritePackage(folder / "package", Assemble(compiled.files, "1.2"));
        return compiled;
    }

    /// Its JSON object, without the manifest behind it.
    engine::Value EngineCfg() const {
        const std::string file = folder.Read("package/ReadWritePath/Config/Engine.cfg");
        // The manifest stands at the end of the file, so cutting off its length leaves the object.
        // JSON of this kind is valid YAML as well.
        return ParseYaml(file.substr(0, file.size() - QV::Data::EngineCfg::Trailer(file).value().size()), "");
    }

    // Must stay above the options, whose initialiser uses it: members are built in the order of
    // their declaration.
    support::TempFolder folder;
    // In order: the content folders, the cache to write, a second cache to borrow from, and the
    // folder of the libraries.
    CompileOptions options{{folder / "content"}, folder / "cache", "", folder / "libraries"};
};

TEST_F(PackageTest, HoldsResourcesArchivesAndVersionCodesThatFollowTheContent) {
    ASSERT_THAT(Pack().errors, ElementsAre());
    EXPECT_EQ(engine::LoadValue(folder.Read("package/resources/unpack/bar.template"))["name"].AsText(), "Bar");
    EXPECT_THAT(Unzip(folder / "package/ReadWritePath.zip"),
                ElementsAre(Pair("ReadWritePath/", ""), Pair("ReadWritePath/Config/Guns.cfg", "rifle")));
    // This content has no bundles, so the archive holds only the entry of its folder.
    EXPECT_THAT(Unzip(folder / "package/StreamingAssets.zip"), ElementsAre(Pair("StreamingAssets/", "")));
    // Kept in memory, because the next Pack overwrites Engine.cfg.
    const engine::Value before = EngineCfg();
    EXPECT_EQ(before["FrameRate"].AsInt(), 60);

    folder.Write("content/tables/Guns.txt", "rifles");
    Pack();
    // A table counts towards the code of the configuration and not towards that of the resources,
    // so one must move while the other stands still.
    EXPECT_NE(EngineCfg()["CfgVersionCode"].AsInt(), before["CfgVersionCode"].AsInt());
    EXPECT_EQ(EngineCfg()["ResVersionCode"].AsInt(), before["ResVersionCode"].AsInt());
}

TEST_F(PackageTest, ListsEveryInstalledFileWithItsDigest) {
    folder.Write("content/bundles/BG/StreamingAssets/field.ab", "ground");
    const Pipeline pipelines[] = {{PackDocuments, {}}, {CopyTables, {"tables"}}, {CopyBundles, {"bundles"}}};
    const Compiled compiled = Compile(pipelines, options);
    ASSERT_THAT(compiled.errors, ElementsAre());
    WritePackage(folder / "package", Assemble(compiled.files, "1.2"));

    using InstallManifest::Md5;
    const auto entries = InstallManifest::Take(folder.Read("package/ReadWritePath/Config/Engine.cfg"));
    // The order is part of the check. Each loose file's digest is that of its content, each
    // archive's that of the zip as written. The bundle's entry drops the StreamingAssets folder
    // from the middle of its path.
    EXPECT_THAT(
        entries.value(),
        ElementsAre(InstallManifest::Entry{"ReadWritePath/Config/Guns.cfg", Md5("rifle")},
                    InstallManifest::Entry{"ReadWritePath.zip", Md5(folder.Read("package/ReadWritePath.zip"))},
                    InstallManifest::Entry{"BG/field.ab", Md5("ground")},
                    InstallManifest::Entry{"StreamingAssets.zip", Md5(folder.Read("package/StreamingAssets.zip"))}));
}

TEST_F(PackageTest, OnlyJobsWhoseInputsOrCodeChangedRunAgain) {
    // One job each for the template, the table and engine.yaml.
    EXPECT_EQ(Pack().jobsRun, 3);
    EXPECT_EQ(Pack().jobsRun, 0);
    folder.Write("content/templates/UnPack/Bar.yaml", "name: Baz");
    EXPECT_EQ(Pack().jobsRun, 1);
    // Only the table's pipeline names this library, so just its one job runs again.
    folder.Write("libraries/tables/libtables.a", "new code");
    EXPECT_EQ(Pack().jobsRun, 1);
    // A damaged cache entry must count as absent, and so all three jobs run anew instead of
    // handing on bad bytes.
    for (const std::string& entry : Files::List(folder / "cache")) WriteIfChanged(entry, "damaged");
    EXPECT_EQ(Pack().jobsRun, 3);
}

TEST_F(PackageTest, ASecondContentFolderHidesTheFirstAndBorrowsItsWork) {
    Pack();
    folder.Write("tests/tables/Guns.txt", "toy");
    // The new cache starts empty and the old one is only borrowed from. Two of the three jobs are
    // found there, and only the replaced table has to run.
    options = {{folder / "content", folder / "tests"}, folder / "test-cache", folder / "cache", options.libraryFolder};
    const Compiled compiled = Pack();
    EXPECT_EQ(compiled.jobsRun, 1);
    EXPECT_EQ(compiled.files.at("ReadWritePath/Config/Guns.cfg"), "toy");
}

TEST_F(PackageTest, StaleFilesGoButAStrangersFolderIsLeftAlone) {
    Pack();
    Files::Remove(folder / "content/templates");
    Pack();
    EXPECT_FALSE(Files::Exists(folder / "package/resources/unpack"));

    // The content folder holds files but is no package, so writing there must throw before it
    // removes anything.
    EXPECT_THROW(WritePackage(folder / "content", {}), std::runtime_error);
    EXPECT_EQ(folder.Read("content/tables/Guns.txt"), "rifle");
}

TEST_F(PackageTest, EveryFailureIsListedOnEveryRun) {
    folder.Write("content/scenes/Game.yaml", "a: 1\na: 2");
    // Differs from Bar.yaml only in case. Output paths are in lower case, so both would make
    // bar.template.
    folder.Write("content/templates/UnPack/bar.yaml", "name: Twin");
    folder.Write("content/engine.yaml", "\nFrameRat: 60");
    // The second run finds the cache of the first. A failed job must not be remembered there as
    // done, or its error would vanish.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(Pack().errors, ElementsAre(HasSubstr("Game.yaml:2: "), HasSubstr("bar.template' is made by"),
                                               HasSubstr("engine.yaml:2: ")));
    }
}

/// A sound value for every declared setting but `left`, a line each.
std::string SettingsWithout(std::string_view left) {
    std::string yaml;
    for (const GameSettings::Any& setting : GameSettings::All()) {
        std::visit(
            [&](const auto& each) {
                if (each.key == left) return;
                using Declared = std::remove_cvref_t<decltype(each)>;
                if constexpr (std::is_same_v<Declared, GameSettings::Text>) {
                    yaml += fmt::format("{}: \"x\"\n", each.key);
                } else if constexpr (std::is_same_v<Declared, GameSettings::Switch>) {
                    yaml += fmt::format("{}: true\n", each.key);
                } else {
                    // The upper bound itself, so the value is in range and also shows that the
                    // bound is included.
                    yaml += fmt::format("{}: {}\n", each.key, each.most);
                }
            },
            setting);
    }
    return yaml;
}

TEST_F(PackageTest, SettingsHoldEveryDeclaredKeyWithAValueOfItsKindAndRangeAndNoOther) {
    std::set<std::string_view> keys;
    for (const GameSettings::Any& setting : GameSettings::All()) {
        const std::string_view key = std::visit([](const auto& each) { return each.key; }, setting);
        EXPECT_TRUE(keys.insert(key).second) << key << " is declared twice";
    }
    folder.Write("content/settings.yaml", SettingsWithout(""));
    EXPECT_THAT(Pack().errors, ElementsAre());
    // Exactly one error is expected for each. The first case also leaves out harness.port, yet
    // only ads.seconds may be reported. Nested and dotted spellings give the same key, which is
    // why hosts.geo counts as given twice. A setting that is absent has no line to point to, so
    // that message carries only the file's name.
    const struct {
        std::string yaml;
        std::string_view error;
    } cases[] = {
        {"ads:\n  fill: true\n  seconds: 2", R"(settings.yaml:3: "ads.seconds" is no setting of the game; declare it)"},
        {"record: null", R"(settings.yaml:1: "record" is no setting)"},
        {"ads:\n  fill: 1", R"(settings.yaml:2: "ads.fill" is not true or false)"},
        {"ads:\n  appKey: 5c0f2b93\n  fill: yes", R"(settings.yaml:3: "ads.fill" is not true or false)"},
        {"statistics:\n  appKey: 123456", R"(settings.yaml:2: "statistics.appKey" is not a text)"},
        {"harness:\n  port: \"8088\"", R"(settings.yaml:2: "harness.port" is not a whole number from 1 to 65535)"},
        {"harness:\n  port: 80.5", R"(settings.yaml:2: "harness.port" is not a whole number from 1 to 65535)"},
        {"harness:\n  port: 70000", R"(settings.yaml:2: "harness.port" is 70000, not a whole number from 1 to 65535)"},
        {"hosts:\n  geo: \"\"\nhosts.geo: \"\"", R"(settings.yaml:3: "hosts.geo" is given twice)"},
        {SettingsWithout("harness.port"), R"(settings.yaml: the setting "harness.port" has no value)"},
    };
    for (const auto& each : cases) {
        folder.Write("content/settings.yaml", each.yaml);
        EXPECT_THAT(Pack().errors, ElementsAre(HasSubstr(each.error))) << each.yaml;
    }
}

}  // namespace
}  // namespace packer
