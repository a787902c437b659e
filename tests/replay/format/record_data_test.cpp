/*
 * Checks how a record is unwrapped from its JSON envelope: version 20 carries the payload as plain
 * text, version 21 compressed. Content that does not fit its version parses but yields no bytes.
 */
#include "replay/format/record_data.h"

#include <gtest/gtest.h>

#include "framework/util/compression.h"

namespace QV::Protobuf {
namespace {

TEST(RecordData, UnwrapsTheRecordByItsVersion) {
    const std::string payload = "638000000000000000#7.soKDw=";
    const struct {
        int version;
        std::string content;
        std::optional<std::string> record;
    } cases[] = {
        {20, payload, "\x28\x3c"},
        {20, payload + ".somore", "\x28\x3c"},
        {21, Util::GZip::Compress(payload), "\x28\x3c"},
        {21, payload, std::nullopt},
        {20, "KDw=", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto data =
            RecordData::Parse(R"({"version":)" + std::to_string(c.version) + R"(,"content":")" + c.content + "\"}");
        ASSERT_TRUE(data);
        EXPECT_EQ(data->RecordBytes(), c.record) << c.content;
    }
    // These must already fail in Parse. 4294967317 is 2^32 + 21, so cut to 32 bits it would pass
    // for version 21.
    for (const char* unreadable : {"[]", R"({"fps": 1e30, "content": ""})", R"({"version": 4294967317})"})
        EXPECT_FALSE(RecordData::Parse(unreadable)) << unreadable;
}

}  // namespace
}  // namespace QV::Protobuf
