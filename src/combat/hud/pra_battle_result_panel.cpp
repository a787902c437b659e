/*
 * Settles a finished battle and shows the outcome. showWinOrLose works out the reward, books it,
 * fills in the win or defeat layout and starts the panel's clip; after the clip the total counts
 * up, and only then can the advert button be tapped. A watched advert comes back through
 * OnReceiveReward, which books the sum a second time and counts on to twice the amount.
 * `stageTyep`, `sumCoins` and `IsDouble` steer these later steps.
 */
#include "combat/hud/pra_battle_result_panel.h"

#include "combat/hud/battle_reward.h"
#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/records/Stages.pb.h"
#include "engine/animation/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/facade/app_facade.h"
#include "framework/global.h"
#include "framework/sound/sound_controller.h"
#include "framework/sound/sound_manager.h"
#include "services/ad_manager.h"
#include "services/contrast_test.h"
#include "services/cs_ad_manager.h"
#include "services/gms_ext.h"
#include "ui/hud/ui_tips.h"
#include "ui/widgets/count_up.h"
#include "ui/widgets/fly_icon_anim.h"

using engine::Tween;
using kestrix::GMSExt;
using QV::Sound::SoundEnum;
using QV::Sound::SoundManager;

namespace {

constexpr std::string_view kPanelClip = "BattleResultPanelVerticalAni";
constexpr std::string_view kCoinClip = "BattleResultPanelVerticalCoinAni";

constexpr float kCountDelay = 0.1f;
constexpr float kCountSeconds = 0.8f;
constexpr float kSecondBurstDelay = 1;
constexpr engine::Color kSpentColor{1, 1, 1, 0.5f};

/// Null for a target-practice battle too, whose levels share their ids with the stages.
const kestrix::data::StageData* PlayedStage(const PlayerShootParam& result) {
    if (PlayerProxy::Instance().param().gameType != GameType::ActualCombat) return nullptr;
    return kestrix::DataService::Instance().stageDatas().Find(result.stageId);
}

bool CanOfferDoubling() {
    // The order matters: the advert manager's instance is asked only after it is known to be
    // initialised.
    return kestrix::AdManager::IsInitialized() && kestrix::AdManager::Instance().HasLoadedRewardedAd() &&
           nudra::CSAdManager::Instance().CanPlayDoubleAD();
}

void PlayJingle(SoundEnum jingle) {
    if (SoundController::IsSoundOn()) SoundManager::Instance().Play(jingle);
}

}  // namespace

void PraBattleResultPanel::Describe(engine::Schema<PraBattleResultPanel>& schema) {
    schema.Field("killCoins", &PraBattleResultPanel::killCoins)
        .Field("headShotCoins", &PraBattleResultPanel::headShotCoins)
        .Field("hpCoins", &PraBattleResultPanel::hpCoins)
        .Field("levelCoins", &PraBattleResultPanel::levelCoins)
        .Field("totalCoins", &PraBattleResultPanel::totalCoins)
        .Field("currLevel", &PraBattleResultPanel::currLevel)
        .Field("mAnimation", &PraBattleResultPanel::mAnimation)
        .Field("btn_next", &PraBattleResultPanel::btn_next)
        .Field("btn_replay", &PraBattleResultPanel::btn_replay)
        .Field("btn_next_fail", &PraBattleResultPanel::btn_next_fail)
        .Field("go_Win", &PraBattleResultPanel::go_Win)
        .Field("go_fail", &PraBattleResultPanel::go_fail)
        .Field("goFx", &PraBattleResultPanel::goFx)
        .Field("btn_AD", &PraBattleResultPanel::btn_AD)
        .Field("goLoading", &PraBattleResultPanel::goLoading)
        .Field("goPlay", &PraBattleResultPanel::goPlay)
        .Field("goBtnSuccess", &PraBattleResultPanel::goBtnSuccess)
        .Field("goBtnFail", &PraBattleResultPanel::goBtnFail)
        .Field("mImgAd", &PraBattleResultPanel::mImgAd)
        .Field("coins", &PraBattleResultPanel::coins)
        .Field("aniDouble", &PraBattleResultPanel::aniDouble)
        .Field("goHasAd", &PraBattleResultPanel::goHasAd)
        .Field("goNoAd", &PraBattleResultPanel::goNoAd)
        .Field("btnNextNoAD", &PraBattleResultPanel::btnNextNoAD)
        .Field("flyIconCtrl", &PraBattleResultPanel::flyIconCtrl)
        .Field("coinBig", &PraBattleResultPanel::coinBig)
        .Field("coinImg", &PraBattleResultPanel::coinImg)
        .Field("gatlin", &PraBattleResultPanel::gatlin)
        .Field("common", &PraBattleResultPanel::common)
        .Field("gatlinIncom", &PraBattleResultPanel::gatlinIncom)
        .Method("AniEventEnter", &PraBattleResultPanel::AniEventEnter);
}

