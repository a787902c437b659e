#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/profile/player_proxy.h"
#include "engine/scene/component.h"

class SettleHost;

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// The coins that a level's medal phase earns: one star each for copper, silver and gold.
int SettleCoins(ShootPhase phase, int star1, int star2, int star3);

/// The stars that a level's medal phase lights: none but for copper, silver and gold.
int StarsOf(ShootPhase phase);

/// Lets a continue callback run once, however often the panel asks for it.
std::function<void()> OnlyOnce(std::function<void()> callback);

/// The settlement of a won level: the score, the stars of its medal, the coins that they earn counted up (into the
/// winnings not yet credited), the lottery's bonus, and an interstitial video when one is ready. A lost level
/// goes straight on.
class GameWinSettle : public engine::Component {
public:
    static void Describe(engine::Schema<GameWinSettle>& schema);

    void SettleAniPlay(const PlayerShootParam& param, std::function<void()> callback);
    int SettleCoin(const PlayerShootParam& param) const;
    /// Gives the seconds of the badge's clip, 0 without a bonus.
    float OnDouble();
    void OnSettle(std::function<void()> callback);
    /// A stepwise count-up, in tenths of the value.
    void Change(int value, std::function<void()> callback);

    // Called by the entry animation.
    void OnSettleStart();
    void OnScoreShow();
    void SettleAniEventCopper();
    void SettleAniEventSilver();
    void SettleAniEventGlod();
    void PlayFigureAni();
    void PlaySound(int sound);

    void OnCreate() override;

    engine::Ref<SettleHost> view;

private:
    void LightStar(int star, bool due);

    engine::Ref<engine::Object> star_1, star_2, star_3;
    engine::Ref<engine::Text> currScore, acquireDollars, score;
    engine::Ref<engine::ClipPlayer> animation, ani;
    PlayerShootParam param_;
    engine::Ref<engine::Object> fx, mCamera;
    bool isPlay1 = false, isPlay2 = false, isPlay3 = false;
    std::vector<engine::Ref<engine::Object>> list;
    engine::Ref<engine::Image> doubleTips;
    std::shared_ptr<engine::Sprite> buff_1, buff_2, buff_1_new, buff_2_new;
    engine::Ref<engine::Button> mButton;
    std::function<void()> onContinue;
};
