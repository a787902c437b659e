#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

/// What stands behind a screen's "watch a video" button. Keep it as a member of the screen: it ends with it, so its
/// callbacks may capture `this`, and a reward that comes later is not paid.
///
///     adRequest.Start(this, {.button = btnAd, .loadingMark = goLoading, .playMark = goPlay, .label = "CS_RELIVE",
///                            .rewarded = [this] { Revive(); }, .noAd = [this] { ShowNoAdsTip(); }});
///
/// While it waits, the loading mark stands in for the play mark and the button is off. All three are put back before
/// a callback runs; a callback may change them again, or destroy the screen.
class RewardedAdRequest {
public:
    struct Options {
        // Any of these three may be empty.
        engine::Ref<engine::Button> button = {};
        engine::Ref<engine::Object> loadingMark = {};
        engine::Ref<engine::Object> playMark = {};

        /// Reported after the reward; an empty one is not.
        std::string label = {};
        /// Real seconds until `noAd`, so it also runs out at time scale 0. It stands still while a video shows.
        float timeoutSeconds = 5;
        /// How long the provider is told to wait for a video.
        float adWaitSeconds = 5;

        std::function<void()> rewarded = {};
        /// The time ran out, also after a video that was closed early: the place for the no-advertisement tip.
        std::function<void()> noAd = {};
        /// The provider answered with a failure. When empty, `noAd` is called.
        std::function<void()> failed = {};
    };

    RewardedAdRequest() = default;
    RewardedAdRequest(const RewardedAdRequest&) = delete;
    RewardedAdRequest& operator=(const RewardedAdRequest&) = delete;
    ~RewardedAdRequest();

    /// False, with nothing done, before advertisements have started and while this request waits.
    bool Start(const engine::Entity* owner, Options options);
    bool Waiting() const;
    /// Gives up without a callback.
    void Cancel();

private:
    class Attempt;
    std::shared_ptr<Attempt> attempt;
};
