/*
 * Runs a rewarded video request as a race between a counted timer and the provider's answer. Start
 * builds an Attempt and Begin arms both; whichever comes first goes through StopWaiting, restores
 * the button and marks, and then runs a callback. The request holds the lasting pointer to the
 * attempt, so dropping it in Cancel, in the destructor or by a new Start silences what is still
 * pending.
 */
#include "ui/widgets/rewarded_ad_request.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "framework/timers.h"
#include "services/ad_manager.h"
#include "services/gms_ext.h"

using kestrix::AdManager;

/// One press of the button. The timer and the provider hold it weakly, so it hears nothing once it has been dropped.
class RewardedAdRequest::Attempt {
public:
    Attempt(const engine::Entity* owner, Options options) : owner(owner->Lifetime()), options(std::move(options)) {}
    ~Attempt() { StopWaiting(); }

    static void Begin(const std::shared_ptr<Attempt>& attempt) {
        const std::weak_ptr<Attempt> weak = attempt;
        attempt->waiting = true;
        attempt->ShowWaiting(true);

        // Steps are counted because they run at time scale 0 and stand still behind a video.
        const auto steps =
            static_cast<std::int64_t>(attempt->options.timeoutSeconds / engine::Time::kStepSeconds + 0.5f);
        // The condition also turns true once the attempt or its owner is gone, so the timer does
        // not linger for them.
        attempt->timer = kestrix::Game::WaitCallUntil(
            [weak, due = engine::Time::Frame() + steps] {
                const auto self = weak.lock();
                return !self || !self->owner.Alive() || engine::Time::Frame() >= due;
            },
            [weak] {
                if (const auto self = weak.lock()) self->OnTimeout();
            });

        AdManager::Instance().LoadAndShowRewardedAd(
            [weak](bool success, const std::string&, int) {
                if (const auto self = weak.lock()) self->OnAnswer(success);
            },
            attempt->options.adWaitSeconds);
    }

    bool Waiting() const { return waiting; }

    void ShowWaiting(bool shown) const {
        if (options.loadingMark) options.loadingMark->SetActive(shown);
        if (options.playMark) options.playMark->SetActive(!shown);
        if (options.button) options.button->SetInteractable(!shown);
    }

private:
    void StopWaiting() {
        // The flag lets one call through, so the timer and the provider are stopped once per
        // attempt, whether by time-out, answer or destruction.
        if (!std::exchange(waiting, false)) return;
        timer.Stop();
        AdManager::Instance().CancelRewardedAdLoadAndPlay();
    }

    // `answered` stays false here, which is what lets a later answer through.
    void OnTimeout() {
        StopWaiting();
        if (!owner.Alive()) return;
        ShowWaiting(false);
        if (options.noAd) options.noAd();
    }

    /// May come after the time-out, from a video that had begun: it still pays.
    void OnAnswer(bool success) {
        if (std::exchange(answered, true)) return;
        StopWaiting();
        if (!owner.Alive()) return;
        ShowWaiting(false);

        const auto& callback = success ? options.rewarded : options.failed ? options.failed : options.noAd;
        // The callback may destroy the screen and this request; the pointer locked in the
        // provider's lambda keeps the options alive for the label below.
        if (callback) callback();
        if (success && !options.label.empty()) kestrix::GMSExt::LogRewardedAd(options.label);
    }

    engine::Life owner;
    Options options;
    engine::RoutineHandle timer;
    bool waiting = false;
    bool answered = false;
};

RewardedAdRequest::~RewardedAdRequest() = default;

bool RewardedAdRequest::Start(const engine::Entity* owner, Options options) {
    if (!AdManager::IsInitialized() || Waiting()) return false;
    attempt = std::make_shared<Attempt>(owner, std::move(options));
    Attempt::Begin(attempt);
    return true;
}

bool RewardedAdRequest::Waiting() const {
    return attempt && attempt->Waiting();
}

void RewardedAdRequest::Cancel() {
    // The marks go back first, because the attempt's destructor stops the waiting but does not
    // touch them.
    if (Waiting()) attempt->ShowWaiting(false);
    attempt.reset();
}