void PraBattleResultPanel::OnCreate() {
    for (const auto& group : {go_Win, go_fail, goBtnSuccess, goBtnFail}) group->SetActive(false);
    // These three buttons may be missing from a layout; the replay and advert buttons may not.
    for (const auto& button : {btn_next, btnNextNoAD, btn_next_fail}) {
        if (button) button->onClick.Add(this, &PraBattleResultPanel::EnterMainPanel);
    }
    btn_replay->onClick.Add(this, &PraBattleResultPanel::OnPlay);
    btn_AD->onClick.Add(this, &PraBattleResultPanel::OnClickAd);
    // Stays off until the first count has ended. A reward during that count would cancel it and
    // start the second one from the full sum.
    btn_AD->SetInteractable(false);
    ShowBalance();
}

void PraBattleResultPanel::showWinOrLose(const PlayerShootParam& result) {
    const kestrix::data::StageData* stage = PlayedStage(result);
    // Without a stage the reward is empty. The panel still opens and counts, but no coins are
    // booked and `stageTyep` keeps the value it had.
    const BattleReward reward = stage ? BattleReward::For(*stage, result) : BattleReward{};
    sumCoins = reward.total;
    if (stage) {
        // Has to be set before ShowParts, which picks its layout by it, as do DoDigitalGrowth and
        // MapShowsCoins later on.
        stageTyep = stage->stagetype();
        Player::instance().SetCoins(sumCoins, "Battle end Gold");
    }

    ShowParts(reward);
    if (stageTyep == kestrix::data::GoldStage && reward.stage != 0) ShowGoldHoard();
    currLevel->SetText(std::to_string(result.stageId));

    const bool won = result.winLose == WinOrLose::Win;
    if (won) {
        ShowWin(result.stageId);
    } else {
        ShowDefeat(result.stageId);
    }
    GMSExt::LogPhoneHardwareInfo(result.stageId);

    mAnimation->Play(kPanelClip);
    // The bursts and the count wait for the panel's clip to end. Only a win gets bursts, but the
    // total is counted after a defeat too.
    tweenHandle = Tween::Delay(this, mAnimation->Length(kPanelClip), [this, won] {
        if (won) PlaySettleFx();
        // `IsDouble` is read when the count ends, not when it is set up.
        DoDigitalGrowth(0, sumCoins, [this] { btn_AD->SetInteractable(!IsDouble); });
    });
}

void PraBattleResultPanel::ShowParts(const BattleReward& reward) {
    // This stage type shows a single sum in place of the list of parts, so the labels of the parts
    // are left untouched. DoDigitalGrowth makes the same choice of label, and the two must agree.
    if (stageTyep == kestrix::data::UnlimitedFirepower) {
        common->SetActive(false);
        gatlin->SetActive(true);
        gatlinIncom->SetText("");
        return;
    }
    // Left blank because the total appears only when the count begins after the clip.
    totalCoins->SetText("");
    killCoins->SetText(std::to_string(reward.kills));
    headShotCoins->SetText(std::to_string(reward.headShots));
    hpCoins->SetText(std::to_string(reward.hitPoints));
    levelCoins->SetText(std::to_string(reward.stage));
}

void PraBattleResultPanel::ShowGoldHoard() {
    // Holds the single sum for now; OnReceiveReward replaces it with twice the sum when the map
    // shows the coins.
    UIManager::TempGolds = sumCoins;
    aniDouble->GetTransform()->Child(0)->SetLocalScale(engine::kOne * 1.2f);
    coinImg->GetTransform()->SetLocalPosition({-5, 0, 0});
    coinImg->SetSprite(coinBig);
    // Follows the change of sprite, or the larger picture would be squeezed into the size of the
    // old one.
    coinImg->SetNativeSize();
    aniDouble->Play(kCoinClip);
}

void PraBattleResultPanel::ShowWin(int stageId) {
    // With a sum of 0 there is nothing to double, so the advert services are not even asked.
    // Exactly one of the two button groups below is shown.
    const bool offered = sumCoins != 0 && CanOfferDoubling();
    goHasAd->SetActive(offered);
    goNoAd->SetActive(!offered);
    goBtnSuccess->SetActive(true);
    go_Win->SetActive(true);
    PlayJingle(SoundEnum::SE_CLASSIC_RESULT_WIN);
    GMSExt::LogCSLevelWin(stageId);
}

