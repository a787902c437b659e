#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "target_practice/menus/practice_rating_prompt.h"
#include "ui/widgets/rewarded_ad_request.h"

struct ProChallengeData;

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
class Text;
template <class T>
class Schema;
}  // namespace engine

/// What the two dialogs before a target-practice level share: the level's number and stripe, the weapon class it is
/// played with, the play button's stamina check, the video behind the advertisement button and the closing clip.
/// Each dialog says what its video wins and when play may be pressed.
class EnterViewBase : public engine::Component, public LevelEntryDialog {
public:
    using Starter = std::function<void(const ProChallengeData&)>;

    void Open(const ProChallengeData& level, Starter start) override { showEnterView(level, std::move(start)); }
    virtual void showEnterView(const ProChallengeData& level, Starter start) = 0;

    virtual void CloseSelf() = 0;
    virtual void OnClickAd() = 0;
    /// Starts the level, or opens the energy panel in the dialog's place, and reports the start either way.
    void OnClickEnter();
    void OnEnterLevel();
    /// A rifle or shotgun picture for those classes; other classes keep the template's.
    void SetWeaponType(const ProChallengeData& level);
    /// The no-advertisement tip.
    void TipOfNoEnoughCoin();
    void OnPlayBoxOpenAni();

    void Start() override;

protected:
    template <class T>
    static void DescribeShared(engine::Schema<T>& schema);

    /// The stripe, red for a timed level, and the level's number; the shotgun's range back to its own.
    void ShowHeading(const ProChallengeData& level);
    /// The level's place among the practice levels, which the dialogs count by.
    int Place() const;
    /// The halo behind the weapon turns without end.
    void TurnLight();
    /// Plays the closing clip, and goes when it ends.
    void Disappear();
    /// The video behind the advertisement button, with its spinner in place of the play mark while it is asked for.
    /// Play stays off until it answers; a second press meanwhile asks for nothing.
    void RequestVideo(float adWaitSeconds, std::function<void()> rewarded);

    engine::Ref<engine::Text> StageNum;
    engine::Ref<engine::Button> btnClose, btnPlay, btnAD;
    engine::Ref<engine::Object> loading, play;
    /// The no-video notice, made on first need.
    engine::Ref<engine::Object> NoEnoughCoin;
    const ProChallengeData* challenge = nullptr;
    Starter loadScene;
    engine::Ref<engine::Image> lightCircul, weaponType, horizontalStripe;
    /// Shown for a level against the clock, hidden for any other; a template may leave it out.
    engine::Ref<engine::Object> timeLimit;
    engine::Ref<engine::ClipPlayer> mainAni, ani;
    std::shared_ptr<engine::Sprite> sprayer, commonWeapon, horizontalStripeRed;
    RewardedAdRequest adRequest;
};
