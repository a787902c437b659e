/*
 * Runs the settlement panel. SettleAniPlay stores the result and the continue callback; a level
 * not won goes straight to OnSettle, while a win starts the entry animation, whose events light
 * the stars and count up the coins. Once that clip's length has passed, OnDouble pays a lottery
 * bonus if one is due, and OnSettle then shows an advert or continues. param_ carries the result
 * to the events, which get no result of their own, so SettleAniPlay has to run before them.
 * Button, timer and advert share onContinue, which lets only the first of them through.
 */
#include "target_practice/hud/game_win_settle.h"

#include <algorithm>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/Levels.pb.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/sound/sound_manager.h"
#include "framework/timers.h"
#include "services/ad_manager.h"
#include "target_practice/battle/reward_random_info.h"
#include "target_practice/battle/settle_host.h"
#include "ui/widgets/count_up.h"

using engine::Tween;
using QV::Sound::SoundEnum;
using QV::Sound::SoundManager;

// The stars add up: with 10, 20 and 30 coins per star, Silver earns 30 and Gold 60.
int SettleCoins(ShootPhase phase, int star1, int star2, int star3) {
    switch (phase) {
        case ShootPhase::Copper: return star1;
        case ShootPhase::Silver: return star1 + star2;
        case ShootPhase::Gold: return star1 + star2 + star3;
        default: return 0;
    }
}

int StarsOf(ShootPhase phase) {
    switch (phase) {
        case ShootPhase::Copper: return 1;
        case ShootPhase::Silver: return 2;
        case ShootPhase::Gold: return 3;
        default: return 0;
    }
}

// std::function copies its target, so the flag sits behind a shared pointer: a copy that has run
// blocks the others too. An empty callback is accepted, and calling the result then does nothing.
std::function<void()> OnlyOnce(std::function<void()> callback) {
    return [callback = std::move(callback), done = std::make_shared<bool>(false)] {
        // The flag is set before the call, so a callback that leads back here finds it already
        // done.
        if (*done || !callback) return;
        *done = true;
        callback();
    };
}

namespace {

// The count-up takes longer the higher the medal. Other phases get 0, as they earn no coins
// either.
float CountSeconds(ShootPhase phase) {
    switch (phase) {
        case ShootPhase::Copper: return 0.14f;
        case ShootPhase::Silver: return 0.78f;
        case ShootPhase::Gold: return 0.87f;
        default: return 0;
    }
}

void Sound(SoundEnum sound) {
    SoundManager::Instance().Play(sound);
}

}  // namespace

void GameWinSettle::Describe(engine::Schema<GameWinSettle>& schema) {
    schema.Field("star_1", &GameWinSettle::star_1)
        .Field("star_2", &GameWinSettle::star_2)
        .Field("star_3", &GameWinSettle::star_3)
        .Field("currScore", &GameWinSettle::currScore)
        .Field("acquireDollars", &GameWinSettle::acquireDollars)
        .Field("animation", &GameWinSettle::animation)
        .Field("ani", &GameWinSettle::ani)
        .Field("fx", &GameWinSettle::fx)
        .Field("mCamera", &GameWinSettle::mCamera)
        .Field("list", &GameWinSettle::list)
        .Field("score", &GameWinSettle::score)
        .Field("doubleTips", &GameWinSettle::doubleTips)
        .Field("buff_1", &GameWinSettle::buff_1)
        .Field("buff_2", &GameWinSettle::buff_2)
        .Field("buff_1_new", &GameWinSettle::buff_1_new)
        .Field("buff_2_new", &GameWinSettle::buff_2_new)
        .Field("mButton", &GameWinSettle::mButton)
        .Method("OnSettleStart", &GameWinSettle::OnSettleStart)
        .Method("OnScoreShow", &GameWinSettle::OnScoreShow)
        .Method("SettleAniEventCopper", &GameWinSettle::SettleAniEventCopper)
        .Method("SettleAniEventSilver", &GameWinSettle::SettleAniEventSilver)
        .Method("SettleAniEventGlod", &GameWinSettle::SettleAniEventGlod)
        .Method("PlayFigureAni", &GameWinSettle::PlayFigureAni)
        .Method("PlaySound", &GameWinSettle::PlaySound);
}

