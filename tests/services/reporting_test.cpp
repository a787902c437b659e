/*
 * Calls the game's reporting code and compares what lands in the event journal, line by line, with
 * the expected text. Many of the tests act first and then call TakeReports, which empties the
 * journal, so a second call sees just what came in between. Test groups, preferences and the time
 * scale are reached through static members and calls, not through the fixture, so a test that
 * changes them changes them for the game code as well.
 */
#include <algorithm>
#include <map>

#include "data/data_core.h"
#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/save_manager.h"
#include "data/ui_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/core.h"
#include "framework/settings/game_settings.h"
#include "services/ad_manager.h"
#include "services/attribution_helper.h"
#include "services/contrast_test.h"
#include "services/gms_ext.h"
#include "services/java_interface.h"
#include "services/lum_recorder.h"
#include "services/service_startup.h"
#include "services/services_test.h"
#include "support/log_capture.h"

namespace {

using engine::Preferences;
using engine::Time;
using kestrix::AttributionHelper;
using kestrix::ContrastTest;
using kestrix::GMSExt;

class Reporting : public ServicesTest {
protected:
    // Runs the startup steps in a fixed order, the contrast test first, and then steps the game
    // twice before the caller reads the journal.
    void StartServices() {
        ServiceStartup::InitContrastTest(*engine::Object::Create()->GetTransform());
        ServiceStartup::InitSocialSdk();
        ServiceStartup::InitAnalyticsSdk();
        ServiceStartup::InitEventService();
        ServiceStartup::InitStatisticsSdk();
        Step(2);
    }

