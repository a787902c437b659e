#pragma once

#include <functional>
#include <memory>

#include "combat/menus/cs_game_view.h"
#include "engine/animation/tween.h"
#include "ui/widgets/rewarded_ad_request.h"

class FlyIconAnim;
struct BattleReward;

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrix::data {
enum StageDisplayType : int;
}

/// The result of a combat stage. It pays before it shows anything, counts the total up, offers to double it for a
/// video, and leads to the menus or into the next stage.
class PraBattleResultPanel : public engine::Component, public ResultScreen {
public:
    static void Describe(engine::Schema<PraBattleResultPanel>& schema);

    /// Once, right after creation. A result that is not of a combat stage shows zeros and pays nothing.
    void showWinOrLose(const PlayerShootParam& result) override;

    void EnterMainPanel();
    void OnPlay();
    void OnClickAd();
    /// For the clips: plays that `SoundEnum` value.
    void AniEventEnter(int sound);

    void OnCreate() override;

private:
    void ShowParts(const BattleReward& reward);
    void ShowGoldHoard();
    void ShowWin(int stageId);
    void ShowDefeat(int stageId);
    void PlaySettleFx();
    void DoDigitalGrowth(int fromValue, int targetValue, std::function<void()> callback);
    void OnReceiveReward();
    /// The doubling's coins have flown to the balance.
    void OnComplete() { ShowBalance(); }
    /// Leaves the balance as it was when the level map will fly the coins to it.
    void ShowBalance();
    bool MapShowsCoins() const;

    engine::Ref<engine::Text> killCoins, headShotCoins, hpCoins, levelCoins, totalCoins, gatlinIncom, currLevel, coins;
    engine::Ref<engine::ClipPlayer> mAnimation, aniDouble;
    /// `btn_next_fail` may be absent.
    engine::Ref<engine::Button> btn_next, btn_replay, btn_next_fail, btnNextNoAD, btn_AD;
    engine::Ref<engine::Object> go_Win, go_fail, goBtnSuccess, goBtnFail, goHasAd, goNoAd, goLoading, goPlay;
    /// The layouts of an unlimited-firepower stage and of any other.
    engine::Ref<engine::Object> gatlin, common;
    /// A hidden burst on the panel; a win sets off a copy of it, and then a mirrored one.
    engine::Ref<engine::Object> goFx;
    engine::Ref<engine::Image> mImgAd, coinImg;
    std::shared_ptr<engine::Sprite> coinBig;
    /// May be absent.
    engine::Ref<FlyIconAnim> flyIconCtrl;

    /// Before any doubling.
    int sumCoins = 0;
    bool IsDouble = false;
    kestrix::data::StageDisplayType stageTyep{};
    RewardedAdRequest adRequest;
    engine::Tween tweenHandle;
};
