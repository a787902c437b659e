/*
 * Records a practice match in one run of the game, plays it back in another and compares the
 * summaries that both runs log at the end. A record reaches the playback through the cards of the
 * record screen or as a path sent by a harness over a loopback connection. The runs share no data
 * folder: a test copies the record into a fresh one, so the match must come from that file alone.
 * The tests drive the game in fixed numbers of steps and poll its log, its interface or the
 * connection, with a limit on each wait.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "engine/platform/files.h"
#include "replay/record/upload_to_server.h"
#include "support/game/driver.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace {

using support::Driver;
using support::Json;

constexpr int kLevel = 102;
/// Its number on the card, which is its place on the practice map.
constexpr int kLevelPlace = 2;
constexpr std::uint64_t kSeed = 7;

// A file that cannot be opened reads as empty text. Polling a log that does not exist yet
// therefore looks the same as a match that has not ended.
std::string ReadAll(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// "after 5 shots, with 3 hits and a score of 21", from the line that the game logs at the end of a recorded or a
/// watched match; empty while there is none.
std::string MatchSummary(const std::string& log, std::string_view kind) {
    // The first such line in the log counts, and the capture runs to the end of that line. It
    // leaves out the kind of match, so the summary of a recorded match and that of a watched one
    // can be compared as plain strings.
    const std::regex line(std::string("The ") + std::string(kind) + " match on level [0-9]+ ended (.*)");
    std::smatch found;
    return std::regex_search(log, found, line) ? found[1].str() : "";
}

/// The side of the hand that holds the weapon: the shooter's rig is mirrored for the left hand. 0 with no battle.
float HandSide(Driver& game) {
    const Json shooters = game.Find("Shooter");
    if (shooters.empty()) return 0;
    return shooters[0]["scale"][0].get<float>() < 0 ? -1.0f : 1.0f;
}

// What a playback is measured against. An empty path means that the run left no record, so tests
// assert on the path before they use it.
struct Recorded {
    std::string path;
    /// How the match ended, from the log.
    std::string summary;
    // Sampled before the bot plays; 0 if no shooter was there.
    float handSide = 0;
};

/// Plays a practice level by touches, with recording on.
Recorded RecordAMatch(const support::TempFolder& data) {
    data.Write("settings.json", R"({"record": {"enabled": true}})");
    const std::string log = data / "game.log";
    // Kept outside the block because the driver is destroyed at its end, and the record and the
    // log are read only after that.
    float handSide = 0;
    {
        Driver game({.dataFolder = data.Path(),
                     .seed = kSeed,
                     .moreArguments = {"--practice-level", std::to_string(kLevel)},
                     .logFile = log});
        game.Step(300);
        handSide = HandSide(game);
        const Json state = game.Do("bot 120");
        EXPECT_EQ(state["errors"], 0);
        game.Step(120);
    }
    // Throws if the game made no such folder, which fails the calling test; an empty folder gives
    // an empty result instead. With one match played, whichever entry comes first will do.
    const auto records = std::filesystem::directory_iterator(data / "Rec");
    const auto first = std::filesystem::begin(records);
    if (first == std::filesystem::end(records)) return {};
    return {first->path().string(), MatchSummary(ReadAll(log), "recorded"), handSide};
}

/// Leaves a picture in "screenshots" beside the test.
/// Opens the record screen on a data folder and waits for its list.
Json OpenRecords(Driver& game) {
    // Gives up without an error after 60 rounds of 30 steps, 1800 in all. A screen that never
    // opens shows only in what the caller then finds in the list.
    for (int i = 0; i < 60 && game.Step(30)["scene"] != "Rec"; ++i) {
    }
    game.Step(30);
    return game.Do("ui");
}

/// The record screen's level buttons.
std::vector<std::string> Cards(const Json& ui) {
    // Whole paths are kept, not just a count, because tests tap a card by its path.
    std::vector<std::string> cards;
    for (const Json& button : ui["buttons"]) {
        const std::string path = button["path"];
        if (path.ends_with("Button/Level")) cards.push_back(path);
    }
    return cards;
}

/// The points of the track that the playback draws over the battle.
std::size_t TrackPoints(Driver& game) {
    for (const Json& line : game.Find("LineRenderer")) {
        // The type is checked before the size, since a JSON number or string would report a size
        // of 1.
        if (line["path"] == "TouchLine" && line["fields"]["points"].is_array()) return line["fields"]["points"].size();
    }
    return 0;
}

TEST(Replay, ARecordedMatchIsListedAndPlaysBackFromItsCardWithTheSameShotsAndHitsInTheSameHand) {
    const support::TempFolder recording;
    const auto [record, recorded, playedSide] = RecordAMatch(recording);
    // With 0 on both sides the later comparison of hands would pass without a shooter ever having
    // been seen.
    ASSERT_NE(playedSide, 0);
    ASSERT_FALSE(record.empty());
    // The count must start with 1 to 9: two matches without a shot would agree and prove nothing.
    ASSERT_THAT(recorded, testing::MatchesRegex("after [1-9][0-9]* shots, .*"));

    const support::TempFolder watching;
    watching.Write("Rec/" + std::filesystem::path(record).filename().string(), ReadAll(record));
    const std::string log = watching / "game.log";
    Driver game({.dataFolder = watching.Path(),
                 .seed = kSeed,
                 .timeZone = "JST-9",
                 .moreArguments = {"--records", "--shots"},
                 .logFile = log});
    const Json ui = OpenRecords(game);
    ASSERT_EQ(Cards(ui).size(), 1u) << ui;
    // The driver's clock starts at 2023-11-14 22:13:20 UTC; the list shows the player's local time.
    std::vector<std::string> texts;
    for (const Json& text : ui["texts"]) texts.push_back(text["text"]);
    EXPECT_THAT(texts, testing::IsSupersetOf({std::to_string(kLevelPlace)}));
    // The sign in a POSIX zone counts westward, so "JST-9" is nine hours ahead of UTC: 22:13:20
    // becomes 07:13:20 on the next day. The pattern accepts up to 07:14:59, as the clock has moved
    // on by the time of the recording.
    EXPECT_THAT(texts, testing::Contains(testing::MatchesRegex("2023-11-15 07:1[34]:[0-9][0-9]")));
    game.Screenshot("records");
    game.Do("tap " + Cards(ui).front());

    bool drawn = false;
    for (int i = 0; i < 200 && MatchSummary(ReadAll(log), "watched").empty(); ++i) {
        game.Step(30);
        // The hand can be compared only while the battle is on, as HandSide gives 0 without one.
        // Ten points make sure that a real track is being drawn, and the flag keeps this to one
        // check.
        if (!drawn && TrackPoints(game) >= 10) {
            drawn = true;
            game.Screenshot("watched");
            EXPECT_EQ(HandSide(game), playedSide) << "the playback holds the weapon in the other hand";
        }
    }
    EXPECT_TRUE(drawn) << "no touch's track was drawn";
    EXPECT_EQ(MatchSummary(ReadAll(log), "watched"), recorded);

    // A match watched earns nothing and leaves no result: its end brings the list back.
    const Json back = OpenRecords(game);
    EXPECT_EQ(game.Step()["scene"], "Rec");
    EXPECT_EQ(Cards(back).size(), 1u) << back;
    // A missing key counts as no winnings, but a missing file fails the test: it reads as empty
    // text, which the parser rejects.
    EXPECT_EQ(Json::parse(ReadAll(watching / "preferences.json")).value("TEMP_COINS", 0), 0);
    EXPECT_EQ(game.Step()["errors"], 0);
}

TEST(Replay, DamagedEmptyAndForeignFilesAreLeftOutOfTheListWithAWarningAndTheScreenStillWorks) {
    const support::TempFolder recording;
    const auto [record, recorded, handSide] = RecordAMatch(recording);
    ASSERT_FALSE(record.empty());

    const support::TempFolder watching;
    watching.Write("Rec/" + std::filesystem::path(record).filename().string(), ReadAll(record));
    const std::string bytes = ReadAll(record);
    // An empty file, half of a real record followed by seven 0xff bytes, the opening bytes of a
    // PNG picture, and an envelope without content. Each has a name of its own, so that its
    // warning can be found in the log.
    const std::map<std::string, std::string> bad = {
        {"638355968158666666#103.so", ""},
        {"638355968158666667#104.so", bytes.substr(0, bytes.size() / 2) + std::string(7, '\xff')},
        {"638355968158666669#106.so", "\x89PNG\r\n\x1a\n"},
        {"638355968158666668#105.so", R"({"group": 1, "fps": 60})"},
    };
    for (const auto& [name, content] : bad) watching.Write("Rec/" + name, content);
    // Not a record's name at all: passed over.
    watching.Write("Rec/notes.txt", "the second round is the hard one");
    const std::string log = watching / "game.log";
    Driver game({.dataFolder = watching.Path(), .seed = kSeed, .moreArguments = {"--records"}, .logFile = log});
    const Json ui = OpenRecords(game);
    EXPECT_EQ(Cards(ui).size(), 1u) << ui;
    const std::string written = ReadAll(log);
    // The dot of a name would match any character, so it is put in brackets first: "#103.so" is
    // searched for as "#103[.]so".
    for (const auto& [name, content] : bad) {
        EXPECT_THAT(written, testing::ContainsRegex("warning: .*" + std::regex_replace(name, std::regex("[.]"), "[.]")))
            << name;
    }

    game.Do("tap RecRoot/Back");
    game.Step(120);
    EXPECT_NE(game.Step()["scene"], "Rec") << "the back button leaves the record screen";
    EXPECT_EQ(game.Step()["errors"], 0);
}

TEST(Replay, TheHarnessSendsRecordsPathsAndReadsExactlyGameVideoFinishedWhenEachPlaybackEnds) {
    const support::TempFolder recording;
    const auto [record, recorded, handSide] = RecordAMatch(recording);
    ASSERT_FALSE(record.empty());

    support::LoopbackServer harness;
    const support::TempFolder watching;
    // Doubled braces are fmt's way to write single ones; only the lone pair takes the port. Port
    // 5000 would give {"harness": {"enabled": true, "port": 5000}}.
    watching.Write("settings.json", fmt::format(R"({{"harness": {{"enabled": true, "port": {}}}}})", harness.Port()));
    const std::string name = std::filesystem::path(record).filename().string();
    const Json envelope = {{"group", 1},
                           {"fps", 60},
                           {"version", 21},
                           {"content", QV::Record::UploadToServer::upload(ReadAll(record), 60, name)}};
    watching.Write("Rec/match.json", envelope.dump());
    const std::string log = watching / "game.log";
    Driver game({.dataFolder = watching.Path(), .seed = kSeed, .logFile = log});
    game.Step(5);
    ASSERT_TRUE(harness.Accept());
    // The second path comes while the first is played, and waits for its turn.
    harness.Send(watching / "Rec/match.json\r\n" + watching / "Rec/match.json\r\n");

    constexpr std::string_view kFinished = "Game Video Finished";
    std::string answers;
    // Answers may arrive in pieces, so each read asks only for what is still missing: 38
    // characters at first, 19 once one whole answer is in.
    for (int i = 0; i < 800 && answers.size() < 2 * kFinished.size(); ++i) {
        game.Step(30);
        answers += harness.Receive(2 * kFinished.size() - answers.size(), 1);
    }
    // One more read after both answers would bring up a line end or a third answer, and the
    // comparison would fail.
    EXPECT_EQ(answers + harness.Receive(64, 300), fmt::format("{0}{0}", kFinished));
    const std::string logged = ReadAll(log);
    const std::string watched = "The watched match on level " + std::to_string(kLevel) + " ended " + recorded;
    // MatchSummary sees only the first match in a log, so the two playbacks are searched for by
    // hand. The second search starts one character further on, or it would find the same line
    // again.
    const std::size_t first = logged.find(watched);
    ASSERT_NE(first, std::string::npos) << logged;
    EXPECT_NE(logged.find(watched, first + 1), std::string::npos) << "the second record is played too";
    EXPECT_EQ(game.Step()["errors"], 0);
}

/// Drags the aim up into the sky, as a person might with the mouse, and lets go: a shot that hits nothing.
void MissAShot(Driver& game) {
    game.Do("touch down 540 700");
    game.Step();
    // Thirty moves of 10, from 690 to 400, with a step after each, so that the game sees a steady
    // drag rather than one leap.
    for (int y = 690; y >= 400; y -= 10) {
        game.Do(fmt::format("touch move 540 {}", y));
        game.Step();
    }
    game.Step(20);
    // Lets go where the last move ended, so the release does not shift the aim.
    game.Do("touch up 540 400");
    game.Step(180);
}

// Covered or not, a listed button counts.
bool Offers(Driver& game, std::string_view button) {
    const Json ui = game.Do("ui");
    return std::ranges::any_of(ui["buttons"],
                               [&](const Json& each) { return each["path"].get<std::string>().ends_with(button); });
}

TEST(Replay, AMatchWhoseShotsRanOutPlaysBackAsItWasPlayedWhateverItsPlayerAnsweredTheOfferOfMore) {
    constexpr std::string_view kMore = "Resurrection/Panel/Content/More";
    constexpr std::string_view kClose = "Resurrection/Panel/Close";
    for (const bool tookMore : {false, true}) {
        SCOPED_TRACE(tookMore ? "took more shots" : "gave up");
        const support::TempFolder recording;
        recording.Write("settings.json", R"({"record": {"enabled": true}})");
        const std::string recordingLog = recording / "game.log";
        {
            Driver game({.dataFolder = recording.Path(),
                         .seed = kSeed,
                         .moreArguments = {"--practice-level", std::to_string(kLevel)},
                         .logFile = recordingLog});
            game.Step(300);
            // The limit of eight turns an offer that never comes into a failed assertion instead
            // of an endless loop.
            for (int shot = 0; shot < 8 && !Offers(game, kClose); ++shot) MissAShot(game);
            ASSERT_TRUE(Offers(game, kClose));
            if (tookMore) {
                game.Do(fmt::format("tap {}", kMore));
                game.Step(300);
                // The added shots can end in another offer or in the end of the match, and either
                // one stops the loop.
                for (int shot = 0;
                     shot < 8 && !Offers(game, kClose) && MatchSummary(ReadAll(recordingLog), "recorded").empty();
                     ++shot) {
                    MissAShot(game);
                }
            }
            // Needed when the player gave up and when the offer came a second time. A match that
            // has already ended has no such button.
            if (Offers(game, kClose)) game.Do(fmt::format("tap {}", kClose));
            game.Step(300);
            EXPECT_EQ(game.Step()["errors"], 0);
        }
        const std::string recorded = MatchSummary(ReadAll(recordingLog), "recorded");
        // The two ranges do not overlap: 1 to 5 shots without the offer, 6 to 19 with it. A tap
        // that brought no further shots would fail here.
        ASSERT_THAT(recorded, testing::MatchesRegex(tookMore ? "after ([6-9]|1[0-9]) shots, with 0 hits.*"
                                                             : "after [1-5] shots, with 0 hits.*"));

        const support::TempFolder watching;
        // Every record of the run is copied, so added shots that began a record of their own would
        // show up as a second card.
        for (const std::string& record : engine::Files::List(recording / "Rec", ".so")) {
            watching.Write("Rec/" + std::filesystem::path(record).filename().string(), ReadAll(record));
        }
        const std::string log = watching / "game.log";
        Driver game({.dataFolder = watching.Path(), .seed = kSeed, .moreArguments = {"--records"}, .logFile = log});
        const Json ui = OpenRecords(game);
        ASSERT_EQ(Cards(ui).size(), 1u) << ui;
        game.Do("tap " + Cards(ui).front());
        // The test only steps and never answers an offer here, so the playback has to reach its
        // end from the record alone.
        for (int i = 0; i < 200 && MatchSummary(ReadAll(log), "watched").empty(); ++i) game.Step(30);
        EXPECT_EQ(MatchSummary(ReadAll(log), "watched"), recorded);
        EXPECT_EQ(Cards(OpenRecords(game)).size(), 1u) << "the list comes back";
        EXPECT_EQ(game.Step()["errors"], 0);
    }
}

TEST(Replay, TheHarnessHearsOfEachPathThatIsRefusedOrHoldsNoRecordAndTheGameGoesOn) {
    support::LoopbackServer harness;
    const support::TempFolder data;
    data.Write("settings.json", fmt::format(R"({{"harness": {{"enabled": true, "port": {}}}}})", harness.Port()));
    data.Write("Rec/notes.json", "the second round is the hard one");
    const std::string log = data / "game.log";
    Driver game({.dataFolder = data.Path(), .logFile = log});
    game.Step(5);
    ASSERT_TRUE(harness.Accept());
    // One path outside the record folder, one inside it that holds plain text, and one with no
    // file behind it.
    harness.Send("/etc/passwd\r\n" + data / "Rec/notes.json\r\n" + data / "Rec/missing.json\r\n");

    constexpr std::string_view kRefused = "Game Video Refused";
    std::string answers;
    for (int i = 0; i < 100 && answers.size() < 3 * kRefused.size(); ++i) {
        game.Step(10);
        answers += harness.Receive(3 * kRefused.size() - answers.size(), 1);
    }
    EXPECT_EQ(answers, fmt::format("{0}{0}{0}", kRefused));
    const std::string logged = ReadAll(log);
    // The harness gets the same answer for all three paths, so only the log can show that each was
    // refused for its own reason.
    for (const char* warned : {"/etc/passwd, which is not in the record folder", "notes.json is no record envelope",
                               "missing.json cannot be read"}) {
        EXPECT_THAT(logged, testing::HasSubstr(warned));
    }
    EXPECT_EQ(game.Step()["errors"], 0);
}

}  // namespace
