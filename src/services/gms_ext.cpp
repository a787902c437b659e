/*
 * Translates game events into calls to the analytics, social, statistics and attribution services,
 * which take their data in different forms. For analytics, levels and weapon ids become part of
 * the event name; the social service gets a fixed name with the number as a parameter. The helpers
 * at the top carry that difference, and the public methods choose names, parameters and receivers.
 * No state is kept here and no result is handed back.
 */
#include "services/gms_ext.h"

#include <fmt/core.h>

#include <array>

#include "engine/platform/device.h"
#include "framework/core.h"
#include "framework/detect_hardware.h"
#include "services/attribution_helper.h"
#include "services/sdk/analytics_sdk.h"
#include "services/sdk/social_sdk.h"
#include "services/sdk/statistics_sdk.h"

namespace kestrix {
namespace {

void Analytics(std::string_view name, const EventParameters& parameters = {}) {
    AnalyticsSdk::Instance().LogEvent(name, parameters);
}

/// The analytics service counts by name alone, so the number goes into the name.
void Analytics(std::string_view prefix, int number) {
    // The prefix must bring its own separator: "EVT_WEAPON_USE_" and 7 give "EVT_WEAPON_USE_7".
    Analytics(fmt::format("{}{}", prefix, number));
}

// Interstitial and rewarded events pass 1 as `valueToSum`, so their sum equals their number. The
// other events leave it empty.
void Social(std::string_view name, const EventParameters& parameters = {}, std::optional<int> valueToSum = {}) {
    SocialSdk::Instance().LogAppEvent(name, valueToSum, parameters);
}

void Both(std::string_view name) {
    Analytics(name);
    Social(name);
}

// The social service gets the prefix unchanged, with its trailing underscore: a win at level 3 is
// "EVT_CS_LEVEL_WIN_3" for analytics and "EVT_CS_LEVEL_WIN_" with `level` 3 for the social
// service.
void BothWithLevel(std::string_view prefix, int level) {
    Analytics(prefix, level);
    Social(prefix, {{"level", level}});
}

// Start and end of a level both take their name from here, so the statistics service sees the same
// one, such as "level12", in both calls.
std::string LevelName(int levelId) {
    return fmt::format("level{}", levelId);
}

std::string TierName() {
    constexpr std::array kNames = {"LowEnd", "MiddleEnd", "HighEnd"};
    // Without hardware data the phone counts as low end. The tier's value is the index, so
    // `kNames` must keep the order of `End_Device`; `at` throws for a value past the table.
    const End_Device tier = QVCore::Core::hardware ? QVCore::Core::hardware->performance() : End_Device::LowEnd;
    return kNames.at(static_cast<std::size_t>(tier));
}

std::string GraphicsName() {
    // The order must match the values of the enum that `Device::Graphics` returns. A value beyond
    // these eight makes `at` throw, so a new one needs a name here.
    constexpr std::array kNames = {"Other",  "OpenGLES2",  "OpenGLES3",  "Metal",
                                   "Vulkan", "Direct3D11", "Direct3D12", "OpenGLCore"};
    return kNames.at(static_cast<std::size_t>(engine::Device::Graphics()));
}

}  // namespace

void GMSExt::LogInterstitialAd(const std::string& tag) {
    Analytics("EVT_INT_AD");
    // The first event counts interstitials as a whole, this one by tag: "home" gives
    // "EVT_INT_home".
    Analytics("EVT_INT_" + tag);
    Social("EVT_INT_AD", {{"INT_TAG", tag}}, 1);
    AttributionHelper::Instance().LogAD(tag, ADType::interstitialAD);
}

void GMSExt::LogRewardedAd(const std::string& tag) {
    Analytics("EVT_REWARDEDAD_SUCCESS");
    Analytics("EVT_REWARDEDAD_" + tag);
    Social("EVT_REWARDEDAD_SUCCESS", {{"REWARDEDAD_TAG", tag}}, 1);
    AttributionHelper::Instance().LogAD(tag, ADType::rewardedAD);
}

void GMSExt::LogBannerShow() {
    Both("EVT_SHOW_BANNER");
}

void GMSExt::LogLevelStart(int levelId) {
    Analytics("EVT_LEVEL_ENTER_", levelId);
    Social(AnalyticsSdk::kEventLevelStart, {{AnalyticsSdk::kParameterLevel, levelId}});
    StatisticsSdk::Instance().StartLevel(LevelName(levelId));
}

void GMSExt::LogLevelEnd(int levelId, bool success) {
    // `LogCSLevelWin` and `LogCSLevelFail` use the same analytics names, so a level end reported
    // through both methods counts twice there.
    Analytics(success ? "EVT_CS_LEVEL_WIN_" : "EVT_CS_LEVEL_FAIL_", levelId);
    Social(AnalyticsSdk::kEventLevelEnd,
           {{AnalyticsSdk::kParameterLevel, levelId}, {AnalyticsSdk::kParameterSuccess, success}});
    StatisticsSdk::Instance().FinishLevel(LevelName(levelId));
}

void GMSExt::LogUnlockCS() {
    Both("EVT_UNLOCK_CS");
}

void GMSExt::LogCSLevelEnter(int level) {
    BothWithLevel("EVT_CS_LEVEL_ENTER_", level);
}

void GMSExt::LogCSLevelWin(int level) {
    BothWithLevel("EVT_CS_LEVEL_WIN_", level);
}

void GMSExt::LogCSLevelFail(int level) {
    BothWithLevel("EVT_CS_LEVEL_FAIL_", level);
}

void GMSExt::LogWeaponUse(int weaponId) {
    Analytics("EVT_WEAPON_USE_", weaponId);
    Social("EVT_WEAPON_USE", {{"WEAPON_ID", weaponId}});
}

void GMSExt::LogWeaponPurchase(int weaponId) {
    Analytics("EVT_WEAPON_PURCHASE_", weaponId);
    Social("EVT_WEAPON_PURCHASE", {{"WEAPON_ID", weaponId}});
}

void GMSExt::LogAd2Weapon(int weaponId, int currAdIdx, int adTotal) {
    // All three numbers go into the name: weapon 3 with index 2 of 5 gives
    // "EVT_AD_2_WEAPON_3_2_5".
    Analytics(fmt::format("EVT_AD_2_WEAPON_{}_{}_{}", weaponId, currAdIdx, adTotal));
    Social("EVT_AD_2_WEAPON", {{"WEAPONID", weaponId}, {"CURR", currAdIdx}, {"TOTAL", adTotal}});
}

void GMSExt::LogSlotMachineOpen() {
    Both("EVT_SLOTMACHINE_OPEN");
}

void GMSExt::LogSlotMachineAdRequest() {
    Both("LogSlotMachineAdRequest");
}

void GMSExt::LogRewardBoxOpen() {
    Both("EVT_REWARDBOX_OPEN");
}

void GMSExt::LogRewardBoxAdRequest() {
    Both("EVT_REWARDBOX_REQUEST");
}

void GMSExt::LogReview(int level, bool goahead) {
    // The answer goes out as text to both services, while the level stays a number in the social
    // event.
    const std::string answer = goahead ? "True" : "False";
    Analytics(fmt::format("EVT_REVIEW_GAME_{}", level), {{"GO_AHEAD", answer}});
    Social("EVT_REVIEW_GAME", {{"LEVEL", level}, {"GO_AHEADID", answer}});
}

void GMSExt::LogPhoneHardwareInfo(int levelID) {
    using engine::Device;
    if (levelID != 1) return;
    // The shifts divide and round down, which leaves few distinct values to count: 6000 MB >> 8 is
    // reported as 23, and 2800 MHz >> 10 as 2. The processor count goes out as it is.
    Analytics("Phone_Hardware_Info", {{"gameHardware", TierName()},
                                      {"opengl", GraphicsName()},
                                      {"gpuMemSize", Device::GraphicsMemoryMb() >> 8},
                                      {"cpuFrequency", Device::ProcessorMhz() >> 10},
                                      {"cpuCount", Device::ProcessorCount()},
                                      {"memSize", Device::SystemMemoryMb() >> 8}});
}

}  // namespace kestrix