void GameWinSettle::OnCreate() {
    if (mCamera) {
        // The canvas is given the camera of a fresh copy, and keeps its own if either the canvas
        // or that camera is not found.
        const auto camera = engine::Instantiate(mCamera)->GetComponentInChildren<engine::Camera>();
        if (const auto canvas = GetComponent<engine::Canvas>(); canvas && camera) canvas->SetWorldCamera(camera);
    }
    score->SetText("SCORE");
}

int GameWinSettle::SettleCoin(const PlayerShootParam& param) const {
    // Only the phase comes from `param`; the level is the one chosen in the player's proxy. A
    // level without a row pays 0.
    const kestrix::data::Level* row =
        kestrix::DataService::Instance().levels().Find(PlayerProxy::Instance().param().choosenFieldID);
    if (!row) return 0;
    return SettleCoins(param.phase, row->coinsstar1(), row->coinsstar2(), row->coinsstar3());
}

void GameWinSettle::SettleAniPlay(const PlayerShootParam& param, std::function<void()> callback) {
    param_ = param;
    onContinue = OnlyOnce(std::move(callback));
    // Hooked up before the win check, so the button continues after a lost level as well.
    mButton->onClick.Add(this, [this] { onContinue(); });
    if (param.winLose != WinOrLose::Win) return OnSettle(onContinue);

    acquireDollars->SetText("0");
    if (fx) engine::Instantiate(fx, GetTransform());
    Sound(SoundEnum::SE_RESULT_WIN);
    Tween::Delay(this, 1, [] { SoundManager::Instance().PlayBGM(static_cast<int>(SoundEnum::BGM_LOBBY), true); });
    currScore->SetText(std::to_string(param.score));
    const int stars = StarsOf(param.phase);
    star_1->SetActive(stars >= 1);
    star_2->SetActive(stars >= 2);
    star_3->SetActive(stars >= 3);
    // The list holds three entries per star: Silver, with 2 stars, shows indices 0 to 5 and hides
    // the rest.
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (list[index]) list[index]->SetActive(static_cast<int>(index) < 3 * stars);
    }
    animation->Play();
    const float length = animation->DefaultClip() ? animation->DefaultClip()->Length() : 0;
    // The bonus waits for the clip to end, and the settlement for the bonus: a 3 second clip and a
    // 1.5 second badge reach OnSettle after 3 + 1.5 + 1.3 = 5.8 seconds. Without a bonus OnDouble
    // gives 0 and only the 1.3 seconds remain.
    Tween::Delay(this, length, [this] {
        const float bonus = OnDouble();
        Tween::Delay(this, bonus + 1.3f, [this] { OnSettle(onContinue); });
    });
}

// Works out the flags for all three stars, so this event has to come before the silver and gold
// ones, which only read them. For Silver the first two are true, and the gold event then does
// nothing.
void GameWinSettle::SettleAniEventCopper() {
    const int stars = StarsOf(param_.phase);
    isPlay1 = stars >= 1;
    isPlay2 = stars >= 2;
    isPlay3 = stars >= 3;
    LightStar(1, isPlay1);
}

void GameWinSettle::SettleAniEventSilver() {
    LightStar(2, isPlay2);
}

void GameWinSettle::SettleAniEventGlod() {
    LightStar(3, isPlay3);
}

// The star itself was already switched on by SettleAniPlay; this adds the shared clip, the star's
// own sparks if it has them, and the sound.
void GameWinSettle::LightStar(int star, bool due) {
    if (!due) return;
    ani->Play();
    const auto node = star == 1 ? star_1 : star == 2 ? star_2 : star_3;
    if (const auto sparks = node->GetComponentInChildren<engine::ParticleSystem>()) sparks->Play();
    Sound(SoundEnum::SE_STAR);
}

