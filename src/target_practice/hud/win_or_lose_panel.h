#pragma once

#include <functional>
#include <vector>

#include "data/profile/player_proxy.h"
#include "engine/scene/component.h"
#include "framework/sound/sound_enum.h"
#include "target_practice/hud/countdown_settlement.h"
#include "ui/menus/practice_result_screen.h"

class UnlockDisplay;
class UnlockProgress;
class PurchaseSuggestion;

namespace engine {
class Button;
class ClipPlayer;
class Text;
}  // namespace engine

/// The result of a target-practice level in the older generation of screens: won or lost, the weapon-unlock
/// progress, the level's one-time reward, the parachute bonus and a weapon worth buying. Its unlock display, progress
/// strips and suggestion are found in the template when it has them.
class WinOrLosePanel : public engine::Component, public PracticeResultScreen, public CurrencyDisplay {
public:
    static void Describe(engine::Schema<WinOrLosePanel>& schema);

    void ShowResult(engine::Ref<GameView> opener, const PlayerShootParam& result,
                    std::function<void()> tryMore) override;
    void showWinOrLose(const PlayerShootParam& param, std::function<void()> tryMore);
    void SetCurrency() override;
    void SetScrollViewActive(bool active);
    void ShowPurchaseTips();

    void BackBtnOnClick();
    void Replay();
    void enterLevelOnClick();
    void OnClickReward();

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    engine::Ref<GameView> view;
    /// Set and cleared by the unlock display.
    bool isUnlockWeapon = false;

private:
    void winOrLoeseMuisic(QV::Sound::SoundEnum sound, float delay);
    void PlayParachuteAni(int level);
    void SetWeaponUnLock();
    void InitSliderVaule(int level);
    void CurrCuttingAniPlay(int level);
    void ShowUnlockPanel(int level);
    void ShowButtons(bool shown);
    void ShowParentContent();
    void LevelSwitch(int level);

    engine::Ref<engine::ClipPlayer> animation, winAni;
    engine::Ref<engine::Text> txtScoreFail, diamondTxt, CoinTxt;
    /// A won level's number and the stars of its medal, which carry its settlement on into this screen.
    engine::Ref<engine::Text> levelTxt;
    std::vector<engine::Ref<engine::Object>> stars;
    engine::Ref<engine::Button> replay_Win, CurrentLevelBtn, NextLevelBtn, nextLevelBtnCountDown, fail_Home, btnBack,
        btnReward;
    std::function<void()> doJob;
    PlayerShootParam param_;
    engine::Ref<UnlockDisplay> unlockPanel3D;
    engine::Ref<UnlockProgress> sliderOne, sliderSecond;
    int MaxLevel = 0, currLevel = 0;
    bool rewardIsCurrency = false;
    int dollarsReward = 0, diamondReward = 0;
    engine::Ref<engine::Object> go_curr_EN, go_next_EN, go_countdown_EN;
    engine::Ref<CountdownSettlement> settle;
    engine::Ref<PurchaseSuggestion> suggestToBuy;
    bool isUnlock = false;
};
