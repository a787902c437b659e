/*
 * Checks the framework's helpers one by one: compression, digests, file searches, clock
 * correction, random numbers, polygons, hardware tiers, text parsing, field comparison and
 * pooling. Plain TEST cases need no game, whereas those on the Utilities fixture use its data
 * folder or the engine's clock. Several tests carry state from one check to the next, such as the
 * clock offset or the list of found files, so the order of their lines matters.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "framework/detect_hardware.h"
#include "framework/device_info.h"
#include "framework/reused_pool.h"
#include "framework/scene_tools/debug_ex.h"
#include "framework/scene_tools/scene_utils.h"
#include "framework/util/compression.h"
#include "framework/util/deep_compare.h"
#include "framework/util/file_utils.h"
#include "framework/util/geometry.h"
#include "framework/util/memory_stream_extensions.h"
#include "framework/util/message_digest_algorithm.h"
#include "framework/util/random_generator.h"
#include "framework/util/utils.h"
#include "support/game/game_test.h"

namespace {

using engine::Vec3;
using Utilities = support::GameTest;
using namespace QV::Util;

TEST(Compression, TextsComeBackWholeAndDamageIsAnError) {
    for (const std::string& text : {std::string(), std::string("骨 ß"), std::string(10000, 'x')}) {
        EXPECT_EQ(GZip::Decompress(GZip::Compress(text)), text);
        EXPECT_EQ(Deflate::Decompress(*DeflateEx::Compress(text)), text);
    }
    // printf hello | gzip -n | base64
    EXPECT_EQ(GZip::Decompress("H4sIAAAAAAAAA8tIzcnJBwCGphA2BQAAAA=="), "hello");
    // The first text is the opening of the valid one above, cut short, so damage must be noticed
    // even where the beginning is sound.
    for (const char* bad : {"H4sIAAAAAAAAA8tIzcnJ", "not base64!", "=AAA", ""})
        EXPECT_ANY_THROW(GZip::Decompress(bad)) << bad;

    std::stringstream stream;
    // Starting at offset 2, three characters are taken, giving "cde"; an offset of 3 in a text of
    // two throws.
    MemoryStreamExtensions::Append(stream, "abcdef", 2, 3);
    EXPECT_EQ(stream.str(), "cde");
    EXPECT_ANY_THROW(MemoryStreamExtensions::Append(stream, "ab", 3));
}

TEST_F(Utilities, DigestsOfTextsAreLowerCaseAndThoseOfFilesUpperCase) {
    dataFolder.Write("id.bin", "abc");
    EXPECT_EQ(DeviceInfo::GUID(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MessageDigest_Algorithm::getFileMd5Hash(dataFolder / "id.bin"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(MessageDigest_Algorithm::getFileMd5Hash(dataFolder / "none"), "");

    dataFolder.Write("deep/ie.bin", "");
    std::vector<std::string> found;
    // The search goes into subfolders, and the question mark stands for one character, so both
    // id.bin and deep/ie.bin match.
    FileUtils::searchAllFiles(dataFolder.Path(), "i?.*", found);
    EXPECT_EQ(found.size(), 2u);
}

TEST_F(Utilities, TheServerCorrectsTheClockOnlyWhenItIsFiveSecondsOff) {
    constexpr int kNoon = 946728000;  // 2000-01-01
    engine::Time::SetUnixNow(kNoon);
    // Offsets are seconds from kNoon, and each case starts from the correction left by the one
    // before. The second text is only 3 seconds from the set clock and "tomorrow" is no time, so
    // the 100 stands. 20:00:10.5 at +08:00 is 12:00:10.5 and gives 10 with the fraction dropped;
    // 06:59:00 at -0500 is 11:59:00 and gives -60.
    const std::pair<const char*, int> cases[] = {
        {"2000-01-01T12:01:40Z", 100},       {"2000-01-01T12:00:03", 100},      {"tomorrow", 100},
        {"2000-01-01T20:00:10.5+08:00", 10}, {"2000-01-01 06:59:00-0500", -60},
    };
    for (const auto& [text, offset] : cases) {
        kestrix::Utils::SyncTime(text);
        EXPECT_EQ(kestrix::Utils::timestamp(), kNoon + offset) << text;
    }
    const std::string id = kestrix::Utils::NewObjectId();
    // The first eight digits are the corrected time in hexadecimal: 946728000 - 60 is 386dec04. It
    // therefore depends on the last case of the loop.
    EXPECT_THAT(id, testing::MatchesRegex("386dec04[0-9a-f]{16}"));
    EXPECT_NE(id.substr(8, 8), id.substr(16));
}

TEST(FileUtils, SearchesAppendWhatMatchesAndIgnoreFailures) {
    const support::TempFolder folder;
    for (const char* file : {"v2/deep.ab", "level1.ab", "notes.txt"}) folder.Write(file, "");
    std::vector<std::string> found;
    FileUtils::searchAllFiles(folder.Path(), "d*.a?", found);
    FileUtils::searchMatchedFiles(folder.Path(), R"(\d\.ab$)", found);
    FileUtils::searchMatchedDirectory(folder.Path(), R"(^v\d+)", found);
    // A broken pattern and a missing folder add nothing and leave the earlier finds in place.
    FileUtils::searchMatchedFiles(folder.Path(), "(", found);
    FileUtils::searchAllFiles(folder / "missing", "*", found);
    EXPECT_EQ(found, (std::vector{folder / "v2/deep.ab", folder / "level1.ab", folder / "v2"}));
}

TEST(RandomGenerator, ReplaysItsValuesAndStaysInsideAShortenedList) {
    RandomGenerator generator;
    EXPECT_ANY_THROW(generator.GetValue());
    generator.Init(5);
    const float first = generator.GetValue();
    for (int i = 0; i < 4; ++i) EXPECT_NE(generator.GetValue(), first);
    // Index 5 in a list of five wraps round to 0. The indexed read does not move the sequence,
    // which after five reads is itself back at the first value.
    EXPECT_EQ(generator.GetRange(5, 0, 1000), engine::FloorToInt(first * 1000));
    EXPECT_EQ(generator.GetValue(), first);
    // Six reads have left the sequence at index 1, which a list of one value does not have, so the
    // next read must still land on index 0.
    generator.Init(1);
    EXPECT_EQ(generator.GetRange(0, 1000), generator.GetRange(0, 0, 1000));
}

TEST(Polygons, EachTestHasItsOwnClosedEdges) {
    const Polygon2D screen({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const auto ground = nudra::Utils::GetRectangle({0, 5, 0}, {0.5f, 0.5f}, {1, 1});
    // The two shapes cover the same square but own different edges: the screen leaves out x = 0
    // and y = 0, while the ground leaves out only the far edge at y = 1.
    const struct {
        float x, y;
        bool onScreen, onGround;
    } cases[] = {{0.5f, 0.5f, true, true}, {0.5f, 0, false, true}, {0.5f, 1, true, false},
                 {0, 0.5f, false, true},   {1, 0.5f, true, true},  {2, 0.5f, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(screen.PointInPolygon({c.x, c.y}), c.onScreen) << c.x << ", " << c.y;
        // The case's y is passed as z, and the height of 9 against the ground's 5 must not matter.
        EXPECT_EQ(nudra::Utils::IsPointInPolygon({c.x, 9, c.y}, ground), c.onGround) << c.x << ", " << c.y;
    }
    EXPECT_TRUE(Inverse_Polygon2D::create(screen.Vects()).PointInPolygon({-0.5f, 0.5f}));
}

TEST(Hardware, IsRatedByInterfaceMemoryAndProcessor) {
    using enum engine::GraphicsApi;
    EXPECT_EQ(Hardware(OpenGLES3, 2048, 2000).Tier(), End_Device::HighEnd);
    EXPECT_EQ(Hardware(OpenGLES3, 768, 1800).Tier(), End_Device::MiddleEnd);
    EXPECT_EQ(Hardware(OpenGLES2, 512, 1400).Tier(), End_Device::LowEnd);
    // Negative memory and a processor speed of 0 must not push a Metal device down to the lowest
    // tier.
    EXPECT_EQ(Hardware(Metal, -1024, 0).Tier(), End_Device::MiddleEnd);
}

TEST(TableTexts, AreReadLeniently) {
    // Every ".ab" is cut out, not just the last: "b.abc.ab" loses two and leaves "bc".
    EXPECT_EQ(SceneUtils::getAssetName("a/b.abc.ab"), "bc");
    EXPECT_EQ(SceneUtils::toVec3("1, 2"), (Vec3{1, 2, 0}));
    // An unreadable part becomes 0 and a fourth part is dropped.
    EXPECT_EQ(SceneUtils::toVec3("x,2,3,4"), (Vec3{0, 2, 3}));
    EXPECT_EQ(SceneUtils::findAssetName("a@b"), "b");
    EXPECT_FALSE(SceneUtils::findDefaultHandle("a@b@c"));
    EXPECT_TRUE(SceneUtils::isNullOrEmprty("NONE") && !SceneUtils::isNullOrEmprty(" none"));
}

struct Row {
    static void Describe(engine::Schema<Row>& schema) { schema.Field("id", &Row::id).Field("name", &Row::name); }
    // The name is left alone, so only the id shows that a reset took place.
    void Reset() { id = 0; }

    int id = 0;
    std::string name;
};

TEST(PlainObjects, CompareByDeclaredFieldsAndComeResetFromAShrinkingPool) {
    const Row a{1, "same"}, b{2, "same"};
    EXPECT_FALSE(DeepCompare::CompareEx(&a, &b));
    // The field named here is left out of the comparison, so the differing ids no longer count.
    EXPECT_TRUE(DeepCompare::Compare(&a, &b, "id"));

    ReusedPool<Row> pool(2);
    // A pool of size 2 keeps a third row, but at four, twice its size, it falls back to 2.
    for (const int expected : {1, 2, 3, 2}) {
        pool.Store(std::make_unique<Row>(a));
        pool.AutoResize();
        EXPECT_EQ(pool.Count(), expected);
    }
    EXPECT_EQ(pool.New()->id, 0);
}

#ifndef DEBUG
TEST(DebugEx, ReleaseBuildsDoNotEvenEvaluateItsArguments) {
    int evaluated = 0;
    // The argument has a side effect on purpose: if the macro evaluated it, the count would become
    // 1.
    QV_DEBUG(DebugEx::Log(std::to_string(++evaluated)));
    EXPECT_EQ(evaluated, 0);
}
#endif

}  // namespace
