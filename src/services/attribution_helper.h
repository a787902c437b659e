#pragma once

#include <cstdint>
#include <string>

#include "framework/singleton.h"
#include "services/sdk/attribution_sdk.h"

namespace kestrix {

enum class ADType { interstitialAD, rewardedAD, crossInterstitialAD, corssRewardedAD };
enum class LevelResult { success = 1, failure = 2, interruption = 3 };
enum class StageResult { fail = 0, quit = -1, star1 = 1, star2 = 2, star3 = 3 };

/// Reports to the install-attribution service. No failure reaches the caller.
class AttributionHelper : public nudra::NudraSingleton<AttributionHelper> {
public:
    /// Play time is reported in pieces of at least so many seconds.
    static constexpr float MaxDuration = 60;
    static constexpr char GAME_DURATION_KEY[] = "PLAYING_DURATION";

    /// Configures and starts the service.
    void Init();
    /// The A/B group has been reported in this run.
    bool hasInit() const { return groupReported; }

    void LogABTestingGroupId(int groupId);
    /// Goes out once the group has been reported.
    void LogOpen();

    void LogLevelStart(int levelId);
    void LogLevelEnd(int levelId, LevelResult result);
    void LogStageStart(const std::string& stageId);
    void LogStageEnd(const std::string& stageId, const std::string& nextStageId, StageResult result);

    void LogMoneyChange(const std::string& moneyId, float offset, const std::string& type, float newVal,
                        const std::string& stageId);
    void LogItemChange(const std::string& itemId, const std::string& itemName, const std::string& type, float offset,
                       float newVal, const std::string& stageId);
    void LogAD(const std::string& placementName, ADType type);
    void LogDeeplink(const std::string& link);

    /// Measures the play time between a gain and a loss of focus.
    void OnAppFocus(bool focus);
    /// Adds to the saved play time, and reports and clears it once it reaches `MaxDuration`.
    void LogGameDuration(float duration);
    void LogDuration(float duration);

    /// Passes the link that led to the installation on to the deep-link server.
    void DeferredDeeplinkCallback(const std::string& deeplinkURL);

    static std::string NewObjectId();
    /// Since 1970: in seconds when `bflag` is true, else in milliseconds.
    static std::int64_t GetTimeStamp(bool bflag);
    static std::string GetUserId();

private:
    /// `event` names the token among the settings.
    static void LogAttributionEvent(const std::string& event, AttributionSdk::Parameters parameters = {});

    bool groupReported = false;
    float lastRecordTime = 0;
    float levelStartTime = 0;
    std::string levelGUID;
};

}  // namespace kestrix
