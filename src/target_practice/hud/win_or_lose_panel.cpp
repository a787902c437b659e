/*
 * Shows the result of a practice level, pays out its reward and leads on to the next screen.
 * OnCreate reads the level and finds the optional parts, Start connects the buttons, and
 * ShowResult plays either the short losing scene or the winning one. A win is a timed sequence:
 * SetWeaponUnLock first collects the level's rewards and hides buttons, then the progress strip
 * moves, and ShowUnlockPanel hands the rewards out and brings the buttons back. The later steps
 * read the flags and sums that SetWeaponUnLock leaves, so it has to run before them. The ways out
 * first show the content behind the panel again, and OnDestroy plays that content's entry clip.
 */
#include "target_practice/hud/win_or_lose_panel.h"

#include "data/data_service.h"
#include "data/profile/physical_contrl.h"
#include "data/profile/player.h"
#include "data/records/Levels.pb.h"
#include "data/records/table_rows.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/facade/app_facade.h"
#include "framework/global.h"
#include "framework/sound/sound_manager.h"
#include "services/ad_manager.h"
#include "target_practice/hud/medal_display.h"
#include "target_practice/hud/practice_result_rules.h"
#include "target_practice/hud/unlock_display.h"
#include "target_practice/menus/game_bg_view.h"
#include "target_practice/menus/game_view.h"
#include "target_practice/menus/level_entry.h"
#include "ui/menus/challenge_manager.h"

namespace data = kestrix::data;
using engine::Tween;
using QV::Sound::SoundEnum;
using QV::Sound::SoundManager;

namespace {

constexpr int kFramesPerLevel = 7;

}  // namespace

void WinOrLosePanel::Describe(engine::Schema<WinOrLosePanel>& schema) {
    schema.Field("txtScoreFail", &WinOrLosePanel::txtScoreFail)
        .Field("replay_Win", &WinOrLosePanel::replay_Win)
        .Field("CurrentLevelBtn", &WinOrLosePanel::CurrentLevelBtn)
        .Field("NextLevelBtn", &WinOrLosePanel::NextLevelBtn)
        .Field("nextLevelBtnCountDown", &WinOrLosePanel::nextLevelBtnCountDown)
        .Field("winAni", &WinOrLosePanel::winAni)
        .Field("fail_Home", &WinOrLosePanel::fail_Home)
        .Field("btnBack", &WinOrLosePanel::btnBack)
        .Field("go_curr_EN", &WinOrLosePanel::go_curr_EN)
        .Field("go_next_EN", &WinOrLosePanel::go_next_EN)
        .Field("go_countdown_EN", &WinOrLosePanel::go_countdown_EN)
        .Field("btnReward", &WinOrLosePanel::btnReward)
        .Field("settle", &WinOrLosePanel::settle)
        .Field("diamondTxt", &WinOrLosePanel::diamondTxt)
        .Field("CoinTxt", &WinOrLosePanel::CoinTxt)
        .Field("levelTxt", &WinOrLosePanel::levelTxt)
        .Field("stars", &WinOrLosePanel::stars);
}

void WinOrLosePanel::OnCreate() {
    animation = GetComponent<engine::ClipPlayer>();
    if (const auto canvas = GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::Main());
    currLevel = PlayerProxy::Instance().param().choosenFieldID;
    // Taken once when the panel is created; the strip's steps compare the won level with this
    // value, even if the player's record rises while the panel is open.
    MaxLevel = PlayerProxy::Instance().maxlevel();
    for (const auto& caption : {go_curr_EN, go_next_EN, go_countdown_EN}) {
        if (caption) caption->SetActive(true);
    }
    unlockPanel3D = GetComponentInChildren<UnlockDisplay>(true);
    suggestToBuy = GetComponentInChildren<PurchaseSuggestion>(true);
    const auto strips = GetObject()->GetComponentsInChildren<UnlockProgress>(true);
    // The order of the strips among the children matters: the first serves places up to 20, the
    // second those above. With fewer strips the pointers stay null, and the methods that use them
    // check for that.
    if (!strips.empty()) sliderOne = strips.front();
    if (strips.size() > 1) sliderSecond = strips[1];
}

