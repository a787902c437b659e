#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "ui/widgets/rewarded_ad_request.h"

class ShootView;

namespace engine {
class Button;
class Text;
}  // namespace engine

/// Opens over a failed target-practice level: three more shots for an advertisement, or closing, which ends the level
/// as failed. Its count from 10 only tells the player to hurry; it closes nothing.
class ResurrectionPanel : public engine::Component {
public:
    static void Describe(engine::Schema<ResurrectionPanel>& schema);

    /// The reward action and the quit action, for the next showing.
    void OnFail(std::function<void()> onPlayAD, std::function<void()> quit);
    void OnShow();
    void PlayMotivationalAds();
    /// Ends the level as failed. A video that is still being fetched is called off.
    void OnClose();

    void Start() override;
    void Validate() const override;

private:
    engine::Routine CountDown(int from);
    void OnRewarded();

    engine::Ref<engine::Text> text_BulletCount, countDown;
    engine::Ref<engine::Button> close, playAD;
    engine::Ref<ShootView> view;
    engine::Ref<engine::Object> btnFlagPlay, btnFlagLoading;
    int countDownTime = 10;

    int deltaBulletCount = 0;
    std::function<void()> OnPlayAD, Quit;
    RewardedAdRequest adRequest;
    engine::RoutineHandle counting;
};
