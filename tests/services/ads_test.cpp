/*
 * Checks when advertisements appear, what they pay and which offers a player's stage opens. The
 * Ads tests set the stored start count and highest stage, spawn AdPerception, and then steer it by
 * scene changes, messages and window focus. RewardedAd adds a screen with a button and counts the
 * two outcomes of a request. AdGates leaves the advertisements out and works on the saved player
 * data that CSAdManager reads.
 */
#include <algorithm>
#include <limits>

#include "data/data_service.h"
#include "data/profile/save_manager.h"
#include "data/records/Stages.pb.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/suspension.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "services/ad_manager.h"
#include "services/ad_perception.h"
#include "services/cs_ad_manager.h"
#include "services/interstitial_enter_panel.h"
#include "services/services_test.h"
#include "support/log_capture.h"
#include "ui/widgets/rewarded_ad_request.h"

namespace {

using engine::FindObject;
using engine::Preferences;
using engine::Time;
using kestrix::AdManager;
using kestrix::AdPerception;
using kestrix::AdState;

// A card suspends the engine while it is up, so the suspension stands for the card in these tests.
bool CardShows() {
    return engine::Suspension::Active();
}

class Ads : public ServicesTest {
protected:
    // Both values have to be stored before AdPerception is spawned. The count is of the starts
    // before this one, so 2 makes this the third start.
    void StartAds(int earlierStarts = 0, int highestStage = 0) {
        Preferences::SetInt(AdPerception::kStartupCountKey, earlierStarts);
        Preferences::SetInt(AdPerception::kMaxLevelKey, highestStage);
        SpawnYaml("components: {AdPerception: {}}");
        Step();
    }

    /// The policy goes by the active scene's name alone.
    void Enter(const std::string& scene) { engine::Scenes::activeChanged("", scene); }

    // Throws if the close button has no place on the screen, so a missing card cannot pass for a
    // closed one.
    void CloseCard() { Tap(engine::Interface::ScreenCentre(*FindObject("AdCard/Close")).value()); }

    int CountReports(const std::string& text) { return std::ranges::count(TakeReports(), text); }
};

class RewardedAd : public Ads {
protected:
    // Returns whether the request was taken. The label comes back in the name of the analytics
    // event, EVT_REWARDEDAD_CS_RELIVE.
    bool Press() {
        return request.Start(screen.Get(), {.button = button,
                                            .loadingMark = loading,
                                            .label = "CS_RELIVE",
                                            .rewarded = [this] { ++rewards; },
                                            .noAd = [this] { ++tips; }});
    }

