/*
 * Counts up the dollars and diamonds of a result and pays them out. The amounts are set first;
 * PalyEnterAni then lays out the rows and starts a clip, and the count-up begun through
 * FigureAniEvent ends in OnDouble, which may multiply the amounts. A button then pays them once
 * or, after a rewarded video, fourfold, with paid holding the multiple already given. isReward and
 * isWinPanel decide both where the money goes and what is closed at the end.
 */
#include "target_practice/hud/countdown_settlement.h"

#include <utility>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/Levels.pb.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/global.h"
#include "framework/sound/sound_manager.h"
#include "framework/timers.h"
#include "services/ad_manager.h"
#include "services/gms_ext.h"
#include "target_practice/battle/reward_random_info.h"
#include "target_practice/battle/settle_host.h"
#include "ui/widgets/count_up.h"
#include "ui/widgets/purchase_tip.h"

namespace data = kestrix::data;
using engine::Tween;

namespace {

constexpr float kFigureSeconds = 1.27f;
// Serves both as the wait before the loading state is given up here and as the limit handed to the
// ad manager.
constexpr float kAdSeconds = 3;
/// Where the dollar and the diamond row stand on the panel when both are paid.
constexpr float kUpperRowY = 60, kLowerRowY = -70;

// Adds up the coins of all three stars; a level without a record gives 0.
int StarCoins(int level) {
    const data::Level* row = kestrix::DataService::Instance().levels().Find(level);
    return row ? row->coinsstar1() + row->coinsstar2() + row->coinsstar3() : 0;
}

}  // namespace

void CountdownSettlement::Describe(engine::Schema<CountdownSettlement>& schema) {
    schema.Field("dollarText", &CountdownSettlement::dollarText)
        .Field("diamondText", &CountdownSettlement::diamondText)
        .Field("clickToReceive", &CountdownSettlement::clickToReceive)
        .Field("doubleReward", &CountdownSettlement::doubleReward)
        .Field("rectTrans", &CountdownSettlement::rectTrans)
        .Field("ani", &CountdownSettlement::ani)
        .Field("parents", &CountdownSettlement::parents)
        .Field("Box", &CountdownSettlement::Box)
        .Field("rewardLoading", &CountdownSettlement::rewardLoading)
        .Field("cn_Get", &CountdownSettlement::cn_Get)
        .Field("en_Get", &CountdownSettlement::en_Get)
        .Field("cn_GetDouble", &CountdownSettlement::cn_GetDouble)
        .Field("en_GetDouble", &CountdownSettlement::en_GetDouble)
        .Field("doubleTips", &CountdownSettlement::doubleTips)
        .Field("buff_1", &CountdownSettlement::buff_1)
        .Field("buff_2", &CountdownSettlement::buff_2)
        .Field("buff_4", &CountdownSettlement::buff_4)
        .Field("buff_1_New", &CountdownSettlement::buff_1_New)
        .Field("buff_2_New", &CountdownSettlement::buff_2_New)
        .Field("buff_4_New", &CountdownSettlement::buff_4_New)
        .Field("isWinPanel", &CountdownSettlement::isWinPanel)
        .Field("btn_img", &CountdownSettlement::btn_img)
        .Field("img_new", &CountdownSettlement::img_new)
        .Field("img_old", &CountdownSettlement::img_old);
}

void CountdownSettlement::OnCreate() {
    clickToReceive->onClick.Add(this, &CountdownSettlement::ReceiveCurrency);
    doubleReward->onClick.Add(this, &CountdownSettlement::ReceiveDoubleCurrency);
    SetButtonLanguage();
    if (btn_img) {
        btn_img->SetSprite(UIManager::isOpenBackPack ? img_new : img_old);
        btn_img->SetNativeSize();
    }
    // A display set beforehand is kept; PayUpTo refreshes it after paying on a win panel.
    if (!winOrLose) winOrLose = GetComponentInParent<CurrencyDisplay>();
}

void CountdownSettlement::SetButtonLanguage() {
    const std::pair<engine::Ref<engine::Object>, bool> captions[] = {
        {cn_Get, true}, {en_Get, false}, {cn_GetDouble, true}, {en_GetDouble, false}};
    for (const auto& [caption, chinese] : captions) {
        // Each caption is optional. With isCnVersion false, en_Get is shown because false equals
        // false, and cn_Get is hidden.
        if (caption) caption->SetActive(chinese == Global::isCnVersion);
    }
}

