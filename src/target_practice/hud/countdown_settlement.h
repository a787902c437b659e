#pragma once

#include <functional>

#include <memory>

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

/// What a result screen does when the currency panel inside it has paid.
class CurrencyDisplay {
public:
    virtual void SetCurrency() = 0;

protected:
    ~CurrencyDisplay() = default;
};

/// The currency panel: it counts dollars and diamonds up and pays them once, or four times for a video. It settles a
/// timed level (into the winnings not yet credited, then the battle is left), the parachute bonus of a result screen
/// and a weapon's currency reward (into the player's balance at once).
class CountdownSettlement : public engine::Component {
public:
    static void Describe(engine::Schema<CountdownSettlement>& schema);

    /// Sums the dollars and diamonds collected in a timed level.
    void OnSettleCurrency(const PlayerShootParam& result);
    /// The three stars of the level as dollars, and ten diamonds in the older generation of screens.
    void ThreeStarCurrency(int level);
    void OnSettleRewardCurrency(int dollarAmount, int diamondAmount);
    /// `panel` is destroyed once the reward has been paid; `paidToo` is saved with the first payment.
    void OnSettleReward_Currency(int dollarAmount, int diamondAmount, engine::Ref<engine::Object> panel,
                                 std::function<void()> paidToo = nullptr);

    void PalyEnterAni();
    void PlayfigureAni(float length);
    /// The lottery's bonus, for a timed level; gives the seconds of its clip, 0 without one.
    float OnDouble(bool winPanel);
    /// Pays once; a second press pays nothing more.
    void ReceiveCurrency();
    void ReceiveDoubleCurrency();
    void SetCurrency(int multiple);
    void OnReceiveComplete();
    float PlayDoubleAni();
    void TipOfNoEnoughCoin();
    void SetButtonLanguage();

    void OnCreate() override;

    engine::Ref<SettleHost> view;
    engine::Ref<engine::Transform> rectTrans, parents;
    bool isWinPanel = false;
    bool isReward = false;

private:
    void OnRewarded(bool success);
    /// The video's offer stands only beside something that four times would raise.
    void ShowButtons(bool shown);
    /// Shows the row of each amount that is paid, dollars alone when nothing is, and the rows one under the other.
    void ArrangeRows();
    /// Pays the rest of `multiple` times the amounts.
    void PayUpTo(int multiple);
    std::shared_ptr<engine::Sprite> Badge(int factor) const;

    engine::Ref<engine::Text> dollarText, diamondText;
    engine::Ref<engine::Button> clickToReceive, doubleReward;
    int dollars = 0, diamonds = 0;
    engine::Ref<engine::ClipPlayer> ani;
    engine::Ref<engine::Image> Box;
    engine::Ref<engine::Object> rewardLoading;
    /// The captions of the two language editions, where the template has them.
    engine::Ref<engine::Object> cn_Get, en_Get, cn_GetDouble, en_GetDouble;
    engine::Ref<engine::Object> unlockPanel3D;
    /// The no-video notice, made on first need.
    engine::Ref<engine::Object> NoEnoughCoin;
    engine::Ref<engine::Image> doubleTips;
    std::shared_ptr<engine::Sprite> buff_1, buff_2, buff_4, buff_1_New, buff_2_New, buff_4_New;
    engine::Ref<CurrencyDisplay> winOrLose;
    engine::Ref<engine::Image> btn_img;
    std::shared_ptr<engine::Sprite> img_new, img_old;
    engine::RoutineHandle timeout;
    /// How many times the amounts have been paid: 0, 1 or 4.
    int paid = 0;
    std::function<void()> paidToo;
    /// The timed level was won: paying its winnings counts it as passed.
    bool levelWon = false;
};

/// Takes the events of the currency panel's count clips: they start the count-up and play sounds.
class FigureAniEvent : public engine::Component {
public:
    static void Describe(engine::Schema<FigureAniEvent>& schema);

    void PlayAniDollar();
    void PlayAniDiamond();
    void PlayAniAll();
    void PlaySound(int sound);

private:
    engine::Ref<CountdownSettlement> settle;
};