    engine::Ref<engine::Object> screen = engine::Object::Create();
    engine::Ref<engine::Object> loading = engine::Object::Create();
    engine::Ref<engine::Button> button = Spawn("Kit/AdButton")->GetComponent<engine::Button>();
    RewardedAdRequest request;
    int rewards = 0;
    int tips = 0;
};

TEST_F(RewardedAd, WatchedPaysOnceAndTheGameStandsStillBehindIt) {
    EXPECT_FALSE(Press()) << "before advertisements have started";
    StartAds();
    ASSERT_TRUE(Press());
    EXPECT_FALSE(Press()) << "while it waits";
    EXPECT_FALSE(button->Interactable());

    ASSERT_TRUE(StepUntil(CardShows));
    const float shownAt = Time::Now();
    StepSeconds(1.9f);
    // Game time has stood still since the card came up, although the steps went on.
    EXPECT_EQ(Time::Now(), shownAt);
    EXPECT_EQ(rewards, 0);
    for (const auto& text : engine::Interface::VisibleTexts()) EXPECT_TRUE(text.sound) << text.text;

    StepSeconds(10);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(tips, 0);
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(loading->ActiveSelf());
    EXPECT_FALSE(FindObject("AdCard"));
    EXPECT_EQ(CountReports("analytics event EVT_REWARDEDAD_CS_RELIVE"), 1);
}

TEST_F(RewardedAd, ClosedEarlyPaysNothingAndAFrozenGameStaysFrozen) {
    StartAds();
    // The game is frozen before the request. Loading and playing must go on all the same, and the
    // end of the advertisement must put back this scale of 0, not 1.
    Time::SetScale(0);
    Press();
    ASSERT_TRUE(StepUntil(CardShows));
    CloseCard();
    EXPECT_FALSE(CardShows());
    // Long enough to pass the time-out of the request as well, so a second call of noAd would show
    // in tips.
    StepSeconds(6);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(tips, 1);

    ASSERT_TRUE(Press());
    StepSeconds(3);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(RewardedAd, NoVideoAppearsAfterTheTimeOutOrForAScreenThatIsGone) {
    const support::LogCapture log;
    // With no fill the provider has no video to offer, so the request can end only by its
    // time-out.
    Configure({{"ads", {{"fill", false}}}});
    StartAds();
    Time::SetScale(0);
    Press();
    // The time-out lies between 4.9 and 5.1 seconds, and runs although the scale is 0.
    StepSeconds(4.9f);
    EXPECT_TRUE(loading->ActiveSelf());
    StepSeconds(0.2f);
    EXPECT_EQ(tips, 1);

    ASSERT_TRUE(Press());
    // The screen goes while its request is waiting, and after that neither callback may be made.
    engine::Destroy(screen);
    Step(2);
    // Videos can be had again from here on, so a card that stays away shows that the request was
    // cancelled and not merely unfilled.
    Configure(Json::object());
    EXPECT_FALSE(StepUntil(CardShows, 6));
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_TRUE(log.Contains("MediationAdProvider CancelRewardedAdLoadAndPlay"));
}

TEST_F(Ads, AnInterstitialThatWasAskedForAndDidNotComeIsAnError) {
    const support::LogCapture log;
    // Three earlier starts would allow an interstitial, but the stage is still 0: the state is
    // logged, though not as an error.
    StartAds(3, 0);
    Enter("Game");
    StepSeconds(11);
    EXPECT_TRUE(log.Contains("Interstitial ad error state Nil"));
    EXPECT_EQ(log.Errors(), 0) << "before stage eight none is asked for";

    Configure({{"ads", {{"fill", false}}}});
    // The battle brings the player to stage eight, so an interstitial is now asked for, and its
    // absence counts as an error.
    Messenger::Broadcast(Events::kBattleEnd, 8);
    Enter("Game");
    StepSeconds(6);
    EXPECT_FALSE(CardShows());
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("Interstitial ad error state"));

    // The last argument is the time-out in seconds, so two seconds are enough to see the request
    // fail.
    AdManager::Instance().LoadAndShowRewardedAd([](bool, auto&, int) {}, 1);
    StepSeconds(2);
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_TRUE(log.Contains("MediationAdProvider LoadAndShowRewardedAd: no rewarded video came in time"));
}

TEST_F(Ads, ASecondRequestTakesThePlaceOfTheFirst) {
    StartAds();
    Texts paid;
    for (const std::string name : {"first", "second"}) {
        // The name is captured by value because the callback runs after the loop variable has
        // gone. The first request gets no call at all, not even one to say that it failed.
        AdManager::Instance().LoadAndShowRewardedAd([&, name](bool, auto&, int) { paid.push_back(name); }, 5);
    }
    StepSeconds(10);
    EXPECT_EQ(paid, Texts{"second"});
}

TEST_F(Ads, TheBannerComesWithStageEightAndMakesWayForTheShop) {
    StartAds(0, 7);
    Enter("Game");
    StepSeconds(2);
    EXPECT_FALSE(FindObject("AdBanner"));
    // Below stage eight no interstitial is even loaded.
    EXPECT_EQ(AdManager::Instance().interstitialAdState(), AdState::Nil);

    Messenger::Broadcast(Events::kBattleEnd, 8);
    Enter("Game");
    Step(2);
    Messenger::Broadcast(Events::kUiOpen, UIEnum::Level);
    EXPECT_TRUE(FindObject("AdBanner"));
    Messenger::Broadcast(Events::kUiOpen, UIEnum::Store);
    EXPECT_FALSE(FindObject("AdBanner"));
    Messenger::Broadcast(Events::kUiClose, UIEnum::Store);
    EXPECT_TRUE(FindObject("AdBanner"));
    // The one after a battle comes even at the very first start, unlike those on entry and on
    // coming back.
    EXPECT_TRUE(StepUntil(CardShows, 5)) << "the interstitial after the battle";
}

TEST_F(Ads, NothingIsForcedWithTheSwitchOff) {
    AdManager::AdEnable = false;
    // Starts and stage are both above what the other tests need for an interstitial, so only the
    // switch can hold it back.
    StartAds(9, 9);
    Enter("Game");
    Messenger::Broadcast(Events::kBattleEnd, 9);
    EXPECT_FALSE(StepUntil(CardShows, 11));
    EXPECT_FALSE(FindObject("AdBanner"));
}

TEST_F(Ads, TheThirdStartSeesNoInterstitialOnEntryOrOnComingBack) {
    StartAds(2, 8);
    Enter("Game");
    runtime->SetFocused(false);
    EXPECT_FALSE(StepUntil(CardShows, 11));
    runtime->SetFocused(true);
    EXPECT_FALSE(StepUntil(CardShows, 8));
}

TEST_F(Ads, TwoInterstitialsThatAreDueTogetherShowAsOne) {
    StartAds(3, 8);
    Enter("Game");
    // The entry and the end of the battle each call for an interstitial in the same step. One card
    // comes, reported as that of the battle, and asking once more while it is up changes nothing.
    Messenger::Broadcast(Events::kBattleEnd, 8);
    ASSERT_TRUE(StepUntil(CardShows));
    AdManager::Instance().ShowInterstitialAd();
    EXPECT_EQ(AdManager::Instance().interstitialAdState(), AdState::Shown);
    EXPECT_EQ(CountReports("analytics event EVT_INT_CS_LEVEL_END"), 1);
}

TEST_F(Ads, ComingBackShowsAnInterstitialUnlessOneHasJustClosed) {
    const auto leaveAndReturn = [&] {
        runtime->SetFocused(false);
        Step();
        runtime->SetFocused(true);
    };
    StartAds(3, 8);
    StepSeconds(10);
    Enter("Game");
    ASSERT_TRUE(StepUntil(CardShows));
    CloseCard();

    // The card has only just closed, so this return is let pass; the next one counts.
    leaveAndReturn();
    EXPECT_FALSE(StepUntil(CardShows, 8));
    leaveAndReturn();
    // One second is too short a stay: leaving again calls off the interstitial of this return.
    StepSeconds(1);
    runtime->SetFocused(false);
    EXPECT_FALSE(StepUntil(CardShows, 3)) << "left again within two seconds";
    leaveAndReturn();
    EXPECT_TRUE(StepUntil(CardShows, 3));
}

TEST_F(Ads, ABattleIsNeverInterrupted) {
    StartAds(0, 8);
    Enter("Game");
    // The active scene is no longer named Game, so the interstitial is loaded but held back in the
    // state Loaded.
    LoadScene("Tests/Bake_empty");
    Messenger::Broadcast(Events::kBattleEnd, 8);
    EXPECT_FALSE(StepUntil(CardShows, 6));
    EXPECT_EQ(AdManager::Instance().interstitialAdState(), AdState::Loaded);
}

TEST_F(Ads, AProviderEventCanBeRaisedByName) {
    StartAds();
    kestrix::AdProvider& provider = *AdManager::Instance().adProvider();
    provider.InvokeEvent("OnBannerLoadFailed", {});
    EXPECT_EQ(provider.GetBannerState(), AdState::Failure);
    // A wrong number of arguments throws, and so does the name of a method that is no event.
    EXPECT_THROW(provider.InvokeEvent("OnBannerLoaded", {"1"}), std::invalid_argument);
    EXPECT_THROW(provider.InvokeEvent("CreateBanner", {}), std::invalid_argument);
}

TEST_F(Ads, TheNoticeCallsBackWhenItsClipIsOver) {
    bool called = false;
    const auto notice = Spawn("UnPack/InterstitialEnterTip")->GetComponent<InterstitialEnterPanel>();
    notice->OnInterstitialEnter([&] { called = true; });
    // The clip lasts between one and two seconds: nothing is called after the first, and after the
    // second the notice has gone as well.
    StepSeconds(1);
    EXPECT_FALSE(called);
    EXPECT_TRUE(engine::Interface::VisibleTexts().at(0).sound);
    StepSeconds(1);
    EXPECT_TRUE(called);
    EXPECT_FALSE(FindObject("Notice"));
}

class AdGates : public ServicesTest {
protected:
    AdGates() { save.Init(); }

