#pragma once

#include "engine/scene/component.h"
#include "ui/widgets/rewarded_ad_request.h"

class PracticeShootView;

namespace engine {
class Button;
class Text;
}  // namespace engine

/// Offers a fallen player a new life for a video, while the game stands frozen. Only its buttons close it: the
/// countdown just stops at 0.
class ReliveAdController : public engine::Component {
public:
    static void Describe(engine::Schema<ReliveAdController>& schema);

    void Show(engine::Ref<PracticeShootView> v);
    void PlayMotivationalAds();
    /// Makes the death final.
    void OnClose();

    void OnCreate() override;

private:
    engine::Routine CountDown();
    void Revive();

    engine::Ref<engine::Button> mBtnRelive, btnClose;
    engine::Ref<engine::Text> countDown;
    engine::Ref<engine::Object> goLoading, goPlay;
    int countDownTime = 10;

    engine::Ref<PracticeShootView> mView;
    RewardedAdRequest adRequest;
};
