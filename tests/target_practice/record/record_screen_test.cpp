/*
 * Tests the screen that lists recorded matches, and the receiver that plays records handed to it
 * by path. The helpers build real serialized records and envelopes, which the tests write into the
 * Rec folder before the scene loads or the receiver is called. The list is then read from the
 * texts on screen, and refused files from the captured log. For the receiver, a mediator
 * registered with the facade notes the messages that would start or end a replay, so no replay has
 * to run.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include <nlohmann/json.hpp>

#include "app/startup/game_video_receiver.h"
#include "data/proto_serializer.h"
#include "engine/platform/files.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/facade/app_facade.h"
#include "framework/util/compression.h"
#include "replay/format/match_record.h"
#include "replay/record/upload_to_server.h"
#include "support/log_capture.h"
#include "ui/menus/menu_test.h"

namespace {

/// A record of a match on that level.
std::string Record(int level) {
    // The smallest record that these tests need: a single begin entry, whose fid carries the
    // level.
    QV::Protobuf::ProMatch match;
    auto begin = std::make_shared<QV::Protobuf::ProMatchBegin>();
    begin->fid = level;
    match.rec.push_back(begin);
    return QV::Data::ProtoSerializer::serialize(match);
}

/// An envelope of that record, as the recorder's upload step makes its content.
std::string Envelope(const std::string& record) {
    // The content comes from the recorder's own upload step, so these envelopes follow any change
    // to its format.
    const nlohmann::json envelope = {{"group", 1},
                                     {"fps", 60},
                                     {"version", 21},
                                     {"content", QV::Record::UploadToServer::upload(record, 60, "1#101.so")}};
    return envelope.dump();
}

/// Hears what the record screen is told.
class Heard : public Mediator {
public:
    Heard() : Mediator("Heard", nullptr) {}
    std::vector<std::string_view> ListNotificationInterests() const override {
        return {EventsEnum::kRecordSent, EventsEnum::kFree};
    }
    void HandleNotification(const Notification& notification) override {
        // Kept in the order of arrival, so that a test can check both which messages came and how
        // many.
        names.push_back(std::string(notification.name));
    }

    std::vector<std::string> names;
};

class RecordScreen : public MenuTest {
protected:
    // Call it after the files are written. The ten steps let the scene load and fill its list.
    void Open() {
        LoadScene("Rec");
        Step(10);
    }

    static std::vector<std::string> ListedTimes() {
        std::vector<std::string> times;
        for (const auto& text : engine::FindComponents<engine::Text>()) {
            if (text->GetObject()->Name() == "RecordTime") times.push_back(text->GetText());
        }
        return times;
    }
};

TEST_F(RecordScreen, ListsTheRecordsOfItsLevelsAndLeavesOutWhatIsNoRecord) {
    dataFolder.Write("Rec/639340992000000000#3.so", Record(3));
    // Captures from here on, before the screen opens, because the files below must each be named
    // in the log.
    const support::LogCapture log;
    // Three files that hold no record, and then a well-formed record of a level that does not
    // exist. All four are left out of the list.
    dataFolder.Write("Rec/639340992000000001#3.so", "\x0a\xff");
    dataFolder.Write("Rec/639340992000000002#3.so", "");
    dataFolder.Write("Rec/639340992000000003#3.so", "{\"group\": 1}\n");
    dataFolder.Write("Rec/639340992000000004#999.so", Record(999));
    // The player's own time, whatever the file's name says.
    setenv("TZ", "JST-9", 1);
    tzset();
    Open();

    EXPECT_THAT(ListedTimes(), testing::ElementsAre("2026-12-29 09:00:00"));
    EXPECT_FALSE(Shows("Empty"));
    // One readable record is enough to keep this notice away; the others are mentioned in the log,
    // and not as errors.
    EXPECT_FALSE(Shows("Unreadable"));
    EXPECT_EQ(TextOf("Title"), "Recorded matches");
    for (const char* left : {"000001#3", "000002#3", "000003#3", "000004#999"}) EXPECT_TRUE(log.Contains(left)) << left;
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(RecordScreen, GivesEveryRecordTheOneLookOfALevelToPlayWhateverTheProgress) {
    for (const int level : {101, 102, 104}) {
        // The level's last digit keeps the names apart: 101 gives a number ending in 1, 102 in 2
        // and 104 in 4.
        dataFolder.Write(fmt::format("Rec/63934099200000000{}#{}.so", level % 10, level), Record(level));
    }
    Open();
    std::vector<std::shared_ptr<engine::Sprite>> looks;
    for (const auto& image : engine::FindComponents<engine::Image>()) {
        if (image->GetObject()->Name() == "Plate") looks.push_back(image->GetSprite());
    }
    // Needed beside the next check, because Each also passes on an empty list.
    EXPECT_EQ(looks.size(), 3U);
    EXPECT_THAT(looks, testing::Each(engine::Resources::Load<engine::Sprite>("Practice/TargetNext")));
}

TEST_F(RecordScreen, TellsOfTheOnlyRecordWhenItCannotBeReadAndClearsWhatACrashLeftUnfinished) {
    const std::string record = Record(101);
    // Without its last byte the record cannot be read, yet its file must stay.
    dataFolder.Write("Rec/639340992000000000#101.so", record.substr(0, record.size() - 1));
    // A leftover with the ending "unfinished"; opening the screen deletes it, as the folder's
    // listing below shows.
    dataFolder.Write("Rec/639340992000000001#101.so.Xa81Qz.unfinished", record.substr(0, 3));
    const support::LogCapture log;
    Open();
    EXPECT_EQ(TextOf("Unreadable"), "A recorded match could not be read.");
    EXPECT_FALSE(Shows("Empty"));
    EXPECT_TRUE(ListedTimes().empty());
    EXPECT_THAT(engine::Files::List(dataFolder / "Rec"),
                testing::ElementsAre(dataFolder / "Rec/639340992000000000#101.so"));
}

TEST_F(RecordScreen, SaysSoWhenThereIsNoRecordAndGoesBackToTheMenus) {
    Open();
    EXPECT_TRUE(Shows("Empty"));
    EXPECT_FALSE(Shows("Unreadable"));
    EXPECT_TRUE(ListedTimes().empty());
    Press("Back");
    // The change of scene takes some frames, so the test steps until the menus are active.
    EXPECT_TRUE(StepUntil([] { return engine::Scenes::ActiveName() == "Game"; }));
}

TEST_F(RecordScreen, TheHarnessHasOneEnvelopeOfTheRecordFolderPlayedAtATimeAndLeavesNothingForAFileWithoutARecord) {
    // Registered before the first path is handed over, so that no message can be missed.
    const auto heard = std::make_shared<Heard>();
    AppFacade::Instance().RegisterMediator(heard);
    const auto receiver = engine::FindComponent<GameVideoReceiver>();
    ASSERT_TRUE(receiver);
    const std::string menus = engine::Scenes::ActiveName();

    dataFolder.Write("Rec/a.json", Envelope(Record(101)));
    dataFolder.Write("Rec/b.json", Envelope(Record(102)));
    dataFolder.Write("Rec/c.json", "{}");
    dataFolder.Write("Rec/d.json", R"({"version": 20, "content": "x.soAAAA"})");
    const support::LogCapture log;
    // None of these may lead to a replay: a file without an envelope, two paths that lead out of
    // the record folder, and an envelope whose content is no record. The bare name "d.json" is
    // looked up in the record folder, as its log line shows.
    for (const std::string& path : {dataFolder / "Rec/c.json", std::string("/etc/passwd"),
                                    dataFolder / "Rec/../settings.json", std::string("d.json")}) {
        receiver->receiver(path);
        EXPECT_TRUE(StepUntil([&] { return !receiver->Playing(); })) << path;
    }
    // Not even a "free" that would leave a battle.
    EXPECT_THAT(heard->names, testing::IsEmpty());
    EXPECT_EQ(engine::Scenes::ActiveName(), menus);
    EXPECT_TRUE(log.Contains("/etc/passwd"));
    EXPECT_TRUE(log.Contains("c.json is no record envelope")) << log.Text();
    EXPECT_TRUE(log.Contains("d.json is no match record")) << log.Text();

    Open();
    // Only what the harness hands on counts here: nothing is played.
    AppFacade::Instance().RemoveMediator("RecMediator");
    // One path is a bare name and the other a full path; both are accepted. The second is handed
    // over while the first is still in progress.
    receiver->receiver("a.json");
    receiver->receiver(dataFolder / "Rec/b.json");
    EXPECT_TRUE(StepUntil([&] { return !heard->names.empty(); }));
    // Sixty further steps in which the second record could wrongly start: the list must still hold
    // a single "recs".
    Step(60);
    EXPECT_THAT(heard->names, testing::ElementsAre("recs")) << log.Text();
    // Reports the end of the first record by hand, which lets the second message out and keeps the
    // receiver playing.
    receiver->OnGameVideoFinished("");
    EXPECT_TRUE(StepUntil([&] { return heard->names.size() == 2; }));
    EXPECT_TRUE(receiver->Playing());
    EXPECT_EQ(log.Errors(), 0);
    // The facade is a singleton and would otherwise keep this mediator after the test.
    AppFacade::Instance().RemoveMediator(heard->MediatorName());
}

}  // namespace
