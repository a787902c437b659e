/*
 * Turns short recipes into samples and measures the sound itself: pitch by zero crossings, silence
 * by peak, and the join of a loop by continuing its curve. Faulty recipes must be refused with the
 * file and line at fault. The last two tests use the game's own recipes, first for level and clean
 * ends, then for the files that a packing job names as its inputs.
 */
#include "packer/sounds/synthesiser.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "packer/build.h"
#include "packer/sounds/effects.h"
#include "packer/sounds/pack_sounds.h"
#include "packer/sounds/recipe_book.h"
#include "packer/yaml.h"

namespace packer::sounds {
namespace {

// The file name given here is the one that the error messages must start with.
RecipeBook Read(const std::string& text) {
    return ReadRecipes({ParseYaml(text, "sounds.yaml")});
}

/// The frequency of a pure tone in the fifth of a second after `start`.
float FrequencyAt(const Signal& signal, float start) {
    // Counts the rises through zero, one for each cycle. One rise more or less in 0.2 seconds is 5
    // Hz, hence the tolerance of 6 in the test. The signal must reach one sample past the window.
    int rises = 0;
    for (std::size_t i = ToSamples(start); i < ToSamples(start + 0.2f); ++i)
        rises += signal[i] < 0 && signal[i + 1] >= 0;
    return static_cast<float>(rises) / 0.2f;
}

TEST(Synthesiser, PlaysNotesInTimeAndInTune) {
    const RecipeBook book = Read(R"(
_pipe: {layers: [{sustain: true, decay: 0.01}]}
_tune: {step: 0.25, layers: [{use: _pipe, notes: "A4:2 . | Bb5", shifts: [0, ~, -12]}]}
tune: {extends: _tune, pitch: 2}
)");
    // With steps of 0.25 the notes begin at 0 and 0.75, and one pass lasts a second. The shifts
    // play it three times: as written, silent, and an octave lower. Pitch 2 doubles each
    // frequency, so A4 sounds at 880 Hz and, in the last pass, at 440.
    const Signal tune = Synthesise(book.at("tune"))[0];

    ASSERT_NEAR(tune.size(), ToSamples(3), ToSamples(0.03f));
    for (const auto& [start, hertz] : {std::pair{0.27f, 880}, {0.77f, 1865}, {2.02f, 440}, {2.77f, 932}}) {
        EXPECT_NEAR(FrequencyAt(tune, start), hertz, 6) << "at " << start;
    }
    EXPECT_LT(Peak(Signal(tune.begin() + ToSamples(1.1f), tune.begin() + ToSamples(1.9f))), 1e-3f);
}

TEST(Synthesiser, ALoopCarriesItsTailOverTheSeam) {
    const RecipeBook book = Read(R"(
hum: {loop: 1, reverb: [0.3, 2], layers: [{freq: 203.3, at: 0.6, swell: 0.8}]}
)");
    const Signal hum = Synthesise(book.at("hum"))[0];

    // The layer starts at 0.6 and swells for 0.8, past the end at 1. The length must not grow, so
    // the rest has to sound at the beginning.
    ASSERT_EQ(hum.size(), ToSamples(1));
    EXPECT_GT(Peak(Signal(hum.begin(), hum.begin() + 500)), 0.3f * Peak(hum));
    // Continues the line through the last two samples: 0.10 and 0.12 foresee 0.14. A first sample
    // far from that would be heard as a click at each turn of the loop.
    const float foreseen = 2 * hum.back() - hum[hum.size() - 2];
    EXPECT_NEAR(hum.front(), foreseen, 0.002f * Peak(hum));
}

TEST(Synthesiser, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"b: {extends: c}", "unknown sound 'c'"},
        {"b: {layers: [{use: b}]}", "builds on itself"},
        {"b: {layers: [{dekay: 1}]}", "unknown key 'dekay'"},
        {"b: {layers: [{use: a, decay: 1}]}", "unknown key 'decay'"},
        {"b: {layers: [{freq: [100, 0]}]}", "expected a number from"},
        {"b: {layers: [{vowels: ax}]}", "vowels are"},
        {"b: {layers: [{notes: C4 H4}]}", "'H4' is not a note"},
        {"b: {layers: [{notes: 'C4:0'}]}", "is not a note"},
        {"b: {loudness: -20}", "has no layers"},
        {"A: {extends: a}", "a second sound"},
        {"../b: {extends: a}", "a name is made of"},
    };
    for (const auto& [line, complaint] : cases) {
        try {
            Read(std::string("a: {layers: [{wave: noise}]}\n") + line);
            ADD_FAILURE() << "accepted " << line;
        } catch (const engine::ContentError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("sounds.yaml:2") && message.find(complaint) != std::string::npos)
                << message;
        }
    }
}

TEST(GameSounds, MeetTheirLevelAndNeitherClipNorClick) {
    std::vector<engine::Value> files;
    for (const Source& source : Build({CONTENT_FOLDER}).Find("sounds", ".yaml")) files.push_back(source.ReadYaml());
    ASSERT_FALSE(files.empty());

    // The files are read together, because a recipe may build on one from another file.
    for (const auto& [name, recipe] : ReadRecipes(files)) {
        if (recipe.IsPart()) continue;
        SCOPED_TRACE(name);
        const Channels channels = Synthesise(recipe);
        EXPECT_NEAR(Loudness(channels), recipe.loudness, 3);
        for (const Signal& signal : channels) {
            EXPECT_TRUE(std::ranges::all_of(signal, [](float sample) { return std::abs(sample) < kCeiling + 1e-4f; }));
            // A loop joins its own beginning, so its ends need not be zero. Any other sound clicks
            // if it starts or stops away from zero.
            if (recipe.loop > 0) continue;
            EXPECT_NEAR(signal.front(), 0, 1e-3f);
            EXPECT_NEAR(signal.back(), 0, 1e-3f);
        }
    }
}

TEST(GameSounds, AJobListsTheFilesThatItsRecipesBuildOnAndNoOthers) {
    Build build({CONTENT_FOLDER});
    PackSounds(build);
    const std::vector<Job> jobs = build.TakeJobs();

    const auto music = std::ranges::find_if(jobs, [](const Job& job) { return job.name.ends_with("/music.yaml"); });
    ASSERT_NE(music, jobs.end());
    std::vector<std::string> inputs;
    for (const Source& input : music->inputs) inputs.push_back(input.name);
    // The job must run again when a file it builds on changes, but not when an unrelated one does.
    EXPECT_EQ(inputs, (std::vector<std::string>{"instruments", "music", "parts"}));
}

}  // namespace
}  // namespace packer::sounds
