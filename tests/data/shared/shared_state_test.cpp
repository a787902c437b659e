/*
 * Checks currency text, language lookup and the balances and counters that the game keeps in
 * static or singleton state. The fixture's tests first restart the game in a chosen locale, then
 * set that state directly and read it back through the same classes.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/profile/player.h"
#include "data/ui_manager.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "framework/global.h"
#include "support/game/game_test.h"
#include "support/log_capture.h"

namespace {

struct SharedState : support::GameTest {
    void StartIn(const std::string& locale) {
        // Set before the restart, so that the game comes up in this locale.
        options.platform.locale = locale;
        Restart();
        LoadScene("Splash");
        Step(30);
    }
};

TEST(Currency, IsShownInThousandsFromAHundredThousand) {
    // The cut-off is exact: 99999 stays whole. 12345678 / 1000 = 12345.678 is expected as
    // 12345.68, yet 123.456 keeps three decimals, so the decimals are not a fixed number.
    const std::pair<int, const char*> cases[] = {
        {99999, "99999"}, {100000, "100K"}, {123456, "123.456K"}, {12345678, "12345.68K"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(Global::CurrencyScaleConversion(count), text);
}

TEST_F(SharedState, TextsFollowTheDevicesLanguageAndAnUnknownIdIsLogged) {
    StartIn("de_DE");
    EXPECT_NE(Global::GetLanguage(20001).find("Münzen"), std::string::npos);
    const support::LogCapture log;
    EXPECT_EQ(Global::GetLanguage(0), "");
    EXPECT_TRUE(log.Contains("GetLanguage id is not in language:0"));
}

TEST_F(SharedState, WinningsAndOldCoinsBecomeDollarsOnce) {
    StartIn("en_US");
    Player::instance().SetCoins(2, "test");
    UIManager::SetTempCoins(120);
    UIManager::SetTempDiamonds(3);
    // The second pass must add nothing; a source left uncleared by the first would push the totals
    // past 720 and 3.
    for (int time = 0; time < 2; ++time) {
        Global::ReplacementOfmonetarySystem();
        UIManager::HandleTempCurrency();
    }
    EXPECT_EQ(Player::instance().dollars(), 720);
    EXPECT_EQ(Player::instance().diamonds(), 3);
    EXPECT_EQ(Player::instance().coins(), 0);
}

TEST_F(SharedState, WinningsStopAtTheLargestBalanceRatherThanWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    StartIn("en_US");
    // Winnings of 120 would overshoot the limit by 20; the diamonds already stand at it.
    Player::instance().SetDollars(kMax - 100);
    Player::instance().SetDiamonds(kMax);
    UIManager::SetTempCoins(120);
    UIManager::SetTempDiamonds(3);
    UIManager::HandleTempCurrency();
    EXPECT_EQ(Player::instance().dollars(), kMax);
    EXPECT_EQ(Player::instance().diamonds(), kMax);
}

TEST_F(SharedState, TheDaysOfferCountStartsAfreshAndACoolDownRunsOutAndRests) {
    StartIn("en_US");
    UIManager::SetRewardExhibitionCount(2);
    EXPECT_EQ(UIManager::RewardExhibitionCount(), 2);
    // A full day ahead changes the date whatever the hour of the run.
    engine::Time::SetUnixNow(engine::Time::UnixNow() + 24 * 3600);
    EXPECT_EQ(UIManager::RewardExhibitionCount(), 0);

    // Starts above zero, so the check below fails if the callback never runs.
    float lastReport = 1;
    UIManager::onCoolingToComplete = [&](float left) { lastReport = left; };
    UIManager::IsAdCountDown = true;
    // Just past the five seconds that the cool-down reads again once it has ended.
    StepSeconds(5.1f);
    EXPECT_LE(lastReport, 0);
    EXPECT_FALSE(UIManager::IsAdCountDown);
    EXPECT_EQ(UIManager::CoolingTime(), 5);
}

}  // namespace
