#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "target_practice/battle/reward_random_info.h"
#include "ui/widgets/rewarded_ad_request.h"

class SlotMachineItem;

namespace engine {
class Button;
class ClipPlayer;
class Text;
}  // namespace engine

enum class LotteryStatus { None, Accelerate, UniformSpeed, SlowDown, FindTarget };
enum class LotteryType { None, Key, Ad, Over };

/// The slot machine after a target-practice level. A round of three spins costs 3 keys; then one rewarded
/// advertisement buys 3 keys more, spent at once on a second round. A highlight runs round the ring, speeds up,
/// slows down and stops on a slot; all six results are fixed when the machine opens, so no slot is won twice.
///
/// A round's prizes are the player's in the step that its keys are spent, and the prize panel only shows them: a
/// round that is left half-way has been paid.
class SlotMachineView : public engine::Component {
public:
    static void Describe(engine::Schema<SlotMachineView>& schema);

    static constexpr int MaxPlayCount = 3;
    static constexpr int KeysPerRound = 3;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void BtnEnabled(bool able) { DrawBtnEnabled = able; }

    const std::vector<int>& Results() const { return ResList; }
    const std::vector<RewardItemData>& Prizes() const { return ItemList; }
    int Highlighted() const { return CurrId; }

private:
    void InitStatus();
    void OnDrawClick();
    void UpdateBtnStatus(LotteryType status);
    void PlayKeysAnim();
    void PayRound();
    void PlayMachine();
    void UpdateLtyStatus(LotteryStatus status);
    void SelectNext();
    void SelectOver();
    void SelectComplete();
    void TipOfReward(LotteryType round);
    std::vector<RewardItemData> RoundPrizes(LotteryType round) const;
    void PlayRewardAd();
    void OnAdAnswer(bool success);
    void PlayAddKeysAnim();
    void ShowKeys(int keys);
    /// The notice that no video is to be had, or that a draw is not to be had now.
    void TipMessage(bool ad);
    void StopKeysAnim();
    void ClearState();
    void OnClose();

    engine::Ref<engine::Button> BtnDraw, BtnRocker, BtnClose;
    engine::Ref<engine::Object> BtnLoading;
    std::vector<engine::Ref<SlotMachineItem>> Items;
    engine::Ref<engine::Object> KeyImg, KeyAnimEndPos;
    engine::Ref<engine::Text> KeyCountTxt;
    engine::Ref<engine::Object> BtnStateDraw, BtnStateDrawAgain, BtnStateClose, NoEnoughCoin;
    engine::Ref<engine::ClipPlayer> Anims;

    std::vector<RewardItemData> ItemList;
    int MaxCount = 0;
    std::vector<int> ResList;
    int CurrId = 0, PrevId = 0, TargId = 0, PlayCount = 0;
    float SpeedNum = 30;
    int SumFrame = 0;
    float DisFrame = 0;
    LotteryStatus LtyStatus = LotteryStatus::None;
    LotteryType BtnStatus = LotteryType::None;
    bool DrawBtnEnabled = true;
    /// The round whose keys are spent; its prizes are paid with them.
    LotteryType roundPaid = LotteryType::None;
    std::vector<int> completedWeapons;

    engine::Tween MachineTween, spinner;
    std::vector<engine::Ref<engine::Object>> KeysAnimList;
    RewardedAdRequest adRequest;
};

/// The three prizes of a round of the slot machine, shown as reward boxes. Weapons that they complete are offered
/// in turn.
class SlotMachineReward : public engine::Component {
public:
    static void Describe(engine::Schema<SlotMachineReward>& schema);

    void OnCreate() override;
    /// The prizes have been paid already; `completed` lists the weapons whose fragments they made whole.
    void OnShow(const std::vector<RewardItemData>& datas, std::vector<int> completed);

private:
    void OnPurchaseClose();
    void OnGetClick();
    void DestroyFx();

    engine::Ref<engine::Object> Container;
    engine::Ref<engine::Button> BtnGet;
    engine::Ref<engine::Object> goFx;

    std::vector<RewardItemData> Datas;
    std::vector<engine::Ref<engine::Object>> ItemList;
    std::vector<int> MaxRewardWeapon;
    engine::Ref<engine::Object> go_fx_left, go_fx_right;
};
