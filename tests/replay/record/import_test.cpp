/*
 * Writes files into the Rec folder of a temporary data folder and checks what WatchMatchImporter
 * lists and reads from it. The importer is a singleton that answers through notifications, so the
 * fixture registers a Listener with the facade and the tests compare the names it has heard.
 * Listing and reading from a file finish in later steps, whereas reading from bytes is done when
 * the call returns.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "data/proto_serializer.h"
#include "framework/facade/app_facade.h"
#include "replay/record/watch_match_importer.h"
#include "support/game/game_test.h"
#include "support/log_capture.h"

namespace QV::Record {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;

/// Counts the notifications of the importer.
class Listener : public Mediator {
public:
    Listener() : Mediator("ImportListener", nullptr) {}
    std::vector<std::string_view> ListNotificationInterests() const override {
        return {EventsEnum::kRecordsListed, EventsEnum::kRecordRead};
    }
    // Names are strung together, so "recoreco" means that kRecordRead came twice.
    void HandleNotification(const Notification& notification) override { heard += notification.name; }

    std::string heard;
};

struct Importing : support::GameTest {
    Importing() { AppFacade::Instance().RegisterMediator(listener); }
    // The facade outlives the test, so the listener has to be taken out again by its name.
    ~Importing() override { AppFacade::Instance().RemoveMediator(listener->MediatorName()); }

    static std::string Record(int level) {
        Protobuf::ProMatch match;
        auto begin = std::make_shared<Protobuf::ProMatchBegin>();
        begin->fid = level;
        match.rec.push_back(begin);
        return Data::ProtoSerializer::serialize(match);
    }

    WatchMatchImporter& importer = WatchMatchImporter::getInstance();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(Importing, TheListHoldsTheRecordsOfTheFolderAndLeavesOutWhatIsNone) {
    importer.loadAsyncRecSample();
    Step(2);
    EXPECT_EQ(listener->heard, "");

    dataFolder.Write("Rec/639340992000000000#12.so", Record(12));
    // The level in a listed entry comes from the file name: x is no number and gives 0, although
    // the record inside says 1. The 123 ticks fall within the first second of year 1.
    dataFolder.Write("Rec/123#x.so", Record(1));
    dataFolder.Write("Rec/notes.txt", Record(1));
    dataFolder.Write("Rec/x#3.SO", Record(3));
    dataFolder.Write("Rec/Sub/1#1.so", Record(1));
    const support::LogCapture log;
    dataFolder.Write("Rec/nohash.so", Record(1));
    dataFolder.Write("Rec/-5#1.so", Record(1));
    dataFolder.Write("Rec/abc#5.so", Record(5));
    // Twenty digits are more than a 64-bit integer holds, so this name has no time.
    dataFolder.Write("Rec/99999999999999999999#5.so", Record(5));
    dataFolder.Write("Rec/7#1.so", "\x0a\xff\xff");
    dataFolder.Write("Rec/8#1.so", "");
    dataFolder.Write("Rec/9#1.so", "a text that is no record\n");

    // The list shows the player's local time.
    setenv("TZ", "JST-9", 1);
    // The C library reads TZ again at this call. In a POSIX zone the sign is turned round: JST-9
    // is nine hours ahead of UTC, so midnight is listed as 09:00.
    tzset();
    importer.loadAsyncRecSample();
    EXPECT_TRUE(importer.allSnap().empty());
    Step(2);
    EXPECT_EQ(listener->heard, "reca");
    EXPECT_THAT(
        importer.allSnap(),
        ElementsAre(AllOf(Field(&RecSimpleInfo::name, "0001-01-01 09:00:00"), Field(&RecSimpleInfo::field_ID, 0)),
                    AllOf(Field(&RecSimpleInfo::name, "2026-12-29 09:00:00"), Field(&RecSimpleInfo::field_ID, 12),
                          Field(&RecSimpleInfo::file_name, dataFolder / "Rec/639340992000000000#12.so"))));
    for (const char* left :
         {"nohash.so", "-5#1.so", "abc#5.so", "99999999999999999999#5.so", "7#1.so", "8#1.so", "9#1.so"}) {
        EXPECT_TRUE(log.Contains(left)) << left;
    }
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(Importing, ARecordIsReadFromItsFileOrFromBytesAndAnUnreadableOneGivesNoMatch) {
    dataFolder.Write("Rec/1#6.so", Record(6));
    importer.loadOneRec(*RecSimpleInfo::FromPath(dataFolder / "Rec/1#6.so"));
    // No such file was written; this request adds no second notification and leaves the match read
    // from the first file in place.
    importer.loadOneRec(RecSimpleInfo{"gone", dataFolder / "Rec/2#6.so", 6});
    Step(2);
    EXPECT_EQ(listener->heard, "reco");
    ASSERT_TRUE(importer.matchBegin());
    EXPECT_EQ(importer.matchBegin()->fid, 6);

    const support::LogCapture log;
    // Unreadable bytes still send the notification, but the match read before is dropped.
    importer.loadOneRec(std::string_view("\x0a\xff"));
    EXPECT_EQ(listener->heard, "recoreco");
    EXPECT_FALSE(importer.match());
    EXPECT_FALSE(importer.matchBegin());
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_TRUE(log.Contains("no match record"));
}

}  // namespace
}  // namespace QV::Record
