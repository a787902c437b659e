#pragma once

#include <functional>
#include <span>
#include <vector>

#include "data/profile/player_proxy.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "ui/menus/practice_result_screen.h"

class CountdownSettlement;

namespace engine {
class Button;
class ClipPlayer;
class Text;
}  // namespace engine

enum class SettleRewardType { Box, Key, Coin };

/// A marker on the result bar: a box, a key or a coin, earned or not.
class BattleResultItem : public engine::Component {
public:
    static void Describe(engine::Schema<BattleResultItem>& schema);

    void Init(int index, SettleRewardType type);
    void State(bool complete);
    /// The earn clip; a box also sounds.
    void Play();

    int Index = 0;
    SettleRewardType ItemType = SettleRewardType::Box;

private:
    engine::Ref<engine::Object> Look() const;

    engine::Ref<engine::Object> Box, Key, Coin;
    engine::Ref<engine::ClipPlayer> Anim;
};

/// The result of a target-practice level in the newer generation of screens: won or lost, the bar over the ten
/// levels of the decade with its keys and boxes, a key granted, the reward box or the slot machine opened at their
/// places, the parachute bonus sometimes, and the ways on: next level, replay or the map.
class BattleResultPanel : public engine::Component, public PracticeResultScreen {
public:
    static void Describe(engine::Schema<BattleResultPanel>& schema);

    void ShowResult(engine::Ref<GameView>, const PlayerShootParam& result, std::function<void()> tryMore) override {
        ShowWinOrLose(result, std::move(tryMore));
    }
    void ShowWinOrLose(const PlayerShootParam& param, std::function<void()> tryMore);
    /// Adds the handlers of the buttons; every path through the result calls it exactly once.
    void BtnEnabled(bool isWin);

    void BackBtnOnClick();
    void Replay();
    void EnterLevelOnClick();
    void OnClickReward();
    /// The box of the bar at that level's place.
    void ShowRewardBox(int boxLevel);
    void ShowSlotMachine();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void PlayMusic(bool win);
    void InitProgress();
    void CreateItem(SettleRewardType type, std::span<const int> positions);
    void PlayParachuteAni(int level);
    void MoveAnim();
    void RewardAnim();
    /// Binds the buttons, and opens what an earlier result still owes.
    void FinishWin();
    void KeysAnim(bool isNewLvel);
    void ArrowAnim();
    void RefreshKeys();
    void LevelSwitch(int level);
    /// The content of the view that opened the panel shows again.
    void ShowParentContent();
    engine::Ref<BattleResultItem> FindRewardItem(int position) const;
    engine::Vec2 DotAt(int index) const;
    static bool IsPosition(std::span<const int> positions, int position);

    engine::Ref<engine::Object> WinState, FailState;
    engine::Ref<engine::Button> BtnBack, BtnReplay, BtnNext;
    engine::Ref<engine::Text> TxtDollar;
    engine::Ref<engine::Object> Keys, Arrows, Slot, KeyImg, KeyContainer, Container, Dots, PosItem;
    engine::Ref<CountdownSettlement> Settle;
    engine::Ref<engine::Button> BtnReward, BtnChallenge;
    engine::Ref<engine::ClipPlayer> Animation, WinAnim;
    engine::Ref<engine::Button> BtnFailHome, BtnFailReplay;
    engine::Ref<engine::Text> TxtFailScore;
    /// A won level's number and the stars of its medal, which carry its settlement on into this screen.
    engine::Ref<engine::Text> levelTxt;
    std::vector<engine::Ref<engine::Object>> stars;

    PlayerShootParam ShootParam;
    std::function<void()> DoJob;
    int CurrLevel = 0, MaxLevel = 0, IndexLevel = 0;
    float ItemOffsetY = 0;
    std::vector<engine::Vec2> DotPos;
    engine::Ref<engine::Object> ItemClone;
    std::vector<engine::Ref<BattleResultItem>> Items;
    engine::Tween TweenHandle;
    bool IsNewRewardLevel = false;
    bool buttonsBound = false;
    std::vector<int> KeyRewardLevels{1, 4, 7};
    std::vector<int> BoxRewardLevels{3, 8, 10};
};
