#pragma once

#include <string>

#include "framework/singleton.h"

namespace nudra {

/// From which combat stage on each kind of advertisement is offered, how often a day, and what daily gold pays.
class CSAdManager : public NudraSingleton<CSAdManager> {
public:
    static constexpr int kDailyGoldAds = 5;
    static constexpr int kDailyUpgradeAds = 10;

    /// The A/B switch that brings advertisements forward.
    static inline bool level1_PlayAD = false;

    /// The stage from which the banner shows and interstitials are loaded.
    static int ADUnlockLevel() { return level1_PlayAD ? 1 : 8; }
    /// The lowest stage whose end shows an interstitial.
    static int InterstitialAdLevel() { return level1_PlayAD ? 5 : 8; }

    bool CanPlayDoubleAD() const;
    bool CanPlayReliveAD() const;
    bool CanPlayLevelUpAD() const;
    bool CanPlayDailyGoldAD() const;

    /// Today's local date as it is saved: "2026-12-31".
    static std::string TodayText();
    /// Also true in a save that has counted nothing yet.
    bool IsToday() const;

    // On a new day, each of these four first sets both counters back to 0.
    bool CanPlayTodayGoldAD();
    bool CanPlayUpgradeAD();
    /// Counts a paid video under today's date and saves. Returns the day's new count.
    int CountDailyGoldAd();
    int CountUpgradeAd();

    /// What the day's video of that index pays, from 0; 0 past the last one and without a row for the highest stage.
    int GetDailyGold(int number) const;

    /// The revive has been used since the application started.
    bool useReliveAD = false;

private:
    void ResetCountersOnNewDay();
};

}  // namespace nudra
