/*
 * Runs the packer on a small content folder and checks that its errors name the file and line at
 * fault. Pack writes a splash scene and a Gate template and then starts the program; whatever else
 * a test wrote into the folder beforehand is packed along with them.
 */
#include <gmock/gmock.h>

#include "support/process.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;

struct PackerProgram : testing::Test {
    // Gate.yaml is replaced at each call, while other files stay until the fixture's folder goes
    // at the end of the test.
    support::Finished Pack(const std::string& gate) {
        folder.Write("content/scenes/Splash.yaml", "children: {}");
        folder.Write("content/templates/Gate.yaml", gate);
        return support::Run(
            {support::Built("marrowvane-test-pack"), "--content", folder / "content", "--out", folder / "package"});
    }

    support::TempFolder folder;
};

TEST_F(PackerProgram, NamesTheFileAndLineOfWhatTheGameCouldNotUse) {
    const std::pair<const char*, const char*> cases[] = {
        {"components: {Prob: {}}", "Prob"},
        {"components: {Probe: {stroll: 1}}", "stroll"},
        {"components: {Probe: {stride: far}}", "number"},
        {"components: {Probe: {partner: Nobody}}", "Nobody"},
        {"extends: Prefabs/Missing", "Prefabs/Missing"},
        {"components: {Probe: {stride: -1}}", "the stride is negative"},
    };
    for (const auto& [line, words] : cases) {
        const support::Finished run = Pack(std::string("children:\n  Post: {}\n  Leaf:\n    tag: wood\n    ") + line);
        EXPECT_EQ(run.exitCode, 1) << line;
        EXPECT_THAT(run.errors, HasSubstr("content/templates/Gate.yaml:5: "));
        EXPECT_THAT(run.errors, HasSubstr(words));
    }
}

TEST_F(PackerProgram, ChecksAssetsThatNothingUsesButLetsABaseLeaveThingsOpen) {
    // The negative stride is an error in a finished template, as the test above shows. Here it
    // passes, because Gate extends this base and sets the stride to 1.
    folder.Write("content/templates/_Walker.yaml", "components: {Probe: {stride: -1}}");
    const std::string gate = "{extends: _Walker, components: {Probe: {stride: 1}}}";
    EXPECT_EQ(Pack(gate).errors, "");

    for (const char* file : {"materials/Rust.yaml", "clips/Swing.yaml", "animators/Gate.yaml"}) {
        folder.Write(std::string("content/") + file, "\nnonsense: 1");
        EXPECT_THAT(Pack(gate).errors, HasSubstr(std::string(file) + ":2: "));
    }
}

}  // namespace
