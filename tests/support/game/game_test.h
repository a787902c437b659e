#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "support/temp_folder.h"

namespace support {

/// A headless engine in the test's own process, on the test package (content/ with tests/content/ over it) and a new
/// data folder. Every component is registered and no scene is loaded. The test fails if an error is logged, unless
/// a LogCapture takes it.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Ends the engine and starts it again with `options`, on the same data folder. The game's own statics stay.
    void Restart();

    /// Each step waits for background work.
    void Step(int steps = 1);
    void StepSeconds(float realSeconds);
    /// False if it has not come true within the limit.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float realSeconds = 10);
    /// Presses and lifts the finger, and steps until it is gone.
    void Tap(engine::Vec2 position);
    /// Taps the middle of the active node at that path; fails the test if it does not show.
    void Press(std::string_view path);
    static bool Shows(std::string_view path);
    /// The node's text, or "(hidden)" while it does not show.
    static std::string TextOf(std::string_view path);

    // These throw if there is no such resource, or if the text is wrong.
    void LoadScene(std::string_view path);
    engine::Ref<engine::Object> Spawn(std::string_view templatePath, engine::Ref<engine::Transform> parent = nullptr);
    /// An instance of a template that is written out in the test.
    engine::Ref<engine::Object> SpawnYaml(const std::string& yaml, engine::Ref<engine::Transform> parent = nullptr);

    TempFolder dataFolder;
    engine::Runtime::Options options;
    std::optional<engine::Runtime> runtime;

private:
    int unexpectedErrorsBefore;
};

}  // namespace support
