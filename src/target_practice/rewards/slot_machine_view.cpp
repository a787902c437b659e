/*
 * Runs the slot machine screen: a round of spins for keys, then a second one for an advertisement
 * that grants the keys. InitStatus fixes every outcome in advance, ResList holding the winning
 * slots and ItemList the prize of each slot, so the running light only travels to a known target.
 * A press goes through OnDrawClick to PlayKeysAnim, which takes the keys and pays the whole round,
 * then to PlayMachine; Update moves the light until SelectOver, and SelectComplete ends the round.
 * SlotMachineReward then shows prizes that are already paid and offers the weapons they completed.
 */
#include "target_practice/rewards/slot_machine_view.h"

#include <algorithm>

#include "data/data_service.h"
#include "data/loading/res_loader_mgr.h"
#include "data/profile/player.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/sound/sound_manager.h"
#include "framework/util/utils.h"
#include "services/gms_ext.h"
#include "target_practice/rewards/reward_box_item.h"
#include "target_practice/rewards/reward_rules.h"
#include "target_practice/rewards/reward_tips.h"
#include "target_practice/rewards/slot_machine_item.h"
#include "ui/menus/menu_spawn.h"
#include "ui/widgets/purchase_tip.h"

using engine::Tween;
using QV::Sound::SoundEnum;

namespace {

constexpr std::string_view kStandby = "SlotMachineStandby", kCycle = "SlotMachineCycle", kLever = "SlotMachineRoker";

void Sound(SoundEnum sound) {
    QV::Sound::SoundManager::Instance().Play(sound);
}

}  // namespace

void SlotMachineView::Describe(engine::Schema<SlotMachineView>& schema) {
    schema.Field("BtnDraw", &SlotMachineView::BtnDraw)
        .Field("BtnRocker", &SlotMachineView::BtnRocker)
        .Field("BtnClose", &SlotMachineView::BtnClose)
        .Field("BtnLoading", &SlotMachineView::BtnLoading)
        .Field("Items", &SlotMachineView::Items)
        .Field("KeyImg", &SlotMachineView::KeyImg)
        .Field("KeyCountTxt", &SlotMachineView::KeyCountTxt)
        .Field("KeyAnimEndPos", &SlotMachineView::KeyAnimEndPos)
        .Field("BtnStateDraw", &SlotMachineView::BtnStateDraw)
        .Field("BtnStateDrawAgain", &SlotMachineView::BtnStateDrawAgain)
        .Field("BtnStateClose", &SlotMachineView::BtnStateClose)
        .Field("Anims", &SlotMachineView::Anims);
}

void SlotMachineView::OnCreate() {
    kestrix::GMSExt::LogSlotMachineOpen();
    if (const auto canvas = GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::Main());
    InitStatus();
}

void SlotMachineView::Start() {
    BtnClose->GetObject()->SetActive(false);
    BtnDraw->onClick.Add(this, &SlotMachineView::OnDrawClick);
    BtnRocker->onClick.Add(this, &SlotMachineView::OnDrawClick);
    BtnClose->onClick.Add(this, &SlotMachineView::OnClose);
    // With too few keys a press only brings up the tip, so the close button is shown at once as
    // the way out.
    if (Player::instance().Keys() < KeysPerRound) {
        DrawBtnEnabled = false;
        BtnClose->GetObject()->SetActive(true);
    }
    Sound(SoundEnum::SE_RESULT_TROPHY);
    // The cycle clip waits for the standby clip to run its full length.
    Tween::Delay(this, Anims->Length(kStandby), [this] { Anims->Play(kCycle); });
}

void SlotMachineView::InitStatus() {
    CurrId = 0;
    PlayCount = 0;
    MaxCount = static_cast<int>(Items.size());
    for (const auto& item : Items) item->UpdateSelect(false);
    if (!Items.empty()) Items.front()->UpdateSelect(true);
    ShowKeys(Player::instance().Keys());
    UpdateBtnStatus(LotteryType::Key);
    LtyStatus = LotteryStatus::None;

    // Both rounds are drawn together, the first half for keys and the second for the
    // advertisement, so no slot wins twice. PlayMachine indexes this list directly, which needs a
    // ring of at least 2 * MaxPlayCount slots.
    ResList = DrawSlotResults(MaxCount, 2 * MaxPlayCount);
    ItemList = FillSlotPrizes(LuckyWeapons(), UIManager::GetLuckyDrawDollars(), MaxCount);
    // FillSlotPrizes puts the fragments first, so the shuffle spreads them round the ring. It has
    // to come before InitState, since from then on an index means the same slot in Items and
    // ItemList.
    kestrix::Utils::RandomSortList(ItemList);
    for (int slot = 0; slot < MaxCount; ++slot) Items[slot]->InitState(ItemList[slot], slot);
}

