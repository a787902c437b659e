/*
 * Credits pending winnings and then plays their show as a chain of timed routines. PlayCurrencyAni
 * notes the old balances, credits, and starts PopUp, which opens the pop-up, sends the icons off
 * and starts the counters as the first icons land. OnFly runs once for each currency won, side by
 * side, and reports each landing to OnArrived. The balances travel through the chain as values,
 * because the player's own are already the new ones.
 */
#include "ui/widgets/currency_ani_ctrl.h"

#include <algorithm>
#include <cmath>

#include "data/profile/player.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "framework/global.h"
#include "framework/sound/sound_manager.h"

using engine::Ref;
using engine::Tween;
using kestrix::data::CurrencyType;
using QV::Sound::SoundEnum;
using QV::Sound::SoundManager;

namespace {

constexpr std::string_view kPopupClip = "CurrencyPopupAni";
constexpr float kPopupDelay = 0.2f;
constexpr float kFlightSeconds = 0.6f;
constexpr float kSecondsBetweenIcons = 0.1f;
constexpr float kCountSeconds = 0.5f;

// Picks the clip by what was won: 50 dollars and 5 diamonds play the shared one, 50 and 0 the
// money one. Without dollars it is the diamond clip, even if there are no diamonds either.
std::string_view PopupClip(int dollars, int diamonds) {
    if (dollars <= 0) return "CurrencyPopupDiamondAni";
    return diamonds > 0 ? kPopupClip : "CurrencyPopupMoneyAni";
}

// The tween runs over the added amount alone and the balance is added as an int, so a large
// balance loses no digits to float. From 1200 with 50 won, an `added` of 25 shows 1225.
void CountOn(Ref<engine::Text> counter, int from, int amount) {
    if (!counter) return;
    Tween::Value(counter, 0, static_cast<float>(amount), kCountSeconds, [counter, from](float added) {
        counter->SetText(Global::CurrencyScaleConversion(from + static_cast<int>(std::lround(added))));
    });
}

}  // namespace

void CurrencyAniCtrl::Describe(engine::Schema<CurrencyAniCtrl>& schema) {
    schema.Field("mCoins", &CurrencyAniCtrl::mCoins)
        .Field("mDiamonds", &CurrencyAniCtrl::mDiamonds)
        .Field("mTransCoin", &CurrencyAniCtrl::mTransCoin)
        .Field("mTransDiamond", &CurrencyAniCtrl::mTransDiamond)
        .Field("go", &CurrencyAniCtrl::go)
        .Field("parent", &CurrencyAniCtrl::parent)
        .Field("trans_Coin", &CurrencyAniCtrl::trans_Coin)
        .Field("trans_Diamond", &CurrencyAniCtrl::trans_Diamond)
        .Field("ani", &CurrencyAniCtrl::ani)
        .Field("aniRoot", &CurrencyAniCtrl::aniRoot)
        .Field("coinsTxt", &CurrencyAniCtrl::coinsTxt)
        .Field("diamondsTxt", &CurrencyAniCtrl::diamondsTxt)
        .Field("coinGain", &CurrencyAniCtrl::coinGain)
        .Field("diamondGain", &CurrencyAniCtrl::diamondGain);
}

void CurrencyAniCtrl::PlayCurrencyAni(Ref<CurrencySource> cell) {
    if (!cell) return;
    // Both balances and both pending amounts must be read before HandleTempCurrency credits them;
    // afterwards the counters would start from the new balance.
    const Gain dollars{Player::instance().dollars(), UIManager::TempCoins()};
    const Gain diamonds{Player::instance().diamonds(), UIManager::TempDiamonds()};
    UIManager::HandleTempCurrency();

    trans_Coin->SetActive(dollars.amount != 0);
    trans_Diamond->SetActive(diamonds.amount != 0);
    if (coinGain) coinGain->SetText("+" + Global::CurrencyScaleConversion(dollars.amount));
    if (diamondGain) diamondGain->SetText("+" + Global::CurrencyScaleConversion(diamonds.amount));
    // From here on it is only show: the credit stands even if the routine is cut short.
    StartRoutine(PopUp(cell, dollars, diamonds));
}

