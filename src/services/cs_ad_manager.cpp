/*
 * Decides from the player's highest stage and two daily counters which advertisements may be
 * offered, and computes the daily gold. The counters and their date live in the global
 * configuration of the save, so they outlast a run. The methods that check a daily limit or count
 * a video first clear counters left from another day; counting then stamps today's date and saves.
 */
#include "services/cs_ad_manager.h"

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <cmath>

#include "data/data_service.h"
#include "data/profile/save_manager.h"
#include "data/records/Stages.pb.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace nudra {
namespace {

constexpr int kReliveLevel = 8;
constexpr int kDailyGoldLevel = 15;
constexpr int kLevelUpLevel = 20;
// Indexed by the number of the day's video. If `kDailyGoldAds` grew without a new rate here, the
// added entries would be 0 and pay nothing.
constexpr std::array<float, CSAdManager::kDailyGoldAds> dayGetGoldADRates = {20, 25, 30, 35, 40};

int MaxLevel() {
    return SaveManager::Instance().playerConfig.maxLevel;
}

GlobalConfig& Saved() {
    return SaveManager::Instance().globalConfig;
}

// `counter` must refer into the saved configuration, or the raised count would not be part of what
// is saved.
int CountToday(int& counter) {
    Saved().todayTime = CSAdManager::TodayText();
    counter = engine::SaturatingAdd(counter, 1);
    SaveManager::Instance().SaveGloableCfg();
    return counter;
}

}  // namespace

bool CSAdManager::CanPlayDoubleAD() const {
    return MaxLevel() >= ADUnlockLevel();
}

bool CSAdManager::CanPlayReliveAD() const {
    return MaxLevel() >= kReliveLevel;
}

bool CSAdManager::CanPlayLevelUpAD() const {
    return MaxLevel() >= kLevelUpLevel;
}

bool CSAdManager::CanPlayDailyGoldAD() const {
    return MaxLevel() >= kDailyGoldLevel;
}

std::string CSAdManager::TodayText() {
    using namespace std::chrono;
    // The offset is added first, so that `floor<days>` cuts at local midnight: with an offset of
    // 7200 s, 23:00 UTC already belongs to the next day.
    const sys_seconds local(seconds(static_cast<std::int64_t>(engine::Time::UnixNow()) + engine::Time::UtcOffset()));
    const year_month_day date(floor<days>(local));
    return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

bool CSAdManager::IsToday() const {
    return Saved().todayTime.empty() || Saved().todayTime == TodayText();
}

bool CSAdManager::CanPlayTodayGoldAD() {
    if (!CanPlayDailyGoldAD()) return false;
    ResetCountersOnNewDay();
    return Saved().todayCount < kDailyGoldAds;
}

bool CSAdManager::CanPlayUpgradeAD() {
    if (!CanPlayLevelUpAD()) return false;
    ResetCountersOnNewDay();
    return Saved().todayUpgardeAdCount < kDailyUpgradeAds;
}

int CSAdManager::CountDailyGoldAd() {
    ResetCountersOnNewDay();
    return CountToday(Saved().todayCount);
}

int CSAdManager::CountUpgradeAd() {
    ResetCountersOnNewDay();
    return CountToday(Saved().todayUpgardeAdCount);
}

int CSAdManager::GetDailyGold(int number) const {
    if (number < 0 || number >= kDailyGoldAds) return 0;
    const auto* stage = kestrix::DataService::Instance().stageDatas().Find(MaxLevel());
    // Rounded up: a `rewardresiduehp` of 1.5 and number 1 give 25 * 1.5 = 37.5, which pays 38.
    return stage ? static_cast<int>(std::ceil(dayGetGoldADRates[number] * stage->rewardresiduehp())) : 0;
}

void CSAdManager::ResetCountersOnNewDay() {
    GlobalConfig& saved = Saved();
    // With both counters at 0 there is nothing to clear, so no save is written and the old date
    // stays until the next count.
    if (IsToday() || (saved.todayCount == 0 && saved.todayUpgardeAdCount == 0)) return;
    saved.todayCount = 0;
    saved.todayUpgardeAdCount = 0;
    SaveManager::Instance().SaveGloableCfg();
}

}  // namespace nudra