void CountdownSettlement::OnSettleCurrency(const PlayerShootParam& result) {
    dollarText->SetText("0");
    diamondText->SetText("0");
    if (result.getCurrencies.empty()) engine::Log::Error("No data have been collected");
    // Entries of one type are summed, stopping at the integer limit instead of wrapping. The sums
    // go on top of what the fields already hold, whereas the other setters replace the amounts.
    for (const auto& currency : result.getCurrencies) {
        if (!currency) continue;
        if (currency->type() == data::CurrencyType::Dollar) dollars = engine::SaturatingAdd(dollars, currency->value());
        if (currency->type() == data::CurrencyType::Diamond)
            diamonds = engine::SaturatingAdd(diamonds, currency->value());
    }
    levelWon = result.winLose == WinOrLose::Win;
    // The buttons stay hidden until OnDouble has multiplied the amounts, so that no press pays the
    // smaller ones.
    if (view && RewardRandomInfo::CheckReward(view->SettledLevel()) == LotteryResults::RewardBuff) ShowButtons(false);
}

void CountdownSettlement::ThreeStarCurrency(int level) {
    dollars = StarCoins(level);
    // With isOpenBackPack set, the diamonds keep the value they had.
    if (!UIManager::isOpenBackPack) diamonds = 10;
}

void CountdownSettlement::OnSettleRewardCurrency(int dollarAmount, int diamondAmount) {
    dollars = dollarAmount;
    diamonds = diamondAmount;
    isReward = true;
}

// The panel is destroyed once receiving is complete, and paidToo runs along with the first payment
// only.
void CountdownSettlement::OnSettleReward_Currency(int dollarAmount, int diamondAmount,
                                                  engine::Ref<engine::Object> panel, std::function<void()> paidToo) {
    dollars = dollarAmount;
    diamonds = diamondAmount;
    unlockPanel3D = panel;
    isReward = true;
    this->paidToo = std::move(paidToo);
}

void CountdownSettlement::ShowButtons(bool shown) {
    clickToReceive->GetObject()->SetActive(shown);
    // The double button needs something to multiply, so it stays hidden when both amounts are 0.
    doubleReward->GetObject()->SetActive(shown && (dollars != 0 || diamonds != 0));
}

void CountdownSettlement::ArrangeRows() {
    const auto dollarRow = dollarText->GetTransform()->Parent();
    const auto diamondRow = diamondText->GetTransform()->Parent();
    // The dollar row also shows when both amounts are 0, so the panel is never without a row. With
    // 50 dollars and 10 diamonds the rows stand at 60 and -70; a single row stands at 0.
    const bool showDollars = dollars != 0 || diamonds == 0, showDiamonds = diamonds != 0;
    dollarRow->GetObject()->SetActive(showDollars);
    diamondRow->GetObject()->SetActive(showDiamonds);
    const bool both = showDollars && showDiamonds;
    const engine::Vec3 at = dollarRow->LocalPosition();
    dollarRow->SetLocalPosition({at.x, both ? kUpperRowY : 0, at.z});
    diamondRow->SetLocalPosition({diamondRow->LocalPosition().x, both ? kLowerRowY : 0, at.z});
}

void CountdownSettlement::PalyEnterAni() {
    Box->SetEnabled(true);
    ArrangeRows();
    if (dollars == 0 && diamonds == 0) doubleReward->GetObject()->SetActive(false);
    dollarText->SetText("");
    diamondText->SetText("");
    // The backpack clip takes precedence over the choice by amounts. Without it, 50 dollars and no
    // diamonds play CountDownOnlyMoneyAni.
    const std::string_view clip = UIManager::isOpenBackPack       ? "CountMoneyNewAni"
                                  : dollars != 0 && diamonds != 0 ? "CountDownMoneyAni"
                                  : dollars != 0                  ? "CountDownOnlyMoneyAni"
                                                                  : "CountDownMasonryAni";
    ani->Play(clip);
}

void CountdownSettlement::PlayfigureAni(float length) {
    SettleCountUp(dollarText, 0, static_cast<float>(dollars), length);
    // Both count-ups get the same length, so the end of one stands for both and OnDouble is not
    // called twice.
    SettleCountUp(diamondText, 0, static_cast<float>(diamonds), length).OnComplete([this] { OnDouble(isWinPanel); });
}