void SlotMachineView::ShowKeys(int keys) {
    KeyCountTxt->SetText("x " + std::to_string(keys));
}

void SlotMachineView::OnDrawClick() {
    if (!DrawBtnEnabled) return TipMessage(false);
    // Cleared before anything starts, so a second press cannot start or pay another round.
    // SelectComplete sets it again, as do the paths where no advertisement is shown.
    DrawBtnEnabled = false;
    switch (BtnStatus) {
        case LotteryType::Key: return PlayKeysAnim();
        case LotteryType::Ad: return PlayRewardAd();
        case LotteryType::Over: return OnClose();
        case LotteryType::None: return;
    }
}

void SlotMachineView::TipMessage(bool ad) {
    const auto tip = MakePurchaseTip(NoEnoughCoin, GetTransform());
    if (!tip) return;
    ad ? tip->TipsOfNoAd() : tip->TipsOfDrawing();
}

// BtnStatus is more than the look of the button: PayRound and PlayMachine read it to choose the
// half of ResList, so it must not change until the last spin of a round is over.
void SlotMachineView::UpdateBtnStatus(LotteryType status) {
    BtnStatus = status;
    BtnStateDraw->SetActive(status == LotteryType::Key);
    BtnStateDrawAgain->SetActive(status == LotteryType::Ad);
    BtnStateClose->SetActive(status == LotteryType::Over);
}

void SlotMachineView::PlayKeysAnim() {
    Sound(SoundEnum::SE_CHANGEWEAPON);
    Anims->Play(kLever);
    Tween::Delay(this, Anims->Length(kLever), [this] { Anims->Play(kCycle); });
    // The flying copies are made in the first round and reused in the second; StopKeysAnim
    // destroys them.
    if (KeysAnimList.empty()) {
        for (int copy = 0; copy < KeysPerRound; ++copy) {
            const auto key = engine::Instantiate(KeyImg, GetTransform());
            key->SetActive(false);
            key->GetTransform()->SetLocalScale(engine::kOne);
            KeysAnimList.push_back(key);
        }
    }
    for (int copy = 0; copy < KeysPerRound; ++copy) {
        const auto key = KeysAnimList[copy];
        // Copies leave at 0.2, 0.4 and 0.6 seconds and so on, each flying for 0.5. A third one
        // lands at 1.1 seconds, when the payment below runs.
        Tween::Delay(this, static_cast<float>(copy + 1) * 0.2f, [this, key] {
            key->GetTransform()->SetPosition(KeyImg->GetTransform()->Position());
            key->SetActive(true);
            Sound(SoundEnum::UI_STAGE_INFO);
            Tween::Move(key, KeyAnimEndPos->GetTransform()->Position(), 0.5f)
                .Ease(engine::Ease::BackIn)
                .OnComplete([key] {
                    Sound(SoundEnum::SE_GETCURRENCY);
                    key->SetActive(false);
                });
        });
    }
    Tween::Delay(this, 1.1f, [this] {
        Player& player = Player::instance();
        {
            // Taking the keys and paying the prizes share one save, so the profile never holds one
            // without the other. The payment comes before the first spin, and closing the screen
            // during the spins loses no prize.
            const Player::SaveTogether together(player);
            const int keys = player.Keys();
            // With 2 keys or fewer the count goes to 0 instead of below it.
            player.SetKeys(keys > 2 ? keys - KeysPerRound : 0);
            PayRound();
        }
        ShowKeys(player.Keys());
        PlayMachine();
    });
}

// Serves both the payment and the reward panel, so the two cannot differ. With a MaxPlayCount of 3
// the key round reads places 0 to 2 of ResList and the advertisement round 3 to 5; the size check
// covers a list that came back shorter.
std::vector<RewardItemData> SlotMachineView::RoundPrizes(LotteryType round) const {
    std::vector<RewardItemData> prizes;
    const int first = round == LotteryType::Key ? 0 : MaxPlayCount;
    for (int spin = first; spin < first + MaxPlayCount && spin < static_cast<int>(ResList.size()); ++spin) {
        prizes.push_back(ItemList[ResList[spin]]);
    }
    return prizes;
}

