/*
 * Checks that ParseYaml keeps value kinds, key order and line numbers, and that its errors begin
 * with the file and line.
 */
#include "packer/yaml.h"

#include <gmock/gmock.h>

#include "packer/json.h"

namespace packer {
namespace {

// A key in the row beats the merged one wherever the merge stands, yet each key keeps the place
// where it first appears: x: 4 still comes before y.
TEST(Yaml, KeepsKindsOrderAndMergedDefaults) {
    const std::pair<const char*, const char*> cases[] = {
        {"{z: 1, y: 0.5, x: '2', on: true, no: No, none: ~}",
         R"({"z":1,"y":0.5,"x":"2","on":true,"no":"No","none":null})"},
        {"- &a {x: 1, y: 2}\n- {y: 3, <<: *a}\n- {<<: [*a], x: 4}", R"([{"x":1,"y":2},{"y":3,"x":1},{"x":4,"y":2}])"},
    };
    for (const auto& [yaml, json] : cases) EXPECT_EQ(ToJson(ParseYaml(yaml, "a.yaml")), json);
}

TEST(Yaml, ValuesKnowTheirLine) {
    const engine::Value root = ParseYaml("# note\nempty:\nlist:\n  - 1\n  - name: x\n    size: 2\n", "a.yaml");
    // A value is placed at its key's line: list is on 3, though its first item is on 4.
    EXPECT_EQ(root["empty"].Where(), "a.yaml:2");
    EXPECT_EQ(root["list"].Where(), "a.yaml:3");
    EXPECT_EQ(root["list"].AsList()[1]["size"].Where(), "a.yaml:6");
}

TEST(Yaml, MistakesAreNamedByFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"a: 1\nb: 2\na: 3\n", "a.yaml:3: 'a' is given twice"},
        {"a: 1\nb: c: d\n", "a.yaml:2: "},
        {"a: 1\nb: *missing\n", "a.yaml:2: "},
        {"a: &loop [*loop]\n", "a.yaml:1: this is nested too deeply"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { ParseYaml(c.first, "a.yaml"); },
                    testing::ThrowsMessage<engine::ContentError>(testing::StartsWith(c.second)));
    }
}

}  // namespace
}  // namespace packer