void WinOrLosePanel::Start() {
    btnBack->onClick.Add(this, &WinOrLosePanel::BackBtnOnClick);
    fail_Home->onClick.Add(this, &WinOrLosePanel::BackBtnOnClick);
    CurrentLevelBtn->onClick.Add(this, &WinOrLosePanel::enterLevelOnClick);
    NextLevelBtn->onClick.Add(this, &WinOrLosePanel::enterLevelOnClick);
    nextLevelBtnCountDown->onClick.Add(this, &WinOrLosePanel::enterLevelOnClick);
    replay_Win->onClick.Add(this, &WinOrLosePanel::Replay);
    btnReward->onClick.Add(this, &WinOrLosePanel::OnClickReward);
    const ProChallengeData* row = kestrix::DataService::Instance().challengeDataCfgs().Find(currLevel);
    // A level against the clock swaps the next and replay buttons for the countdown one, which
    // leads to the same handler as the next button. A level without a challenge row keeps the
    // normal buttons.
    if (row && row->ConstraintType == Enum_ConstraintType::Time) {
        NextLevelBtn->GetObject()->SetActive(false);
        replay_Win->GetObject()->SetActive(false);
        nextLevelBtnCountDown->GetObject()->SetActive(true);
    }
    SetCurrency();
}

void WinOrLosePanel::ShowResult(engine::Ref<GameView> opener, const PlayerShootParam& result,
                                std::function<void()> tryMore) {
    // Must be set before showWinOrLose, because a win with weapons switches on the opener's unlock
    // reminder.
    view = opener;
    showWinOrLose(result, std::move(tryMore));
}

void WinOrLosePanel::showWinOrLose(const PlayerShootParam& param, std::function<void()> tryMore) {
    param_ = param;
    if (param.winLose != WinOrLose::Win) {
        txtScoreFail->SetText(std::to_string(param.score));
        winOrLoeseMuisic(SoundEnum::SE_RESULT_LOSE, 1.5f);
        animation->Play("FailAnimationNew");
    } else {
        winOrLoeseMuisic(SoundEnum::SE_CLASSIC_RESULT_WIN, 1);
        ShowMedal(levelTxt, stars, ChallengeManager::instance().GetRealID(currLevel), param.phase);
        PlayParachuteAni(ChallengeManager::instance().GetRealID(currLevel));
        // Runs before the delays below are due, since they depend on isUnlock and on the collected
        // sums.
        SetWeaponUnLock();
        const int place = ChallengeManager::instance().GetRealID(currLevel);
        // The strip first jumps to where it stood. With MaxLevel 12, winning place 12 sets it up
        // for 12, and the step at 1 s then animates that place; winning place 5 again sets it up
        // for 13 and nothing moves.
        InitSliderVaule(place == MaxLevel ? place : MaxLevel + 1);
        winAni->Play("WinRewardAni");
        Tween::Delay(this, 1, [this, place] {
            if (place == MaxLevel) CurrCuttingAniPlay(place);
            // Falls due at 1 + 0.3 = 1.3 s, the same moment as ShowUnlockPanel. Both rest on the
            // same reward conditions, so either the buy suggestion or the reward comes up, not
            // both.
            if (!isUnlock) Tween::Delay(this, 0.3f, [this] { ShowPurchaseTips(); });
        });
        Tween::Delay(this, 1.3f, [this] { ShowUnlockPanel(currLevel); });
    }
    doJob = std::move(tryMore);
}

// Plays the result's sound now and goes back to the looping lobby music after the delay, which
// gives the sound time to be heard: 1.5 s after a loss, 1 s after a win.
void WinOrLosePanel::winOrLoeseMuisic(SoundEnum sound, float delay) {
    SoundManager::Instance().Play(sound);
    Tween::Delay(this, delay, [] { SoundManager::Instance().PlayBGM(static_cast<int>(SoundEnum::BGM_LOBBY), true); });
}

void WinOrLosePanel::PlayParachuteAni(int level) {
    // Hidden first, so that the early return below leaves no offer on the screen.
    btnReward->GetObject()->SetActive(false);
    // The offer's conditions are gathered here and judged by OffersParachute. The ad manager's
    // instance is asked for a loaded ad just when the manager is initialized.
    const ParachuteOffer offer{
        .level = level,
        .rewardPosition = false,
        .rewardedAdReady = kestrix::AdManager::IsInitialized() && kestrix::AdManager::Instance().HasLoadedRewardedAd(),
        .maxLevel = PlayerProxy::Instance().maxlevel(),
        .shownToday = UIManager::RewardExhibitionCount(),
        .draw = engine::Random::Range(1.0f, 10.01f)};
    if (!OffersParachute(offer)) return;
    // Counted when the offer is shown, not when it is taken; at the largest value the count stays
    // there instead of overflowing.
    UIManager::SetRewardExhibitionCount(engine::SaturatingAdd(UIManager::RewardExhibitionCount(), 1));
    btnReward->GetObject()->SetActive(true);
    // At a speed of 0.2 the clip takes five times its length. The state is touched only if the
    // clip could be played.
    if (animation->Play("WinRewardParachute")) animation->State("WinRewardParachute")->speed = 0.2f;
}