    SaveManager& save = SaveManager::Instance();
    nudra::CSAdManager& gates = nudra::CSAdManager::Instance();
};

TEST_F(AdGates, EachOfferOpensAtItsStage) {
    // Plain references: a generic lambda that reaches members through `this` trips the sanitizers' check.
    int& stage = save.playerConfig.maxLevel;
    nudra::CSAdManager& ads = gates;
    const auto firstStage = [&stage, &ads](auto offer) {
        // Raises the saved stage until the offer opens and returns that stage; an offer that stays
        // shut gives 99. For the relive offer, stages 0 to 7 refuse and 8 is returned.
        for (stage = 0; stage < 99 && !(ads.*offer)();) ++stage;
        return stage;
    };
    using nudra::CSAdManager;
    for (const bool early : {false, true}) {
        // The switch moves the double offer alone, from stage 8 to stage 1.
        CSAdManager::level1_PlayAD = early;
        EXPECT_EQ(firstStage(&CSAdManager::CanPlayDoubleAD), early ? 1 : 8);
        EXPECT_EQ(firstStage(&CSAdManager::CanPlayReliveAD), 8);
        EXPECT_EQ(firstStage(&CSAdManager::CanPlayTodayGoldAD), 15);
        EXPECT_EQ(firstStage(&CSAdManager::CanPlayUpgradeAD), 20);
    }
}

TEST_F(AdGates, ANewDayRestoresBothAllowancesWhicheverIsUsedFirst) {
    // Stage 20 opens both offers, so each loop below runs until its allowance for the day is used
    // up: five for gold and ten for upgrades.
    save.playerConfig.maxLevel = 20;
    while (gates.CanPlayTodayGoldAD()) gates.CountDailyGoldAd();
    while (gates.CanPlayUpgradeAD()) gates.CountUpgradeAd();
    save.Init();
    EXPECT_EQ(save.globalConfig.todayCount, 5);
    EXPECT_EQ(save.globalConfig.todayUpgardeAdCount, 10);

    // Taking off the offset makes this noon of 2023-11-16 in local time, whatever the zone.
    // Counting one gold advertisement then starts the new day for the upgrades too.
    Time::SetUnixNow(1'700'136'000 - Time::UtcOffset());
    EXPECT_EQ(gates.CountDailyGoldAd(), 1);
    EXPECT_EQ(save.globalConfig.todayTime, "2023-11-16");
    EXPECT_TRUE(gates.CanPlayUpgradeAD());
}

TEST_F(AdGates, ACountKeptAtTheLargestNumberStaysThere) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // Without today's date the counts would be taken for an earlier day's and start afresh, and
    // the limit would not be reached.
    save.globalConfig.todayTime = nudra::CSAdManager::TodayText();
    save.globalConfig.todayCount = kMax;
    save.globalConfig.todayUpgardeAdCount = kMax;
    EXPECT_EQ(gates.CountDailyGoldAd(), kMax);
    EXPECT_EQ(gates.CountUpgradeAd(), kMax);
}

TEST_F(AdGates, DailyGoldGrowsThroughTheDayAndIsRoundedUp) {
    dataFolder.Write("ReadWritePath/Config/GamePredata.bin", "");
    const auto stage = std::make_shared<kestrix::data::StageData>();
    stage->set_rewardresiduehp(2.5f);
    kestrix::DataService::Instance().stageDatas().Set(999, stage);

    save.playerConfig.maxLevel = 999;
    // Gold rises from 50 at number 0 to 100 at number 4; an even rise gives 62.5 at number 1,
    // rounded up to 63. Numbers outside 0 to 4 give nothing.
    for (const auto& [number, gold] : {std::pair{0, 50}, {1, 63}, {4, 100}, {5, 0}, {-1, 0}}) {
        EXPECT_EQ(gates.GetDailyGold(number), gold) << number;
    }
    // Stage 998 has no data, so there is no gold either.
    save.playerConfig.maxLevel = 998;
    EXPECT_EQ(gates.GetDailyGold(0), 0);
}

}  // namespace