void GameWinSettle::PlayFigureAni() {
    Sound(SoundEnum::SE_SCORE_SHOW);
    const int coins = SettleCoin(param_);
    // The coins are booked here and not when the panel opens, so the animation must fire this
    // event just once per settlement.
    UIManager::AddTempCurrency(coins, 0, true);
    SettleCountUp(acquireDollars, 0, static_cast<float>(coins), CountSeconds(param_.phase));
}

float GameWinSettle::OnDouble() {
    // The host's settled level takes precedence; the chosen level is used only when no host is
    // set.
    const int level = view ? view->SettledLevel() : PlayerProxy::Instance().param().choosenFieldID;
    if (RewardRandomInfo::CheckReward(level) != LotteryResults::RewardBuff) return 0;
    const int item = RewardRandomInfo::GetRewardItemID(level);
    // Item 100 doubles the coins; any other item triples them.
    const int factor = item == 100 ? 2 : 3;
    const int coins = SettleCoin(param_);
    {
        // The prize is spent in the write that pays its bonus.
        const Player::SaveTogether together(Player::instance());
        RewardRandomInfo::Reset(level);
        // PlayFigureAni books the coins themselves, so only the extra is added: 50 coins tripled
        // add 100 here, and the text climbs from 50 to 150.
        UIManager::AddTempCurrency(coins * (factor - 1), 0, true);
    }
    const bool backpack = UIManager::isOpenBackPack;
    doubleTips->SetSprite(factor == 2 ? (backpack ? buff_1_new : buff_1) : (backpack ? buff_2_new : buff_2));
    doubleTips->SetNativeSize();
    const auto badge = doubleTips->GetComponent<engine::ClipPlayer>();
    const float length = badge ? badge->Length("DoubleTips") : 0;
    doubleTips->GetObject()->SetActive(true);
    if (badge && badge->Play("DoubleTips")) badge->State("DoubleTips")->speed = 0.8f;
    // The figure starts to climb a third of the clip's length after the badge appears.
    Tween::Delay(this, length / 3, [this, coins, factor] {
        SettleCountUp(acquireDollars, static_cast<float>(coins), static_cast<float>(coins * factor), 0.5f);
    });
    return length;
}

// Without an advert ready the callback runs at once, inside this call. The manager is asked for
// only after IsInitialized confirms it.
void GameWinSettle::OnSettle(std::function<void()> callback) {
    kestrix::AdManager* ads = kestrix::AdManager::IsInitialized() ? &kestrix::AdManager::Instance() : nullptr;
    if (!ads || ads->interstitialAdState() != kestrix::AdState::Loaded) {
        if (callback) callback();
        return;
    }
    // Captures the button and the callback but not the panel, so the advert can report back
    // without touching `this`.
    ads->ShowInterstitialAd([button = mButton, callback] {
        if (button) button->GetObject()->SetActive(false);
        if (callback) callback();
    });
    mButton->GetObject()->SetActive(false);
    // The button returns after 2 seconds whether or not the advert has reported back, so the
    // player can still go on. If both happen, OnlyOnce drops the second.
    kestrix::Game::DelayedCall(
        this, [this] { mButton->GetObject()->SetActive(true); }, 2);
}

void GameWinSettle::Change(int value, std::function<void()> callback) {
    for (int step = 1; step <= 5; ++step) {
        Tween::Delay(this, 0.1f * static_cast<float>(step),
                     [this, value, step] { acquireDollars->SetText(std::to_string(value / 10 * step)); });
    }
    Tween::Delay(this, 0.6f, [this, value, callback] {
        acquireDollars->SetText(std::to_string(value));
        Tween::Delay(this, 0.5f, [callback] {
            if (callback) callback();
        });
    });
}

void GameWinSettle::OnSettleStart() {
    Sound(SoundEnum::SE_SETTLE_START);
}

void GameWinSettle::OnScoreShow() {
    Sound(SoundEnum::SE_SCORE_SHOW);
}

void GameWinSettle::PlaySound(int sound) {
    Sound(static_cast<SoundEnum>(sound));
}