void SlotMachineView::PayRound() {
    roundPaid = BtnStatus;
    // Completed weapons gather here until TipOfReward hands them to the panel.
    for (const auto& prize : RoundPrizes(BtnStatus)) GrantReward(prize, completedWeapons);
}

void SlotMachineView::PlayMachine() {
    const int spin = BtnStatus == LotteryType::Key ? PlayCount : MaxPlayCount + PlayCount;
    TargId = ResList[spin];
    // With both counters at 0 the next Update moves the light at once. CurrId is kept, so a spin
    // starts where the last one stopped.
    SumFrame = 0;
    DisFrame = 0;
    PrevId = CurrId;
    UpdateLtyStatus(LotteryStatus::Accelerate);
}

// Chains the phases of a spin, each starting the next when its tween ends. SpeedNum is a wait in
// frames, so falling from 30 to 2 speeds the light up and rising again slows it down. The first
// three phases take 1.5, 0.5 and 0.5 seconds.
void SlotMachineView::UpdateLtyStatus(LotteryStatus status) {
    LtyStatus = status;
    const auto speed = [this](float value) { SpeedNum = value; };
    switch (status) {
        case LotteryStatus::Accelerate:
            SpeedNum = 30;
            MachineTween = Tween::Value(this, 30, 2, 1.5f, speed).Ease(engine::Ease::CubicOut).OnComplete([this] {
                UpdateLtyStatus(LotteryStatus::UniformSpeed);
            });
            break;
        case LotteryStatus::UniformSpeed:
            SpeedNum = 2;
            MachineTween = Tween::Delay(this, 0.5f, [this] { UpdateLtyStatus(LotteryStatus::SlowDown); });
            break;
        case LotteryStatus::SlowDown:
            MachineTween = Tween::Value(this, 2, 30, 0.5f, speed).Ease(engine::Ease::QuintIn).OnComplete([this] {
                UpdateLtyStatus(LotteryStatus::FindTarget);
            });
            break;
        case LotteryStatus::FindTarget:
            // Has no completion: this phase ends when the light reaches TargId, and ClearState
            // then cancels the tween.
            MachineTween = Tween::Value(this, 30, 40, 10, speed).Ease(engine::Ease::CubicIn);
            break;
        case LotteryStatus::None: break;
    }
}

void SlotMachineView::Update() {
    if (LtyStatus == LotteryStatus::None) return;
    SelectNext();
    // Checked on every frame, even one without a step, so a light already on the target when
    // FindTarget begins stops there.
    if (LtyStatus == LotteryStatus::FindTarget && CurrId == TargId) SelectOver();
}

void SlotMachineView::SelectNext() {
    ++SumFrame;
    // A step on frame 10 with a SpeedNum of 2 sets DisFrame to 12: frames 11 and 12 wait, and 13
    // steps. The wait counts frames while the phases count seconds, so the distance covered
    // depends on the frame rate.
    if (DisFrame >= static_cast<float>(SumFrame)) return;
    Sound(SoundEnum::UI_BUTTON);
    DisFrame = static_cast<float>(SumFrame) + SpeedNum;
    CurrId = (CurrId + 1) % MaxCount;
    Items[PrevId]->UpdateSelect(false);
    Items[CurrId]->UpdateSelect(true);
    PrevId = CurrId;
}

// Both parts are needed: the status stops Update, and the cancelled tween can no longer start the
// next phase.
void SlotMachineView::ClearState() {
    LtyStatus = LotteryStatus::None;
    MachineTween.Cancel();
}

void SlotMachineView::SelectOver() {
    // Comes first so that Update stays idle during the pause before the next spin and does not
    // count this stop again.
    ClearState();
    ++PlayCount;
    Items[CurrId]->UpdateComplete(true);
    if (PlayCount >= MaxPlayCount) return SelectComplete();
    Tween::Delay(this, 1.5f, [this] { PlayMachine(); });
}

void SlotMachineView::SelectComplete() {
    // Copied because the button moves on to the next round before the delayed call needs the
    // finished one.
    const LotteryType round = BtnStatus;
    PlayCount = 0;
    UpdateBtnStatus(round == LotteryType::Key ? LotteryType::Ad : LotteryType::Over);
    Tween::Delay(this, 1, [this, round] {
        TipOfReward(round);
        // The way out comes with the prizes, never before them.
        BtnClose->GetObject()->SetActive(true);
        // Until here a press gives only the tip, although the button already shows its next state.
        DrawBtnEnabled = true;
    });
}