// The numbers in the field names are not all factors: factor 2 takes buff_1, factor 3 takes
// buff_2, and any other takes buff_4.
std::shared_ptr<engine::Sprite> CountdownSettlement::Badge(int factor) const {
    const bool backpack = UIManager::isOpenBackPack;
    if (factor == 2) return backpack ? buff_1_New : buff_1;
    if (factor == 3) return backpack ? buff_2_New : buff_2;
    return backpack ? buff_4_New : buff_4;
}

// Applies the level's RewardBuff and returns the length of the badge clip, or 0 when there is no
// buff, no view or the panel is a win panel.
float CountdownSettlement::OnDouble(bool winPanel) {
    if (winPanel || !view) return 0;
    const int level = view->SettledLevel();
    if (RewardRandomInfo::CheckReward(level) != LotteryResults::RewardBuff) return 0;
    const int item = RewardRandomInfo::GetRewardItemID(level);
    RewardRandomInfo::Reset(level);
    // Item 100 doubles and any other item triples, so 50 dollars become 100 or 150.
    const int factor = item == 100 ? 2 : 3;
    doubleTips->SetSprite(Badge(factor));
    doubleTips->SetNativeSize();
    doubleTips->GetObject()->SetActive(true);
    const auto badge = doubleTips->GetComponent<engine::ClipPlayer>();
    const float length = badge ? badge->Length("DoubleTipsCountDown") : 0;
    if (badge && badge->Play("DoubleTipsCountDown")) badge->State("DoubleTipsCountDown")->speed = 0.5f;
    Tween::Delay(this, length, [this, factor] {
        // The count-ups take the old amounts as their start, so they come before the
        // multiplication. With 50 dollars and factor 3 the text runs from 50 to 150, and dollars
        // is then 150, the amount a button pays once.
        SettleCountUp(dollarText, static_cast<float>(dollars), static_cast<float>(dollars * factor), 0.5f);
        SettleCountUp(diamondText, static_cast<float>(diamonds), static_cast<float>(diamonds * factor), 0.5f);
        dollars *= factor;
        diamonds *= factor;
        ShowButtons(true);
    });
    return length;
}

void CountdownSettlement::SetCurrency(int multiple) {
    // Rewards and win panels pay straight into the player's balance; a battle result goes to the
    // temporary currency together with whether the level was won.
    if (isReward || isWinPanel) {
        Player& player = Player::instance();
        player.SetDollars(engine::SaturatingAdd(player.dollars(), multiple * dollars));
        player.SetDiamonds(engine::SaturatingAdd(player.diamonds(), multiple * diamonds));
    } else {
        UIManager::AddTempCurrency(multiple * dollars, multiple * diamonds, levelWon);
    }
}

// Raises the total paid to the given multiple and never lowers it. After a single payment of 50
// dollars, PayUpTo(4) adds 3 times 50, and a repeated PayUpTo(1) adds nothing.
void CountdownSettlement::PayUpTo(int multiple) {
    if (multiple <= paid) return;
    {
        // The guard spans the money and paidToo, and its scope closes before the display is
        // refreshed.
        const Player::SaveTogether together(Player::instance());
        SetCurrency(multiple - paid);
        if (paid == 0 && paidToo) paidToo();
    }
    paid = multiple;
    if (isWinPanel && winOrLose) winOrLose->SetCurrency();
}

void CountdownSettlement::ReceiveCurrency() {
    PayUpTo(1);
    doubleReward->SetInteractable(false);
    if (kestrix::AdManager::IsInitialized()) kestrix::AdManager::Instance().CancelRewardedAdLoadAndPlay();
    OnReceiveComplete();
}

void CountdownSettlement::ReceiveDoubleCurrency() {
    // The loading object doubles as the lock: further presses are ignored until the timeout or the
    // ad's answer hides it.
    if (rewardLoading->ActiveSelf()) return;
    rewardLoading->SetActive(true);
    if (const auto spinner = rewardLoading->GetTransform()->Child(0)) Tween::RotateZ(spinner, -36000, 100);
    // The timeout is set before the ad manager is checked, so a press without ads still ends with
    // the tip instead of loading forever.
    timeout = kestrix::Game::DelayedCall(
        this,
        [this] {
            if (kestrix::AdManager::IsInitialized()) kestrix::AdManager::Instance().CancelRewardedAdLoadAndPlay();
            rewardLoading->SetActive(false);
            TipOfNoEnoughCoin();
        },
        kAdSeconds);
    if (!kestrix::AdManager::IsInitialized()) return;
    // The answer can come after this component is gone, so the callback holds a Ref and tests it
    // before use.
    const engine::Ref<CountdownSettlement> self(this);
    kestrix::AdManager::Instance().LoadAndShowRewardedAd(
        [self](bool success, const std::string&, int) {
            if (self) self->OnRewarded(success);
        },
        kAdSeconds);
}

