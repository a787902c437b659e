// The config reader's two routines, run by a component as a developer would bind them.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "data/records/FieldData.pb.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "support/game/game_test.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "tools/config_reader.h"

namespace {

using QV::Test::ConfigReader;

// Both folders get the same one-record table, so the routines can read either place. Only the
// writable folder also gets an empty FieldDataPP.cfg.
class ConfigRoutines : public support::GameTest {
protected:
    ConfigRoutines() {
        FieldDataArray array;
        array.add_f()->set_id(11);
        streaming.Write("ReadWritePath/Config/FieldDataP.cfg", array.SerializeAsString());
        writable.Write("ReadWritePath/Config/FieldDataP.cfg", array.SerializeAsString());
        writable.Write("ReadWritePath/Config/FieldDataPP.cfg", "");
    }
    // Starts the routine on the transform of an object spawned for it; from then on it advances
    // only as the test steps the game.
    void Run(engine::Routine routine) { SpawnYaml("{}")->GetTransform()->StartRoutine(std::move(routine)); }
    // Counts how often the label occurs in the whole captured log. The labels must be given up to
    // their colon: "Load with protobuf : " does not match inside "Load with protobuf with AOT : ",
    // so the two families are counted apart.
    int Timings(std::string_view label) const {
        int count = 0;
        const std::string text = log.Text();
        for (auto at = text.find(label); at != std::string::npos; at = text.find(label, at + 1)) ++count;
        return count;
    }

    support::TempFolder streaming, writable;
    support::LogCapture log;
};

TEST_F(ConfigRoutines, TheRequestTimesTheStreamingTableAndFiveSecondsLaterTheWritableOne) {
    Run(ConfigReader::loadConfig_protobuf_request(ConfigReader(streaming.Path(), writable.Path())));
    // The file is read off the main thread: the steps wait for it as a player's frames would.
    for (int step = 0; step < 2000 && Timings("Load with protobuf : ") == 0; ++step) {
        // The sleep gives the reading thread real time, since steps can run faster than the clock.
        // The bound of 2000 turns a read that never ends into a failed assertion instead of a
        // hang.
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(Timings("Load with protobuf : "), 1);
    // 4.5 seconds stay short of the five-second pause, and the further second makes 5.5 and passes
    // it.
    StepSeconds(4.5f);
    EXPECT_EQ(Timings("Load with protobuf : "), 1);
    StepSeconds(1);
    EXPECT_EQ(Timings("Load with protobuf : "), 2);
}

TEST_F(ConfigRoutines, TheTestWaitsASecondBeforeItTimesThePrecompiledFamily) {
    Run(ConfigReader::startTest(ConfigReader(streaming.Path(), writable.Path())));
    // The two waits add up to 0.5 and then 1.5 seconds, one on each side of the pause of a second.
    StepSeconds(0.5f);
    EXPECT_EQ(Timings("Load with protobuf with AOT : "), 0);
    StepSeconds(1);
    EXPECT_EQ(Timings("Load with protobuf with AOT : "), 1);
}

}  // namespace