// Only displays, as PayRound has paid before the spins; without the panel the player still has the
// prizes.
void SlotMachineView::TipOfReward(LotteryType round) {
    if (round != LotteryType::Key && round != LotteryType::Ad) return;
    Sound(SoundEnum::SE_MISSION_BRONZE);
    UIManager::CancelCurrCoroutine();
    const auto panel = SpawnScreen("UnPack/SlotMachineReward");
    if (!panel) return;
    // The exchange empties the list, so the next panel offers only weapons that its own round
    // completed.
    panel->GetComponent<SlotMachineReward>()->OnShow(RoundPrizes(round), std::exchange(completedWeapons, {}));
}

void SlotMachineView::PlayRewardAd() {
    // The loading mark doubles as the sign that a request is running.
    if (BtnLoading->ActiveSelf()) return;
    const bool asked = adRequest.Start(this, {.loadingMark = BtnLoading,
                                              .label = "WEAPON",
                                              .timeoutSeconds = 3,
                                              .adWaitSeconds = 3,
                                              .rewarded = [this] { OnAdAnswer(true); },
                                              .noAd = [this] { OnAdAnswer(false); }});
    if (!asked) {
        // Without advertisements the machine stays usable: the next press may try again.
        DrawBtnEnabled = true;
        return;
    }
    kestrix::GMSExt::LogSlotMachineAdRequest();
    BtnDraw->GetObject()->SetActive(false);
    BtnRocker->GetObject()->SetActive(false);
    if (const auto mark = BtnLoading->GetTransform()->Child(0))
        spinner = Tween::RotateZ(mark->GetObject(), -36000, 100);
}

// Both answers first undo what PlayRewardAd hid or started. A failure enables the button for
// another try. A success leaves it disabled and goes straight on to PlayKeysAnim, with BtnStatus
// still at Ad so that the second half of ResList is paid.
void SlotMachineView::OnAdAnswer(bool success) {
    spinner.Cancel();
    BtnLoading->SetActive(false);
    BtnDraw->GetObject()->SetActive(true);
    BtnRocker->GetObject()->SetActive(true);
    if (!success) {
        DrawBtnEnabled = true;
        TipMessage(true);
        return;
    }
    Player& player = Player::instance();
    // The keys are really added to the profile, and PlayKeysAnim takes them out again as in the
    // first round.
    player.SetKeys(engine::SaturatingAdd(player.Keys(), KeysPerRound));
    ShowKeys(player.Keys());
    // Hidden again so that the button cannot close the screen during the round; SelectComplete
    // brings it back.
    BtnClose->GetObject()->SetActive(false);
    PlayAddKeysAnim();
    // A third key in PlayAddKeysAnim starts at 0.6 seconds and is back to its size at 0.8, when
    // the flight begins.
    Tween::Delay(this, 0.8f, [this] { PlayKeysAnim(); });
}

void SlotMachineView::PlayAddKeysAnim() {
    for (int key = 1; key <= KeysPerRound; ++key) {
        Tween::Delay(this, static_cast<float>(key - 1) * 0.3f, [this, key] {
            Tween::Scale(KeyImg, {1.2f, 1.2f, 1}, 0.1f).OnComplete([this, key] {
                Tween::Scale(KeyImg, engine::kOne, 0.1f);
                ShowKeys(key);
                Sound(SoundEnum::SE_GETCURRENCY);
            });
        });
    }
}

void SlotMachineView::StopKeysAnim() {
    for (const auto& key : KeysAnimList) {
        if (!key) continue;
        // The tweens go first, because their callbacks still use the key.
        Tween::Cancel(key);
        engine::Destroy(key);
    }
    KeysAnimList.clear();
}

// Also reached from the draw button once both rounds are over. The request is cancelled first, so
// that no answer arrives for a screen that is going away.
void SlotMachineView::OnClose() {
    adRequest.Cancel();
    spinner.Cancel();
    StopKeysAnim();
    ClearState();
    engine::Destroy(GetObject());
}

void SlotMachineView::OnDestroy() {
    // Covers a destruction that does not pass through OnClose; a second call changes nothing.
    ClearState();
}

void SlotMachineReward::Describe(engine::Schema<SlotMachineReward>& schema) {
    schema.Field("Container", &SlotMachineReward::Container)
        .Field("BtnGet", &SlotMachineReward::BtnGet)
        .Field("goFx", &SlotMachineReward::goFx);
}

void SlotMachineReward::OnCreate() {
    if (const auto canvas = GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::Main());
}