void WinOrLosePanel::OnClickReward() {
    settle->GetObject()->SetActive(true);
    settle->isWinPanel = true;
    // With the button gone, the same offer can't be opened a second time.
    btnReward->GetObject()->SetActive(false);
    settle->ThreeStarCurrency(currLevel);
    settle->PalyEnterAni();
}

void WinOrLosePanel::ShowButtons(bool shown) {
    for (const auto& button : {replay_Win, NextLevelBtn, btnBack}) button->GetObject()->SetActive(shown);
}

// Collects what the first win of the level gives and sets isUnlock. It does nothing if the level
// has no row, its reward was already taken or its list is empty; the buttons then stay visible.
void WinOrLosePanel::SetWeaponUnLock() {
    const data::Level* row = kestrix::DataService::Instance().levels().Find(currLevel);
    if (!row || Player::instance().GetLevelRewardGainCount(currLevel) != 0 || row->rewardeditems().empty()) return;
    // The first item decides for the whole list: either all items are read as currency or all as
    // weapons.
    rewardIsCurrency = row->rewardeditems(0).type() == data::CurrencyItem;
    std::vector<int> weapons;
    for (const auto& item : row->rewardeditems()) {
        if (rewardIsCurrency) {
            // Subtype 1 adds to the dollars and 2 to the diamonds, so items of 300 and 200 dollars
            // and 5 diamonds give sums of 500 and 5. Another subtype is logged and skipped.
            if (item.subtype() == 1) {
                dollarsReward += item.num();
            } else if (item.subtype() == 2) {
                diamondReward += item.num();
            } else {
                engine::Log::Error("can not found this type of reward");
            }
        } else if (!UIManager::IsAdRewardWeapon(item.subtype())) {
            // Weapons for which IsAdRewardWeapon holds are left out, so the list can end up empty.
            weapons.push_back(item.subtype());
        }
    }
    if (!rewardIsCurrency) {
        if (unlockPanel3D) unlockPanel3D->BatchActive(weapons);
        if (view && view->unlockReminder) view->unlockReminder->SetActive(true);
    }
    isUnlock = true;
    // Keeps the player from leaving by these buttons until ShowUnlockPanel has handed out the
    // reward.
    ShowButtons(false);
}

void WinOrLosePanel::InitSliderVaule(int level) {
    const auto slider = level > 20 ? sliderSecond : sliderOne;
    if (!slider) return;
    // The very high speed makes the strip reach its place practically at once, so what the player
    // sees move is the later step.
    slider->PlayFrames(0, slider->SetButtonInfo(level), 10000);
}

// Plays the seven frames of one place on the strip. The first strip counts in rounds of 10 and the
// second in rounds of 20: level 27 is place 7 and plays frames 42 to 49.
void WinOrLosePanel::CurrCuttingAniPlay(int level) {
    const auto slider = level > 20 ? sliderSecond : sliderOne;
    if (!slider) return;
    const int step = level <= 20 ? 10 : 20;
    // A level that ends a round has remainder 0 and must count as the last place: level 40 is
    // place 20, frames 133 to 140. Without this it would ask for frames -7 to 0.
    const int place = level % step == 0 ? step : level % step;
    slider->PlayFrames(kFramesPerLevel * place - kFramesPerLevel, kFramesPerLevel * place, 0.2f);
}

// Opens the box on the strip, then gives out the reward when the clip is over. It repeats the
// checks of SetWeaponUnLock, so a win without a reward passes through with no effect.
void WinOrLosePanel::ShowUnlockPanel(int level) {
    const data::Level* row = kestrix::DataService::Instance().levels().Find(level);
    if (!row || Player::instance().GetLevelRewardGainCount(level) != 0 || row->rewardeditems().empty()) return;
    float length = 0;
    const int place = ChallengeManager::instance().GetRealID(level);
    if (place <= 20 && sliderOne) {
        length = sliderOne->PlayAni(TreasureBoxAni::CoverOpen);
    } else if (sliderSecond) {
        // On the second strip, places up to 80 open the cover and later ones the box. A place up
        // to 20 also comes here if there is no first strip.
        length = sliderSecond->PlayAni(place <= 80 ? TreasureBoxAni::CoverOpen : TreasureBoxAni::BoxOpen);
    }
    // Times follow the clip: for one of 3 s the sounds come at 1 s and 1.5 s and the reward at 3.1
    // s. Without a strip the length is 0, so the sounds play at once and the reward still comes,
    // after 0.1 s.
    Tween::Delay(this, length / 3, [] { SoundManager::Instance().Play(SoundEnum::SE_OPEN_BOX); });
    Tween::Delay(this, length / 2, [] { SoundManager::Instance().Play(SoundEnum::SE_MISSION_BRONZE); });
    Tween::Delay(this, length + 0.1f, [this] {
        // A currency reward counts as taken when it is paid, in the same save, so that leaving or a kill before the
        // player collects it loses nothing.
        const auto taken = [level = currLevel] { Player::instance().SetLevelRewardGainCount(level, 1); };
        if (unlockPanel3D) {
            SetScrollViewActive(true);
            if (rewardIsCurrency) {
                unlockPanel3D->RewardCurrency(dollarsReward, diamondReward, taken);
            } else {
                unlockPanel3D->PopupAni();
                // Weapons count as taken as soon as the display pops up, while for currency the
                // mark goes along with the payment.
                taken();
            }
        } else if (rewardIsCurrency) {
            // Without the display the reward is paid here, so that it is not lost.
            Player& player = Player::instance();
            // Stays in scope until the end of this branch, so that both sums and the taken mark go
            // into one save.
            const Player::SaveTogether together(player);
            player.SetDollars(engine::SaturatingAdd(player.dollars(), dollarsReward));
            player.SetDiamonds(engine::SaturatingAdd(player.diamonds(), diamondReward));
            taken();
            // The amounts on the panel were written in Start, so they need to be refreshed after a
            // payment made here.
            SetCurrency();
        }
        // Weapons that nothing could hand out wait for the next win.
        ShowButtons(true);
    });
}

