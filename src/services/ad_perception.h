#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/facade/events.h"

namespace kestrix {

/// Starts the advertisement provider and decides when advertisements appear unasked: the banner, and interstitials
/// after a start, after a battle and on coming back to the game. It stands on a top-level object and lasts the run.
class AdPerception : public engine::Component {
public:
    static constexpr char kStartupCountKey[] = "AppStartupCount";
    /// The highest stage played, won or lost.
    static constexpr char kMaxLevelKey[] = "CURR_MAX_LEVEL";

    static void Describe(engine::Schema<AdPerception>& schema);

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnAppFocus(bool focused) override { OnApplicationFocus(focused); }
    /// Coming back starts the check for a focus interstitial, leaving stops it; attribution hears both.
    void OnApplicationFocus(bool focus);
    void OnAppPause(bool paused) override;

    /// The screen that was last reported open.
    UIEnum CurrentUi() const { return currUI; }

private:
    void OnSceneChange(const std::string& previous, const std::string& current);
    void OnBattleEnd(int level);
    void OnUIOpen(UIEnum ui);
    void OnUIClose(UIEnum ui);

    static bool isOverNoAdLevel();
    bool IsOverNoAdStartups() const;
    static void ShowBanner();
    engine::Routine CheckAfterFocus();
    static engine::Routine PlayInterstitialAd(float expiredSec);

    /// So many starts see no interstitial at start-up or on coming back.
    int noAdStartupCount = 3;

    static inline bool gameEntered = false;
    int frameCount = 0;
    bool needShowAdOnStartup = false;
    UIEnum currUI = UIEnum::Splash;
    engine::RoutineHandle cor;
};

}  // namespace kestrix