void SlotMachineReward::OnShow(const std::vector<RewardItemData>& datas, std::vector<int> completed) {
    Datas = datas;
    MaxRewardWeapon = std::move(completed);
    const engine::Ref<engine::Object> original = ResLoaderMgr::Instance().Load("UnPack/RewardBoxItem");
    // If the item prefab cannot be loaded no copies are made, but the rest of the panel still
    // works.
    for (int index = 0; index < static_cast<int>(Datas.size()) && original; ++index) {
        const auto copy = engine::Instantiate(original, Container->GetTransform());
        // Three prizes stand at -200, 0 and 200. They start at height 50 and drop to -120.
        copy->GetTransform()->SetLocalPosition({-200.0f + 200.0f * static_cast<float>(index), 50, 0});
        copy->GetTransform()->SetLocalScale({1.2f, 1.2f, 1.2f});
        // A pivot at the bottom edge makes the squash after landing press the item down onto its
        // base instead of shrinking it from both sides.
        if (const auto rect = copy->GetComponent<engine::RectTransform>()) rect->SetPivot({0.5f, 0});
        copy->SetActive(false);
        const auto item = copy->GetComponent<RewardBoxItem>();
        item->InitData(Datas[index]);
        ItemList.push_back(copy);
        // Items appear 0.4 seconds apart and take 0.3 to drop, squash and recover, so a third one
        // is done at 1.1 seconds, before the button works.
        Tween::Delay(this, static_cast<float>(index) * 0.4f, [copy, item] {
            copy->SetActive(true);
            Tween::MoveLocalY(copy, -120, 0.1f).OnComplete([copy, item] {
                Tween::Scale(copy, {1.2f, 1, 1.2f}, 0.1f).OnComplete([copy, item] {
                    Tween::Scale(copy, {1.2f, 1.2f, 1.2f}, 0.1f).OnComplete([item] {
                        item->UpdateWeaponData(item->Data.Count);
                    });
                });
            });
        });
    }
    if (goFx) {
        go_fx_left = engine::Instantiate(goFx, Container->GetTransform());
        go_fx_right = engine::Instantiate(goFx, Container->GetTransform());
        const engine::Vec3 left = go_fx_left->GetTransform()->LocalPosition();
        const engine::Vec3 turn = go_fx_left->GetTransform()->LocalEuler();
        // The right effect mirrors the left: x and the turn about y change sign, the rest is kept.
        go_fx_right->GetTransform()->SetLocalPosition({-left.x, left.y, left.z});
        go_fx_right->GetTransform()->SetLocalEuler({turn.x, -turn.y, turn.z});
        if (const auto particles = go_fx_left->GetComponent<engine::ParticleSystem>()) particles->Play();
        Tween::Delay(this, 1, [this] {
            if (!go_fx_right) return;
            if (const auto particles = go_fx_right->GetComponent<engine::ParticleSystem>()) particles->Play();
        });
    }
    // The button gets its handler only now, so a press during the entrance does nothing. The
    // offers of completed weapons start at the same moment.
    Tween::Delay(this, 1.5f, [this] {
        BtnGet->onClick.Add(this, &SlotMachineReward::OnGetClick);
        OnPurchaseClose();
    });
}

void SlotMachineReward::OnPurchaseClose() {
    if (MaxRewardWeapon.empty()) return;
    const int id = MaxRewardWeapon.front();
    // Removed before the offer opens, because closing the offer calls this method again for the
    // next weapon. With 5 and 9 completed and enough dollars for both, 5 is offered first and 9
    // when that panel goes.
    MaxRewardWeapon.erase(MaxRewardWeapon.begin());
    DestroyFx();
    const auto* weapon = kestrix::DataService::Instance().weapons().Find(id);
    if (!weapon || Player::instance().dollars() < weapon->price()) return;
    OfferCompletedWeapon(*weapon, false, [this] { OnPurchaseClose(); });
}

// May run more than once and also without effects: the check skips empty references, as when goFx
// is not set.
void SlotMachineReward::DestroyFx() {
    for (const auto& fx : {go_fx_left, go_fx_right}) {
        if (fx) engine::Destroy(fx);
    }
}

void SlotMachineReward::OnGetClick() {
    DestroyFx();
    for (const auto& item : ItemList) {
        // The entrance tweens hold the copies in their callbacks, so they are stopped before the
        // panel is destroyed.
        if (item) Tween::Cancel(item);
    }
    ItemList.clear();
    engine::Destroy(GetObject());
}