void PraBattleResultPanel::ShowDefeat(int stageId) {
    goBtnFail->SetActive(true);
    go_fail->SetActive(true);
    PlayJingle(SoundEnum::SE_RESULT_LOSE);
    GMSExt::LogCSLevelFail(stageId);
}

void PraBattleResultPanel::PlaySettleFx() {
    // Both copies go under the template's own parent, so they start from its place and can be
    // mirrored within the same space.
    const auto left = engine::Instantiate(goFx, goFx->GetTransform()->Parent());
    const auto right = engine::Instantiate(goFx, goFx->GetTransform()->Parent());

    const auto mirrored = right->GetTransform();
    // Mirrors the second burst from left to right: a position of x = 200 becomes -200, and a turn
    // of 30 degrees about the y axis becomes -30.
    mirrored->SetLocalPosition(mirrored->LocalPosition() * engine::Vec3{-1, 1, 1});
    mirrored->SetLocalEuler(mirrored->LocalEuler() * engine::Vec3{1, -1, 1});

    left->SetActive(true);
    CallLater(kSecondBurstDelay, [right] { right->SetActive(true); });
}

void PraBattleResultPanel::DoDigitalGrowth(int fromValue, int targetValue, std::function<void()> callback) {
    const auto label = stageTyep == kestrix::data::UnlimitedFirepower ? gatlinIncom : totalCoins;
    // The previous count must stop first, or two of them would write to the same label.
    tweenHandle.Cancel();
    tweenHandle = CountUp(label, fromValue, targetValue, kCountSeconds).After(kCountDelay).OnComplete([this, callback] {
        // The coins were booked before the count began, but the balance shows them only now.
        // `IsDouble` is already set during the second count, which therefore leaves the balance
        // alone.
        if (!IsDouble) ShowBalance();
        if (callback) callback();
    });
}

void PraBattleResultPanel::OnClickAd() {
    if (IsDouble) return;
    adRequest.Start(this, {.button = btn_AD,
                           .loadingMark = goLoading,
                           .playMark = goPlay,
                           .label = "CS_DOUBLE_GOLD",
                           .adWaitSeconds = 15,
                           .rewarded = [this] { OnReceiveReward(); },
                           .noAd = ShowNoAdsTip});
}

void PraBattleResultPanel::OnReceiveReward() {
    btn_AD->SetInteractable(false);
    // Sets the flag and tests its old value in one step. The first reward finds false and goes on;
    // a repeated one finds true and returns before any more coins are booked.
    if (std::exchange(IsDouble, true)) return;
    // Books the single sum and not twice it, as the first share was booked in showWinOrLose. With
    // 120 coins, 120 are booked there and 120 here, while the label runs from 120 to 240.
    Player::instance().SetCoins(sumCoins, "battle double gold");

    mImgAd->SetColor(kSpentColor);
    btn_AD->GetComponent<engine::Image>()->SetColor(kSpentColor);
    DoDigitalGrowth(sumCoins, 2 * sumCoins, nullptr);

    // When the map is to show the coins, the doubled sum is left in TempGolds and no icons fly
    // here.
    if (MapShowsCoins()) {
        UIManager::TempGolds = 2 * sumCoins;
    } else if (flyIconCtrl) {
        // Set before Play, so that the animation cannot end without its callback.
        flyIconCtrl->Complete = [this] { OnComplete(); };
        flyIconCtrl->Play();
    }
}

void PraBattleResultPanel::ShowBalance() {
    // On stages whose coins the map shows, this label is not touched.
    if (!MapShowsCoins()) coins->SetText(Global::CurrencyScaleConversion(Player::instance().coins()));
}

bool PraBattleResultPanel::MapShowsCoins() const {
    return stageTyep == kestrix::data::GoldStage && kestrix::ContrastTest::AddMapPanel();
}

void PraBattleResultPanel::OnPlay() {
    // The reward callback holds a pointer to this panel, so the request is given up before the
    // battle is left.
    adRequest.Cancel();
    csView->OnLevelEnter();
}

void PraBattleResultPanel::EnterMainPanel() {
    adRequest.Cancel();
    // The panel is gone at once, before the receivers of the notification run. Nothing after this
    // line may use a member.
    engine::DestroyNow(GetObject());
    AppFacade::Instance().SendNotification(EventsEnum::kReady);
}

void PraBattleResultPanel::AniEventEnter(int sound) {
    // The number must be a value of SoundEnum, because the cast accepts any int.
    SoundManager::Instance().Play(static_cast<SoundEnum>(sound));
}
