/*
 * Turns game happenings into attribution events whose parameters are all texts. The `Log` methods
 * build the parameters and pass through `LogAttributionEvent`, which adds the event's token and
 * hands everything to the SDK. Some state links the calls: `LogLevelStart` leaves a time and an id
 * for `LogLevelEnd`, `LogABTestingGroupId` releases a waiting `LogOpen`, and `OnAppFocus` adds up
 * playing time in the saved data until it is enough to report.
 */
#include "services/attribution_helper.h"

#include <cmath>

#include "data/profile/save_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "framework/settings/game_settings.h"
#include "framework/timers.h"
#include "framework/util/utils.h"
#include "services/http/json_requests.h"
#include "services/http/url.h"

namespace kestrix {
namespace {

using engine::Time;

constexpr float kStartDelaySeconds = 5;

/// The shortest decimal form, whatever the locale; an enumerator goes as its number.
template <class T>
std::string Text(T value) {
    if constexpr (std::is_enum_v<T>) {
        // Goes through the integer, since the library has no format of its own for a scoped
        // enumeration.
        return Text(static_cast<int>(value));
    } else {
        return fmt::format("{}", value);
    }
}

/// Halves go to the even neighbour.
std::string Rounded(float seconds) {
    // So 2.5 gives "2" and 3.5 gives "4" in the default rounding mode.
    return Text(std::lrint(seconds));
}

/// The token of a declared event; another has none.
std::string EventToken(std::string_view event) {
    for (const engine::Setting<std::string_view>& token : GameSettings::kAttributionEventTokens) {
        // The dot makes the match cover the whole last part of the key: "open" fits a key ending
        // in ".open", but not one ending in ".reopen".
        if (token.key.ends_with(event) && token.key[token.key.size() - event.size() - 1] == '.') {
            return engine::Settings::Get(token);
        }
    }
    return {};
}

}  // namespace

void AttributionHelper::Init() {
    AttributionSdk::Instance().Start({
        .appToken = engine::Settings::Get(GameSettings::kAttributionAppToken),
        .environment = "production",
        .logLevel = "Info",
        .startDelaySeconds = kStartDelaySeconds,
        .deferredDeeplink = [this](const std::string& link) { DeferredDeeplinkCallback(link); },
    });
}

void AttributionHelper::LogABTestingGroupId(int groupId) {
    // The parameter is added before the first packages are released, so that they can carry the
    // group. The flag set afterwards is what `LogOpen` waits for.
    AttributionSdk::Instance().AddSessionParameter("abtesting", Text(groupId));
    AttributionSdk::Instance().SendFirstPackages();
    groupReported = true;
    LogAttributionEvent("open");
}

void AttributionHelper::LogOpen() {
    Game::WaitCallUntil([this] { return groupReported; }, [] { LogAttributionEvent("open"); });
}

void AttributionHelper::LogLevelStart(int levelId) {
    // Only one level is tracked at a time: a second start overwrites the time and id of the first.
    levelStartTime = Time::RealNow();
    levelGUID = NewObjectId();
    LogAttributionEvent("levelStart", {{"lv_id", Text(levelId)}, {"lv_type", "2"}, {"lv_guid", levelGUID}});
}

void AttributionHelper::LogLevelEnd(int levelId, LevelResult result) {
    // The id is taken out as it is sent, so a second end without a new start carries an empty one.
    // The duration is cut to whole seconds, 59.9 giving "59", while `LogStageEnd` rounds.
    LogAttributionEvent("levelEnd", {{"lv_id", Text(levelId)},
                                     {"lv_result", Text(result)},
                                     {"lv_guid", std::exchange(levelGUID, {})},
                                     {"lv_duration", Text(static_cast<int>(Time::RealNow() - levelStartTime))}});
}

void AttributionHelper::LogStageStart(const std::string& stageId) {
    LogAttributionEvent("stageStart", {{"id", stageId}});
}

void AttributionHelper::LogStageEnd(const std::string& stageId, const std::string& nextStageId, StageResult result) {
    // The time counts from the loading of the scene, as `LogStageStart` keeps none.
    LogAttributionEvent("stageEnd", {{"id", stageId},
                                     {"next_stage_id", nextStageId},
                                     {"time", Rounded(engine::Scenes::SecondsSinceLoad())},
                                     {"result", Text(result)}});
}

void AttributionHelper::LogMoneyChange(const std::string& moneyId, float offset, const std::string& type, float newVal,
                                       const std::string& stageId) {
    LogAttributionEvent(
        "moneyChange",
        {{"id", moneyId}, {"value", Text(offset)}, {"type", type}, {"new_value", Text(newVal)}, {"stage_id", stageId}});
}

void AttributionHelper::LogItemChange(const std::string& itemId, const std::string& itemName, const std::string& type,
                                      float offset, float newVal, const std::string& stageId) {
    LogAttributionEvent("itemChange", {{"id", itemId},
                                       {"name", itemName},
                                       {"type", type},
                                       {"value", Text(offset)},
                                       {"new_value", Text(newVal)},
                                       {"stage_id", stageId}});
}

void AttributionHelper::LogAD(const std::string& placementName, ADType type) {
    LogAttributionEvent("ad", {{"id", placementName}, {"type", Text(type)}});
}

void AttributionHelper::LogDeeplink(const std::string& link) {
    LogAttributionEvent("deepLink", {{"link", link}});
}

void AttributionHelper::OnAppFocus(bool focus) {
    const float now = Time::RealNow();
    // The mark moves on both changes, but only the stretch before a loss of focus was play. Back
    // at 100 s and away at 130 s adds 30; back again at 200 s adds 0 and counts from there.
    const float played = now - std::exchange(lastRecordTime, now);
    LogGameDuration(focus ? 0 : played);
}

void AttributionHelper::LogGameDuration(float duration) {
    SaveManager& save = SaveManager::Instance();
    // The total is saved at each focus change and so carries over to the next run. Reaching the
    // limit sends the whole sum and starts from zero: were the limit 600, a stored 580 and 50 more
    // would send 630 and save 0.
    float total = save.LoadAttributionData(GAME_DURATION_KEY, 0) + duration;
    if (total >= MaxDuration) LogDuration(std::exchange(total, 0));
    save.SaveAttributionData(GAME_DURATION_KEY, total);
}

void AttributionHelper::LogDuration(float duration) {
    LogAttributionEvent("playDuration", {{"duration", Rounded(duration)}});
}

void AttributionHelper::DeferredDeeplinkCallback(const std::string& deeplinkURL) {
    const std::string url =
        http::ServerUrl(GameSettings::kHostDeeplink, "/deeplink", {{"key", http::PercentDecode(deeplinkURL)}});
    // The answer is only logged, as excerpts; a failed request is not repeated here.
    PostJson<std::string>(url, nullptr, [](int code, const std::string& result, const std::string& data) {
        engine::Log::Info("Record DeferredDeeplinkCallback: {} {} {}", code, http::Excerpt(result),
                          http::Excerpt(data));
    });
}

std::string AttributionHelper::NewObjectId() {
    // The random halves are those of any object id; the time is the device's own, to the nearest second.
    constexpr std::size_t kTimeDigits = 8;
    // Eight hexadecimal digits, padded with zeros, replace the first eight of the generated id:
    // 1700000000 becomes "6553f100". Without the padding a small number would shorten the id.
    const auto seconds = static_cast<std::uint32_t>(std::llrint(Time::UnixNow()));
    return fmt::format("{:08x}{}", seconds, Utils::NewObjectId().substr(kTimeDigits));
}

std::int64_t AttributionHelper::GetTimeStamp(bool bflag) {
    // True gives seconds and false milliseconds. The scaling comes before the rounding, so 1.5 s
    // gives 2 or 1500, not 2000.
    return std::llrint(Time::UnixNow() * (bflag ? 1 : 1000));
}

std::string AttributionHelper::GetUserId() {
    return AttributionSdk::Instance().DeviceId();
}

void AttributionHelper::LogAttributionEvent(const std::string& event, AttributionSdk::Parameters parameters) {
    // An event without a declared token is still passed on, with an empty token.
    AttributionSdk::Instance().Track({event, EventToken(event), std::move(parameters)});
}

}  // namespace kestrix