void CountdownSettlement::OnRewarded(bool success) {
    // Cancelled first, so that the timeout cannot show its tip after the ad has answered.
    kestrix::Game::CancelCall(timeout);
    rewardLoading->SetActive(false);
    kestrix::GMSExt::LogRewardedAd("DOUBLE");
    // Both buttons are left as they were, so the player can try again or take the single amount.
    if (!success) return TipOfNoEnoughCoin();
    clickToReceive->SetInteractable(false);
    doubleReward->SetInteractable(false);
    {
        // The video counts with what it pays.
        const Player::SaveTogether together(Player::instance());
        Player::instance().SetRewardAdViews(engine::SaturatingAdd(Player::instance().rewardAdViews(), 1));
        PayUpTo(4);
    }
    const float length = PlayDoubleAni();
    // The money is already paid; what follows is display. The dollars field keeps its value here,
    // unlike in OnDouble: 50 counts up to 200 while the field stays 50. The 1.5 seconds leave the
    // finished dollar figure standing for half a second before closing.
    Tween::Delay(this, length, [this] {
        QV::Sound::SoundManager::Instance().Play(QV::Sound::SoundEnum::SE_SCORE_SHOW);
        SettleCountUp(dollarText, static_cast<float>(dollars), static_cast<float>(4 * dollars), 1);
        SettleCountUp(diamondText, static_cast<float>(diamonds), static_cast<float>(4 * diamonds), 0.5f);
        Tween::Delay(this, 1.5f, [this] { OnReceiveComplete(); });
    });
}

float CountdownSettlement::PlayDoubleAni() {
    doubleTips->SetSprite(Badge(4));
    doubleTips->SetNativeSize();
    doubleTips->GetObject()->SetActive(true);
    const auto badge = doubleTips->GetComponent<engine::ClipPlayer>();
    // Without a playing badge clip the wait is 0 and the count-up follows without a pause.
    if (!badge || !badge->Play("DoubleTipsCountDown")) return 0;
    badge->State("DoubleTipsCountDown")->speed = 0.8f;
    return badge->Length("DoubleTipsCountDown");
}

void CountdownSettlement::OnReceiveComplete() {
    // isReward is tested first and so wins over isWinPanel. A reward destroys the panel it was
    // handed, a battle result leaves the battle through the view, and a win panel destroys its own
    // object.
    if (isReward) {
        if (unlockPanel3D) engine::Destroy(unlockPanel3D);
    } else if (!isWinPanel) {
        if (view) view->LeaveBattle();
    } else {
        engine::Destroy(GetObject());
    }
}

// Shared by the timeout and a failed video.
void CountdownSettlement::TipOfNoEnoughCoin() {
    if (const auto tip = MakePurchaseTip(NoEnoughCoin, GetTransform())) tip->TipsOfNoAd();
}

void FigureAniEvent::Describe(engine::Schema<FigureAniEvent>& schema) {
    schema.Field("settle", &FigureAniEvent::settle)
        .Method("PlayAniDollar", &FigureAniEvent::PlayAniDollar)
        .Method("PlayAniDiamond", &FigureAniEvent::PlayAniDiamond)
        .Method("PlayAniAll", &FigureAniEvent::PlayAniAll)
        .Method("PlaySound", &FigureAniEvent::PlaySound);
}

// The three PlayAni methods act alike, because PlayfigureAni counts both rows whichever clip is
// running. They use settle unchecked, so it must be bound.
void FigureAniEvent::PlayAniDollar() {
    settle->PlayfigureAni(kFigureSeconds);
}

void FigureAniEvent::PlayAniDiamond() {
    settle->PlayfigureAni(kFigureSeconds);
}

void FigureAniEvent::PlayAniAll() {
    settle->PlayfigureAni(kFigureSeconds);
}

void FigureAniEvent::PlaySound(int sound) {
    // The number is cast unchecked, so it has to be a value of SoundEnum.
    QV::Sound::SoundManager::Instance().Play(static_cast<QV::Sound::SoundEnum>(sound));
}