engine::Routine CurrencyAniCtrl::PopUp(Ref<CurrencySource> cell, Gain dollars, Gain diamonds) {
    co_await engine::Seconds(kPopupDelay);
    // The cell may have gone during the wait. The pop-up then opens where it last stood.
    if (cell) go->GetTransform()->SetPosition(cell->startPos->Position());
    go->SetActive(true);
    ani->Play(PopupClip(dollars.amount, diamonds.amount));
    SoundManager::Instance().Play(SoundEnum::SE_OPEN_BOX);

    co_await engine::Seconds(GetAniLength());
    OnFlyCurrency(dollars.amount, diamonds.amount);

    // One flight's length, so the counters start when the first icon lands.
    co_await engine::Seconds(kFlightSeconds);
    CountOn(coinsTxt, dollars.before, dollars.amount);
    CountOn(diamondsTxt, diamonds.before, diamonds.amount);
    // The last icon has left it: an empty chip would stay over the map.
    const std::size_t icons =
        std::max(dollars.amount > 0 ? mCoins.size() : 0, diamonds.amount > 0 ? mDiamonds.size() : 0);
    // Both currencies fly at the same time, so the longer row of icons decides. With 10 icons the
    // last one leaves 0.9 s after the first and lands at 1.5 s; the pop-up closes at 1.6 s.
    co_await engine::Seconds(kSecondsBetweenIcons * static_cast<float>(icons));
    go->SetActive(false);
}

void CurrencyAniCtrl::OnFlyCurrency(int dollars, int diamonds) {
    if (dollars > 0) StartRoutine(OnFly(mCoins, mTransCoin->Position(), CurrencyType::Dollar));
    if (diamonds > 0) StartRoutine(OnFly(mDiamonds, mTransDiamond->Position(), CurrencyType::Diamond));
}

// The icons are taken by value: the routine outlives the call, and its copy keeps the loop valid
// across each wait.
engine::Routine CurrencyAniCtrl::OnFly(Icons icons, engine::Vec3 endPos, CurrencyType type) {
    for (const Ref<engine::Object>& icon : icons) {
        // The callback holds a Ref and not a bare `this`, so an icon that lands after the
        // controller has gone is still hidden but reports to nobody.
        Tween::Move(icon, endPos, kFlightSeconds).OnComplete([self = Ref<CurrencyAniCtrl>(this), icon, type] {
            icon->SetActive(false);
            if (self) self->OnArrived(type);
        });
        // Waits for the gap, not for the flight: at 0.6 s a flight and 0.1 s a gap, several icons
        // are in the air together.
        co_await engine::Seconds(kSecondsBetweenIcons);
    }
}

// Runs once for each icon, so the counter's clip is started again at each landing. Only dollars
// make a sound here.
void CurrencyAniCtrl::OnArrived(CurrencyType type) {
    const bool dollar = type == CurrencyType::Dollar;
    if (dollar) SoundManager::Instance().Play(SoundEnum::SE_GETCURRENCY);
    aniRoot->Play(dollar ? "CurrencyMoneyAni" : "CurrencyMasonryAni");
}

// The first cell with the id wins if several share it.
Ref<CurrencySource> CurrencyAniCtrl::getCurrItem(int levelId) const {
    for (const Ref<CurrencySource>& cell : parent->GetComponentsInChildren<CurrencySource>()) {
        if (cell->id == levelId) return cell;
    }
    return nullptr;
}

float CurrencyAniCtrl::GetAniLength() const {
    // Measures the clip for both currencies whichever one plays, so the icons leave after the same
    // wait in all three cases.
    return ani->Length(kPopupClip);
}