void WinOrLosePanel::SetCurrency() {
    CoinTxt->SetText(Global::CurrencyScaleConversion(Player::instance().dollars()));
    diamondTxt->SetText(Global::CurrencyScaleConversion(Player::instance().diamonds()));
}

void WinOrLosePanel::SetScrollViewActive(bool active) {
    if (unlockPanel3D) unlockPanel3D->SetscrollView3DActive(active);
}

void WinOrLosePanel::ShowPurchaseTips() {
    if (suggestToBuy) suggestToBuy->ExhibitionPurchasable();
}

void WinOrLosePanel::ShowParentContent() {
    const auto parent = GetTransform()->Parent();
    // The content is the first child of the panel's parent, so the order of the children there
    // matters. A panel without a parent, or a parent without children, simply has nothing to show.
    if (const auto content = parent ? parent->Child(0) : nullptr) content->GetObject()->SetActive(true);
    // The header comes back with the menus, showing what this result paid.
    if (const auto header = engine::FindComponent<GameBGView>()) header->Refresh();
}

void WinOrLosePanel::BackBtnOnClick() {
    if (isUnlockWeapon) {
        // UnlockDisplay is a plain interface, so the component behind it has to be found before
        // its object can be destroyed. A null display gives a null component, and then nothing
        // happens.
        if (const auto display = dynamic_cast<engine::Component*>(unlockPanel3D.Get())) {
            engine::Destroy(display->GetObject());
        }
        return;
    }
    // Comes before the destruction, because the content is reached through the panel's own
    // transform.
    ShowParentContent();
    engine::Destroy(GetObject());
    AppFacade::Instance().SendNotification(EventsEnum::kReady);
}

void WinOrLosePanel::Replay() {
    ShowParentContent();
    // An empty std::function would throw when called, so a caller that passes no job gets just the
    // content back.
    if (doJob) doJob();
}

// After a win this goes on to the next level, from 7 to 8 for example. After a loss it stays on
// the same level: with physicalVaule used up it goes through LevelSwitch, otherwise it runs the
// job that the opener passed in.
void WinOrLosePanel::enterLevelOnClick() {
    ShowParentContent();
    if (param_.winLose == WinOrLose::Win) return LevelSwitch(currLevel + 1);
    if (PhysicalContrl::physicalVaule <= 0) return LevelSwitch(currLevel);
    if (doJob) doJob();
}

void WinOrLosePanel::LevelSwitch(int level) {
    Global::currLevel = level;
    // The root is taken from the panel's transform, so this has to come before the panel is
    // destroyed.
    LevelEntry::OnPhysicalVauleNone(level, *GetTransform()->Root());
    engine::Destroy(GetObject());
    AppFacade::Instance().SendNotification(EventsEnum::kReady);
}

// Whichever way the panel goes, the content behind it plays its entry clip at 0.7 of the normal
// speed, so 0.7 s of clip take 1 s. Content without a player or without that clip is left alone.
void WinOrLosePanel::OnDestroy() {
    const auto parent = GetTransform()->Parent();
    if (const auto content = parent ? parent->Child(0) : nullptr) {
        if (const auto clips = content->GetComponent<engine::ClipPlayer>(); clips && clips->Play("EnterMapViewAni")) {
            clips->State("EnterMapViewAni")->speed = 0.7f;
        }
    }
}
