/*
 * Runs the engine inside the test's own process and moves it by hand: touches are queued, and time
 * passes only in Step. Tap, StepSeconds and StepUntil all go through Step, which waits for
 * background work first, so a result does not depend on how fast that work runs. The constructor
 * notes the count of unexpected errors, and the destructor compares it with the count at the end.
 */
#include "support/game/game_test.h"

#include "app/components.h"
#include "components/components.h"
#include "engine/core/background_work.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "packer/yaml.h"
#include "support/log_capture.h"
#include "support/process.h"

namespace support {
namespace {

using engine::Object;
using engine::Ref;
using engine::Transform;

constexpr double kUnixNow = 1'700'000'000;
constexpr int kStepsOfATap = 3;

// Only the difference between two readings tells anything about one test, since the total may hold
// errors from earlier ones.
int UnexpectedErrors() {
    return engine::Log::ErrorCount() - LogCapture::ExpectedErrors();
}

int StepsIn(float seconds) {
    return engine::RoundToInt(seconds / engine::Time::kStepSeconds);
}

}  // namespace

// The options must be filled in before Restart, which builds the runtime from them.
GameTest::GameTest() : unexpectedErrorsBefore(UnexpectedErrors()) {
    options.platform = {Built("test-package"), dataFolder.Path(), /*seed=*/1, "en_US"};
    options.unixNow = kUnixNow;
    Restart();
}

GameTest::~GameTest() {
    // Background work may still log errors, so it ends first, then the runtime goes, and only then
    // are the errors counted.
    engine::BackgroundWork::AwaitAll();
    runtime.reset();
    EXPECT_EQ(UnexpectedErrors(), unexpectedErrorsBefore) << "errors were logged";
}

void GameTest::Restart() {
    // emplace destroys the old runtime before it builds the new one, so two never exist at once.
    runtime.emplace(options);
    RegisterGameComponents();
    RegisterTestComponents();
}

void GameTest::Step(int steps) {
    for (int step = 0; step < steps; ++step) {
        engine::BackgroundWork::AwaitAll();
        runtime->Step();
    }
}

void GameTest::StepSeconds(float realSeconds) {
    Step(StepsIn(realSeconds));
}

bool GameTest::StepUntil(const std::function<bool()>& condition, float realSeconds) {
    // The condition is tested before the first step and once more after the last: a limit of 3
    // steps gives 4 tests, and a limit of 0 still gives one.
    for (int left = StepsIn(realSeconds); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

void GameTest::Tap(engine::Vec2 position) {
    engine::Input::QueueTouchDown(position);
    engine::Input::QueueTouchUp(position);
    Step(kStepsOfATap);
}

void GameTest::Press(std::string_view path) {
    const auto node = engine::FindObject(path);
    // ASSERT_TRUE returns from Press alone, so the missing node is not dereferenced, but the
    // calling test goes on.
    ASSERT_TRUE(node) << path << " does not show";
    Tap(engine::Interface::ScreenCentre(*node).value());
}

bool GameTest::Shows(std::string_view path) {
    return static_cast<bool>(engine::FindObject(path));
}

std::string GameTest::TextOf(std::string_view path) {
    const auto node = engine::FindObject(path);
    return node ? node->GetComponent<engine::Text>()->GetText() : "(hidden)";
}

void GameTest::LoadScene(std::string_view path) {
    if (!engine::Scenes::LoadNow(path)) throw std::runtime_error(fmt::format("there is no scene \"{}\"", path));
}

Ref<Object> GameTest::Spawn(std::string_view templatePath, Ref<Transform> parent) {
    const Ref<Object> original = engine::LoadTemplate(templatePath);
    if (!original) throw std::runtime_error(fmt::format("there is no template \"{}\"", templatePath));
    return engine::Instantiate(original, parent);
}

Ref<Object> GameTest::SpawnYaml(const std::string& yaml, Ref<Transform> parent) {
    return engine::Instantiate(engine::Template::FromValue(packer::ParseYaml(yaml, "test"))->Root(), parent);
}

}  // namespace support
