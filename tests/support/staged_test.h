/*
 * Gives engine tests a fixture that makes objects from YAML and steps the game, and a comparison
 * of vectors with a tolerance.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/components.h"
#include "engine/runtime/step.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "packer/yaml.h"
#include "support/log_capture.h"

namespace support {

/// A test that writes its objects as YAML and steps the engine. It links `engine_runtime` and `packer`.
class StagedTest : public testing::Test {
protected:
    StagedTest() { engine::RegisterEngineComponents(); }
    // The world is cleared before the check, so errors logged while its objects go count as well.
    // An error logged with no LogCapture in place makes the two counts differ and fails the test.
    ~StagedTest() override {
        engine::World::Clear();
        EXPECT_EQ(engine::Log::ErrorCount(), LogCapture::ExpectedErrors());
    }

    static engine::Value Yaml(const std::string& text) { return packer::ParseYaml(text, "test.yaml"); }

    // The template stays in `templates` until the fixture goes; Spawn copies its root into the
    // world.
    engine::Ref<engine::Object> Author(const std::string& yaml) {
        return templates.emplace_back(engine::Template::FromValue(Yaml(yaml)))->Root();
    }
    engine::Ref<engine::Object> Spawn(const std::string& yaml) { return engine::Instantiate(Author(yaml)); }

    static void Step(int count = 1) {
        for (int i = 0; i < count; ++i) engine::RunGameStep();
    }

private:
    std::vector<std::shared_ptr<engine::Template>> templates;
};

// The tolerance bounds the distance between the points, not the difference on each axis.
inline testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y, actual.z,
                                                      expected.x, expected.y, expected.z);
}

}  // namespace support