    // Bound once the ServicesTest base has been built, so the singleton is first asked for when
    // the base's own setup in its constructor is over.
    AttributionHelper& attribution = AttributionHelper::Instance();
};

TEST_F(Reporting, OnlyTheRunThatDrawsAGroupReportsIt) {
    const Texts groupReports = {
        R"(attribution sessionParameter abtesting {"value":"70"})",
        R"(social event completed_registration {"registration_method":"Base_Version_70"})",
        R"(social event EVT_CONTRAST_TEST {"CONTRAST_ID":70})",
        "analytics event EVT_CONTRAST_TEST_70",
    };
    // The stored 12 does not survive: after the first pass the key holds 70. The second pass finds
    // 70 there from the start and must stay silent about the group.
    Preferences::SetInt(ContrastTest::CONTRAST_TEST_KEY(), 12);
    // A pass stands for one run of the game, and its value is how often each group report may
    // appear in that run.
    for (const int expected : {1, 0}) {
        StartServices();
        const Texts reports = TakeReports();
        for (const std::string& report : groupReports)
            EXPECT_EQ(std::ranges::count(reports, report), expected) << report;
        // Shows that the zero counts of the second run come from the group being known, not from
        // services that report nothing.
        EXPECT_EQ(std::ranges::count(reports, "analytics event app_open"), 1);
        EXPECT_EQ(Preferences::GetInt(ContrastTest::CONTRAST_TEST_KEY()), 70);
        Restart();
    }
}

TEST_F(Reporting, AGroupSetsTheSwitchesAndAnUnknownOneLeavesThem) {
    // Group 71 is built to turn the switches checked here the opposite way from group 70, so a
    // switch that Init leaves alone shows up as a failure.
    ContrastTest::testGroupItems.push_back({71, "Other", {8, 19, 12, 10003, 10002}, 0});
    ContrastTest::Init(70);
    EXPECT_TRUE(kestrix::AdManager::AdEnable && ContrastTest::AddMapPanel() && ContrastTest::noSistance());
    EXPECT_FALSE(UIManager::isHorizontalVersion || UIManager::isOpenBackPack || kestrix::DataService::fastShooting());

    const support::LogCapture log;
    // Id 71 flips what group 70 set. Id 72 belongs to no group, so the same expectations on the
    // second pass prove that Init changed nothing and just logged the id.
    for (const int id : {71, 72}) {
        ContrastTest::Init(id);
        EXPECT_TRUE(UIManager::isHorizontalVersion && kestrix::DataService::fastShooting());
        EXPECT_FALSE(kestrix::AdManager::AdEnable);
        EXPECT_EQ(ContrastTest::overrideConfigId(), 2);
    }
    EXPECT_TRUE(log.Contains("Unknow constrast test group id:72"));
}

// A has a share of 19 and is expected near 400 of 2000 draws. C has a share of 0 and still gets
// about 1000, because as the last group it takes what A and B leave.
TEST_F(Reporting, TheLastGroupTakesWhatTheSharesLeaveOver) {
    ContrastTest::testGroupItems = {{1, "A", {}, 19}, {2, "B", {}, 30}, {3, "C", {}, 0}};
    std::map<int, int> drawn;
    for (int draw = 0; draw < 2000; ++draw) ++drawn[ContrastTest::RandomGroupId()];
    // The draws are random, so the bound is wide: a count that averages 1000 of 2000 has a
    // standard deviation of about 22, and 70 is a little over three of those.
    EXPECT_NEAR(drawn[1], 400, 70);
    EXPECT_NEAR(drawn[3], 1000, 70);
}

TEST_F(Reporting, BeingShownAgainRestoresTheEarlierTimeScale) {
    // Starting from 0 matters too: a game that was already paused must come back paused, not
    // running at some default scale.
    for (const float scale : {0.0f, 0.3f}) {
        Time::SetScale(scale);
        ServiceStartup::OnHideApp(false);
        // A second hide finds the scale at 0 already. If it saved that value, the 0.3 of the
        // second pass would be lost and showing the app would leave the game frozen.
        ServiceStartup::OnHideApp(false);
        EXPECT_EQ(Time::Scale(), 0);
        ServiceStartup::OnHideApp(true);
        EXPECT_EQ(Time::Scale(), scale);
    }
}

TEST_F(Reporting, AHappeningReachesEachServiceInOrder) {
    // Pairs a call with the full list of reports it must cause. The lambdas capture nothing, which
    // lets them convert to plain function pointers. An empty list means that the call must leave
    // no report.
    const std::vector<std::pair<void (*)(), Texts>> cases = {
        {[] { GMSExt::LogRewardedAd("HP"); },
         {"analytics event EVT_REWARDEDAD_SUCCESS", "analytics event EVT_REWARDEDAD_HP",
          R"(social event EVT_REWARDEDAD_SUCCESS {"REWARDEDAD_TAG":"HP","valueToSum":1})",
          R"(attribution event ad {"id":"HP","type":"1"})"}},
        {[] { GMSExt::LogLevelEnd(12, false); },
         {"analytics event EVT_CS_LEVEL_FAIL_12", R"(social event level_end {"level":12,"success":false})",
          "statistics finishLevel level12"}},
        {[] { GMSExt::LogReview(9, false); },
         {R"(analytics event EVT_REVIEW_GAME_9 {"GO_AHEAD":"False"})",
          R"(social event EVT_REVIEW_GAME {"LEVEL":9,"GO_AHEADID":"False"})"}},
        {[] { GMSExt::LogPhoneHardwareInfo(2); }, {}},
    };
    for (const auto& [report, expected] : cases) {
        report();
        // Whole lists are compared, so a missing, extra or misplaced report fails. Taking the
        // reports here also keeps one case's lines out of the next.
        EXPECT_EQ(TakeReports(), expected);
    }
}

TEST_F(Reporting, AChangeOfCoinsIsReportedWithItsReason) {
    StartServices();
    // Drops what startup reported, such as app_open, which would otherwise break the exact
    // comparison below.
    TakeReports();
    Player::coinsChanged(-250, "Daily gold", 1'000'000);
    EXPECT_EQ(TakeReports(), Texts{R"(attribution event moneyChange {"id":"gold","value":"-250","type":"Daily gold",)"
                                   R"("new_value":"1000000","stage_id":""})"});
}

TEST_F(Reporting, PlayTimeIsSavedUpAndReportedByTheMinute) {
    SaveManager::Instance().Init();
    // Plays one focused stretch and returns the saved duration. The three seconds before focus
    // must not count: with them the first result would be 48, not 45. The default of -1 tells
    // "nothing saved" from a saved 0.
    const auto play = [&](float seconds) {
        StepSeconds(3);
        attribution.OnAppFocus(true);
        StepSeconds(seconds);
        attribution.OnAppFocus(false);
        return SaveManager::Instance().LoadAttributionData("PLAYING_DURATION", -1);
    };
    EXPECT_NEAR(play(45), 45, 0.01);
    // 45 and 20 seconds make 65, which passes a minute, so the whole 65 is reported and the saved
    // value drops to 0 instead of keeping the 5 left over.
    EXPECT_EQ(play(20), 0);
    EXPECT_EQ(TakeReports(), Texts{R"(attribution event playDuration {"duration":"65"})"});
}

TEST_F(Reporting, ALevelEndsUnderTheIdItBeganWith) {
    attribution.LogLevelStart(3);
    StepSeconds(9.9f);
    attribution.LogLevelEnd(3, kestrix::LevelResult::failure);
    // The second end has no level in progress, so its report carries an empty lv_guid rather than
    // the earlier id.
    attribution.LogLevelEnd(3, kestrix::LevelResult::failure);

    std::vector<Json> sent;
    for (const std::string& report : TakeReports()) sent.push_back(Json::parse(report.substr(report.find('{'))));
    // The id is not known beforehand beyond its length and first characters, so it is taken from
    // the start report and then expected in the first end report.
    const std::string id = sent.at(0)["lv_guid"];
    EXPECT_EQ(id.size(), 24u);
    EXPECT_TRUE(id.starts_with("6553f100"));
    // The 9.9 seconds played are cut to 9, not rounded. Ordered JSON compares its keys in order,
    // so the order of the fields is checked as well.
    EXPECT_EQ(sent.at(1), (Json{{"lv_id", "3"}, {"lv_result", "2"}, {"lv_guid", id}, {"lv_duration", "9"}}));
    EXPECT_EQ(sent.at(2)["lv_guid"], "");
}

TEST_F(Reporting, NoKeyReachesTheJournalOrTheLog) {
    // Made before the services start, so that their startup lines are captured too.
    const support::LogCapture log;
    StartServices();
    attribution.Init();
    SpawnYaml("components: {AdPerception: {}}");
    Step();

    // The journal is read raw, because TakeReports would drop the time field and delete the file.
    const std::string written = dataFolder.Read(EventJournal::kFile) + log.Text();
    for (const GameSettings::Text& setting :
         {GameSettings::kAdsAppKey, GameSettings::kStatisticsAppKey, GameSettings::kGameStatisticsAppId,
          GameSettings::kAttributionAppToken, GameSettings::kAttributionEventTokens[0]}) {
        // An empty setting would be found at position 0, so a key that is not configured fails
        // here instead of passing unnoticed.
        EXPECT_EQ(written.find(engine::Settings::Get(setting)), std::string::npos) << setting.key;
    }
}

TEST_F(Reporting, TheJournalStaysWithinItsBound) {
    const std::string name(10'000, 'x');
    // Counts the names alone, so at least three times the bound is written and the journal has to
    // move older entries out.
    for (std::size_t bytes = 0; bytes < 3 * EventJournal::kMaxBytes; bytes += name.size()) {
        EventJournal::Record("test", "fill", name);
    }
    // A line break and a byte that is not valid UTF-8: the break must not split the entry in two,
    // and the byte comes back as the replacement character.
    EventJournal::Record("test", "last", "a\n\xff");
    EXPECT_LE(dataFolder.Read(EventJournal::kFile).size(), EventJournal::kMaxBytes);
    EXPECT_LE(dataFolder.Read(EventJournal::kOlderFile).size(), EventJournal::kMaxBytes);
    EXPECT_EQ(TakeReports().back(), "test last a\n\uFFFD");
}

TEST_F(Reporting, TheNativeSideAnswersEachMessage) {
    EXPECT_EQ(JavaInterface::CallJavaMethed(JavaDataBase(JavaClassName::GetUUID)), engine::Device::UniqueId());

    LumRecorder::LevelInfoEvent(4, 1, 7, 90, 3, 58, "");
    const std::string report = TakeReports().at(0);
    // The payload is JSON held as a string inside the report, so it is compared character by
    // character, key order included.
    EXPECT_EQ(Json::parse(report.substr(report.find('{')))["json"],
              R"({"className":"LumRecordLevelInfo","levelType":0,"level":4,"levelState":1,"moves":7,"score":90,)"
              R"("star":3,"curLevelSkill":0,"skillLv":0,"screenInfo":"","screenInfoLevel":4,"fps":0})");

    EXPECT_FALSE(engine::Application::QuitRequested());
    JavaInterface::CallJavaMethed(JavaDataBase(JavaClassName::JavaSafeQuit));
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(Reporting, TheDataVariantComesFromTheIdThatTheNativeSideGives) {
    // Stands in for the native side: it notes the requests it gets and answers with a fixed id,
    // which makes the variant predictable.
    struct Port final : NativeClass {
        std::string CallJavaMethed(std::string_view json) override {
            asked.emplace_back(json);
            return "abc";
        }
        std::vector<std::string> asked;
    } port;
    // Must come before Initialize, which asks for the id. The pointer is taken back afterwards
    // because port is a local and would leave it dangling.
    JavaInterface::SetJavaFace(&port);
    QV::Data::EngineCfg cfg;
    cfg.ABTest = 4;
    QVCore::Core::Initialize(cfg);
    JavaInterface::SetJavaFace(nullptr);

    EXPECT_EQ(port.asked, std::vector<std::string>{R"({"className":"GetUUID"})"});
    // The 2 belongs to the id "abc" together with an ABTest of 4, so a change to either may call
    // for another number.
    EXPECT_EQ(QV::Data::DataCore::Instance().abVer()->kindOfVersion, 2);
}

}  // namespace
