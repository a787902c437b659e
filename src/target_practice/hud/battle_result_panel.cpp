/*
 * Shows how a level ended and, after a win, plays out what it earned on a row of places for the
 * current ten levels. OnCreate reads the levels, and ShowWinOrLose must follow it. A win then runs
 * as a chain of tweens: the marker moves, a key, box or coin plays, keys fly to their slots, and
 * FinishWin opens a due box or a slot round. BtnEnabled binds the buttons late in that chain, but
 * at once after a loss. TweenHandle holds the waiting step for OnDestroy to cancel.
 */
#include "target_practice/hud/battle_result_panel.h"

#include <algorithm>

#include "data/data_service.h"
#include "data/loading/res_loader_mgr.h"
#include "data/profile/physical_contrl.h"
#include "data/profile/player.h"
#include "data/records/table_rows.h"
#include "data/shared/practice_values.h"
#include "data/shared/result_bar.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/facade/app_facade.h"
#include "framework/global.h"
#include "framework/sound/sound_manager.h"
#include "services/ad_manager.h"
#include "target_practice/hud/countdown_settlement.h"
#include "target_practice/hud/medal_display.h"
#include "target_practice/hud/practice_result_rules.h"
#include "target_practice/menus/game_bg_view.h"
#include "target_practice/menus/level_entry.h"
#include "target_practice/rewards/reward_box_view.h"
#include "ui/menus/challenge_manager.h"
#include "ui/menus/menu_spawn.h"

using engine::Tween;
using QV::Sound::SoundEnum;
using QV::Sound::SoundManager;

namespace {

constexpr int kMenuMusic = static_cast<int>(SoundEnum::BGM_LOBBY);
constexpr float kLift = 30;
constexpr int kFirstDecadeBoxes[] = {5, 10};
constexpr int kCoinPlaces[] = {6};
/// The places at which the marker stands higher, over a key or a box.
constexpr int kLiftedPlaces[] = {1, 4, 7, 3, 8, 10};

void Sound(SoundEnum sound) {
    SoundManager::Instance().Play(sound);
}

}  // namespace

void BattleResultItem::Describe(engine::Schema<BattleResultItem>& schema) {
    schema.Field("Box", &BattleResultItem::Box)
        .Field("Key", &BattleResultItem::Key)
        .Field("Coin", &BattleResultItem::Coin)
        .Field("Anim", &BattleResultItem::Anim);
}

engine::Ref<engine::Object> BattleResultItem::Look() const {
    switch (ItemType) {
        case SettleRewardType::Box: return Box;
        case SettleRewardType::Key: return Key;
        case SettleRewardType::Coin: return Coin;
    }
    return Box;
}

// Has to come before State and Play, which both go by the type set here.
void BattleResultItem::Init(int index, SettleRewardType type) {
    Index = index;
    ItemType = type;
    Box->SetActive(type == SettleRewardType::Box);
    Key->SetActive(type == SettleRewardType::Key);
    Coin->SetActive(type == SettleRewardType::Coin);
}

// Each look keeps its waiting picture as child 0 and its earned one as child 1; one shows while
// the other hides.
void BattleResultItem::State(bool complete) {
    const auto look = Look()->GetTransform();
    if (const auto waiting = look->Child(0)) waiting->GetObject()->SetActive(!complete);
    if (const auto earned = look->Child(1)) earned->GetObject()->SetActive(complete);
}

void BattleResultItem::Play() {
    switch (ItemType) {
        case SettleRewardType::Box:
            Anim->Play("BoxItemAni");
            // The box brings its own sound; for a key or a coin RewardAnim plays it.
            Sound(SoundEnum::SE_OPEN_BOX);
            break;
        case SettleRewardType::Key: Anim->Play("KeyItemAni"); break;
        case SettleRewardType::Coin: Anim->Play("CoinItemAin"); break;
    }
}

void BattleResultPanel::Describe(engine::Schema<BattleResultPanel>& schema) {
    schema.Field("WinState", &BattleResultPanel::WinState)
        .Field("FailState", &BattleResultPanel::FailState)
        .Field("BtnBack", &BattleResultPanel::BtnBack)
        .Field("BtnReplay", &BattleResultPanel::BtnReplay)
        .Field("BtnNext", &BattleResultPanel::BtnNext)
        .Field("TxtDollar", &BattleResultPanel::TxtDollar)
        .Field("Keys", &BattleResultPanel::Keys)
        .Field("Arrows", &BattleResultPanel::Arrows)
        .Field("Slot", &BattleResultPanel::Slot)
        .Field("KeyImg", &BattleResultPanel::KeyImg)
        .Field("KeyContainer", &BattleResultPanel::KeyContainer)
        .Field("Container", &BattleResultPanel::Container)
        .Field("Dots", &BattleResultPanel::Dots)
        .Field("PosItem", &BattleResultPanel::PosItem)
        .Field("Settle", &BattleResultPanel::Settle)
        .Field("BtnReward", &BattleResultPanel::BtnReward)
        .Field("BtnChallenge", &BattleResultPanel::BtnChallenge)
        .Field("Animation", &BattleResultPanel::Animation)
        .Field("WinAnim", &BattleResultPanel::WinAnim)
        .Field("BtnFailHome", &BattleResultPanel::BtnFailHome)
        .Field("BtnFailReplay", &BattleResultPanel::BtnFailReplay)
        .Field("TxtFailScore", &BattleResultPanel::TxtFailScore)
        .Field("levelTxt", &BattleResultPanel::levelTxt)
        .Field("stars", &BattleResultPanel::stars)
        .Field("KeyRewardLevels", &BattleResultPanel::KeyRewardLevels)
        .Field("BoxRewardLevels", &BattleResultPanel::BoxRewardLevels);
}

void BattleResultPanel::OnCreate() {
    if (const auto canvas = GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::Main());
    CurrLevel = PlayerProxy::Instance().param().choosenFieldID;
    MaxLevel = PlayerProxy::Instance().maxlevel();
    IndexLevel = DecadePosition(MaxLevel);
    ItemOffsetY = 0;
    const ProChallengeData* row = kestrix::DataService::Instance().challengeDataCfgs().Find(CurrLevel);
    // A timed level offers the challenge button in place of next and replay; on a win it does the
    // same as next.
    if (row && row->ConstraintType == Enum_ConstraintType::Time) {
        BtnNext->GetObject()->SetActive(false);
        BtnReplay->GetObject()->SetActive(false);
        BtnChallenge->GetObject()->SetActive(true);
    }
    for (const auto& button : {BtnReplay, BtnNext, BtnChallenge}) {
        if (const auto caption = button->GetTransform()->Child(1)) caption->GetObject()->SetActive(true);
    }
}

// Fixes the state that the animations read, then fills the win or the loss side. tryMore is kept
// for Replay and EnterLevelOnClick, and may be empty.
void BattleResultPanel::ShowWinOrLose(const PlayerShootParam& param, std::function<void()> tryMore) {
    ShootParam = param;
    DoJob = std::move(tryMore);
    // The settlement may have paid this result's key and moved the mark with it: the bar shows the result as it came.
    const int mark =
        ShootParam.rewardMarkBefore >= 0 ? ShootParam.rewardMarkBefore : PracticeValues::Get(Global::rewardMaxLevel, 0);
    // Decides whether the marker still has a step to make. A rewardMarkBefore of 6 is used even if
    // the stored mark is 7 by now.
    IsNewRewardLevel = ResultBar::IsNewRewardLevel(
        {.rewardMark = mark, .maxLevel = MaxLevel, .placePlayed = ChallengeManager::instance().GetRealID(CurrLevel)});
    TxtDollar->SetText(Global::CurrencyScaleConversion(Player::instance().dollars()));
    const bool win = ShootParam.winLose == WinOrLose::Win;
    PlayMusic(win);
    WinState->SetActive(win);
    FailState->SetActive(!win);
    if (win) {
        Sound(SoundEnum::SE_CLASSIC_RESULT_WIN);
        ShowMedal(levelTxt, stars, ChallengeManager::instance().GetRealID(CurrLevel), ShootParam.phase);
        // MoveAnim depends on the dots, items and lift set here, so this comes first.
        InitProgress();
        WinAnim->Play("WinRewardAni");
        PlayParachuteAni(ChallengeManager::instance().GetRealID(CurrLevel));
        MoveAnim();
    } else {
        TxtFailScore->SetText(std::to_string(ShootParam.score));
        Animation->Play("FailAnimationNew");
        BtnEnabled(false);
    }
}

void BattleResultPanel::PlayMusic(bool win) {
    Sound(win ? SoundEnum::SE_CLASSIC_RESULT_WIN : SoundEnum::SE_RESULT_LOSE);
    Tween::Delay(this, win ? 1.0f : 1.5f, [] { SoundManager::Instance().PlayBGM(kMenuMusic, true); });
}

engine::Vec2 BattleResultPanel::DotAt(int index) const {
    if (DotPos.empty()) return {};
    // The index is raised to 0 before the cast, as a negative one would turn into a huge number
    // and end on the last dot. With 11 dots, -1 gives dot 0 and 12 gives dot 10.
    return DotPos[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0, DotPos.size() - 1)];
}

bool BattleResultPanel::IsPosition(std::span<const int> positions, int position) {
    return std::ranges::find(positions, position) != positions.end();
}

void BattleResultPanel::InitProgress() {
    DotPos.clear();
    const auto dots = Dots->GetTransform()->Children();
    for (std::size_t index = 0; index < dots.size(); ++index) {
        const engine::Vec3 local = dots[index]->LocalPosition();
        DotPos.push_back({local.x, local.y});
        // Dot 0 is left as it is; with an IndexLevel of 4, dots 1 to 4 show and the later ones
        // hide.
        if (index >= 1) dots[index]->GetObject()->SetActive(static_cast<int>(index) <= IndexLevel);
    }
    ItemClone = ResLoaderMgr::Instance().Load("UnPack/BattleResultItem");

    // Up to level 10 the row has boxes alone, then keys join them, and above 30 a coin at place 6.
    // DotPos and ItemClone must be filled by now, as CreateItem uses both.
    if (MaxLevel <= 10) {
        CreateItem(SettleRewardType::Box, kFirstDecadeBoxes);
        if (IndexLevel == 5 || IndexLevel == 10) ItemOffsetY = kLift;
    } else {
        CreateItem(SettleRewardType::Box, BoxRewardLevels);
        CreateItem(SettleRewardType::Key, KeyRewardLevels);
        if (IsPosition(kLiftedPlaces, IndexLevel)) ItemOffsetY = kLift;
        if (MaxLevel > 30) {
            CreateItem(SettleRewardType::Coin, kCoinPlaces);
            if (IndexLevel == 6) ItemOffsetY = kLift;
        }
    }
    RefreshKeys();
    // With a step to make, the marker waits one dot back: at an IndexLevel of 7 it starts on dot
    // 6, and MoveAnim takes it to 7. Its height is that of the goal from the start.
    const engine::Vec2 dot = DotAt(IsNewRewardLevel ? IndexLevel - 1 : IndexLevel);
    PosItem->GetTransform()->SetLocalPosition({dot.x, dot.y + ItemOffsetY, 1});
}

void BattleResultPanel::CreateItem(SettleRewardType type, std::span<const int> positions) {
    if (!ItemClone) return;
    // The first level of the ten, less one: if level 23 is at place 3, this is 20 and place 7
    // stands for level 27.
    const int decadeStart = CurrLevel - DecadePosition(CurrLevel);
    for (const int position : positions) {
        const auto item = engine::Instantiate(ItemClone, Container->GetTransform())->GetComponent<BattleResultItem>();
        const engine::Vec2 dot = DotAt(position);
        item->GetTransform()->SetLocalPosition({dot.x, dot.y, 1});
        item->Init(position, type);
        Items.push_back(item);
        if (type == SettleRewardType::Key) {
            // A key won now may already be paid, so IsGetKey alone could show it as earned before
            // its animation; the current place is kept waiting.
            const bool waiting = IsNewRewardLevel && position == IndexLevel;
            item->State(!waiting && Player::instance().IsGetKey(decadeStart + position));
        } else if (IsNewRewardLevel ? position < IndexLevel : position <= IndexLevel) {
            // Boxes and coins go by place. With a step still to make to place 5, the box there is
            // not marked yet; with none left it is. Later places keep the look they were created
            // with.
            item->State(true);
        }
    }
}

void BattleResultPanel::RefreshKeys() {
    const auto slots = Keys->GetTransform()->Children();
    const int keys = Player::instance().Keys();
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // Two keys light slots 0 and 1; keys beyond the last slot do not show.
        if (const auto held = slots[slot]->Child(0)) held->GetObject()->SetActive(keys > static_cast<int>(slot));
    }
}

void BattleResultPanel::PlayParachuteAni(int level) {
    BtnReward->GetObject()->SetActive(false);
    const bool adsReady = kestrix::AdManager::IsInitialized() && kestrix::AdManager::Instance().HasLoadedRewardedAd();
    const ParachuteOffer offer{
        .level = level,
        .rewardPosition = IsPosition(KeyRewardLevels, IndexLevel) || IsPosition(BoxRewardLevels, IndexLevel),
        .rewardedAdReady = adsReady,
        .maxLevel = PlayerProxy::Instance().maxlevel(),
        .shownToday = UIManager::RewardExhibitionCount(),
        .draw = engine::Random::Range(1.0f, 10.01f)};
    if (!OffersParachute(offer)) return;
    // Counted only when the offer is made, since the count goes into the next decision; the sum
    // stops at the type's limit rather than overflow.
    UIManager::SetRewardExhibitionCount(engine::SaturatingAdd(UIManager::RewardExhibitionCount(), 1));
    BtnReward->GetObject()->SetActive(true);
    if (Animation->Play("WinRewardParachute")) Animation->State("WinRewardParachute")->speed = 0.2f;
}

// Without a step to make, a dropped key is still shown; otherwise the win is finished at once.
// With one, the marker leaves after 1.3 seconds, and RewardAnim follows at about 1.7.
void BattleResultPanel::MoveAnim() {
    if (!IsNewRewardLevel) {
        if (!ShootParam.dropKey) return FinishWin();
        return KeysAnim(false);
    }
    TweenHandle = Tween::Delay(this, 1.3f, [this] {
        const engine::Vec2 dot = DotAt(IndexLevel);
        TweenHandle =
            Tween::MoveLocal(PosItem, {dot.x, dot.y + ItemOffsetY, 1}, 0.4f).OnComplete([this] { RewardAnim(); });
    });
}

// Gives the first item at the place, in the order of creation, so a box goes before a key; null
// when the place is empty.
engine::Ref<BattleResultItem> BattleResultPanel::FindRewardItem(int position) const {
    for (const auto& item : Items) {
        if (item && item->Index == position) return item;
    }
    return nullptr;
}

// Tries key, box and coin in that order. A key or a box ends the method, while a coin just plays
// and goes on to FinishWin, as does a place without a reward.
void BattleResultPanel::RewardAnim() {
    const auto item = FindRewardItem(IndexLevel);
    if (IsPosition(KeyRewardLevels, IndexLevel) && MaxLevel > 10) {
        if (!ShootParam.dropKey) return FinishWin();
        if (item) item->Play();
        Sound(SoundEnum::SE_OPEN_BOX);
        TweenHandle = Tween::Delay(this, 0.5f, [this] { KeysAnim(true); });
        return;
    }
    // Level 5 is named by itself because the list of box places counts only from level 10 on. The
    // buttons are bound without waiting for the box to open.
    if (MaxLevel == 5 || (IsPosition(BoxRewardLevels, IndexLevel) && MaxLevel > 9)) {
        if (item) item->Play();
        TweenHandle = Tween::Delay(
            this, 0.5f, [this, box = ChallengeManager::instance().GetRealID(CurrLevel)] { ShowRewardBox(box); });
        return BtnEnabled(true);
    }
    if (IndexLevel == 6 && MaxLevel >= 30) {
        if (item) item->Play();
        Sound(SoundEnum::SE_OPEN_BOX);
    }
    FinishWin();
}

void BattleResultPanel::FinishWin() {
    // What a kill kept an earlier result from handing out comes with this one: the box that was due, or else the round
    // that the keys in hand pay for.
    if (const int due = PracticeValues::Get(ResultBar::kBoxDue, 0); due > 0) {
        TweenHandle = Tween::Delay(this, 0.5f, [this, due] { ShowRewardBox(due); });
        return BtnEnabled(true);
    }
    // A due box goes first, and this result then opens no slot round even with enough keys.
    // ArrowAnim binds the buttons itself once the slot machine is about to open.
    if (Player::instance().Keys() >= ResultBar::kKeysPerRound) return ArrowAnim();
    BtnEnabled(true);
}

// Pays the key where the settlement has not, then flies a copy of it to its slot. isNewLvel only
// chooses the start: the marker or the container.
void BattleResultPanel::KeysAnim(bool isNewLvel) {
    Player& player = Player::instance();
    if (!ShootParam.keyPaid) {
        // The mark of the reward handed out goes with the key, so that the key is granted once.
        const Player::SaveTogether together(player);
        player.SetKeys(engine::SaturatingAdd(player.Keys(), 1));
        PracticeValues::Set(Global::rewardMaxLevel, MaxLevel);
    }
    const int slots = Keys->GetTransform()->ChildCount();
    // Keys are read after the payment, so the key goes to the slot it fills: of 3 slots, 2 keys
    // give slot 1, 5 keys slot 2, and 0 keys slot 0.
    const int target = std::max(std::min(slots - 1, player.Keys() - 1), 0);
    const auto slot = Keys->GetTransform()->Child(target);
    const auto key = engine::Instantiate(KeyImg, KeyContainer->GetTransform());
    key->SetActive(true);
    key->GetTransform()->SetPosition(isNewLvel ? PosItem->GetTransform()->Position()
                                               : KeyContainer->GetTransform()->Position());
    Sound(SoundEnum::SE_OPEN_BOX);
    Tween::Scale(key, {1.2f, 1.2f, 1}, 0.3f).OnComplete([this, key, slot] {
        if (!key) return;
        Tween::Scale(key, engine::kOne, 0.3f).OnComplete([this, key, slot] {
            if (!key) return;
            Sound(SoundEnum::UI_STAGE_INFO);
            const engine::Vec3 to = slot ? slot->Position() : key->GetTransform()->Position();
            Tween::Move(key, to, 0.3f).OnComplete([this, key] {
                Sound(SoundEnum::SE_GETCURRENCY);
                // The flying copy goes first, and RefreshKeys then lights the slot in its place.
                engine::Destroy(key);
                RefreshKeys();
                FinishWin();
            });
        });
    });
}

void BattleResultPanel::ArrowAnim() {
    Arrows->SetActive(true);
    const auto arrows = Arrows->GetTransform()->Children();
    for (std::size_t index = 0; index < arrows.size(); ++index) {
        const auto arrow = arrows[index]->GetObject();
        arrow->SetActive(false);
        // Arrows appear 0.05 seconds apart, so a twelfth would show at 0.55, just before the slot
        // lights at 0.6.
        Tween::Delay(this, static_cast<float>(index) * 0.05f, [arrow] {
            if (arrow) arrow->SetActive(true);
        });
    }
    TweenHandle = Tween::Delay(this, 0.6f, [this] {
        if (const auto off = Slot->GetTransform()->Child(0)) off->GetObject()->SetActive(false);
        if (const auto on = Slot->GetTransform()->Child(1)) on->GetObject()->SetActive(true);
        Sound(SoundEnum::UI_TIMERACE_ENTRYFEE);
        TweenHandle = Tween::Delay(this, 0.2f, [this] {
            BtnEnabled(true);
            ShowSlotMachine();
        });
    });
}

// BoxLevel is shared, not part of one screen, so it is set before spawning; if that fails, nothing
// is marked and a due box stays due.
void BattleResultPanel::ShowRewardBox(int boxLevel) {
    UIManager::CancelCurrCoroutine();
    RewardBoxViwe::BoxLevel = boxLevel;
    if (!SpawnScreen("UnPack/RewardBoxView")) return;
    RewardBoxViwe::OnNextLevelAction = [this] { EnterLevelOnClick(); };
    // Marked as handed out with the box's payment: a box that never paid stays due and comes with the next level won.
    RewardBoxViwe::OnFreeBoxPaid = [maxLevel = MaxLevel, boxLevel] {
        // Only values are captured, so the payment can still be marked after this panel has been
        // destroyed.
        PracticeValues::Set(Global::rewardMaxLevel, maxLevel);
        // A due box 15 stays due when box 20 is paid; it is cleared by its own payment.
        if (PracticeValues::Get(ResultBar::kBoxDue, 0) == boxLevel) PracticeValues::Set(ResultBar::kBoxDue, 0);
    };
}

void BattleResultPanel::ShowSlotMachine() {
    UIManager::CancelCurrCoroutine();
    SpawnScreen("UnPack/SlotMachine");
}

void BattleResultPanel::BtnEnabled(bool isWin) {
    // The first call decides which set is bound. Several ends of the chain come here, and a second
    // binding could run a click twice.
    if (buttonsBound) return;
    buttonsBound = true;
    if (isWin) {
        BtnBack->onClick.Add(this, &BattleResultPanel::BackBtnOnClick);
        BtnNext->onClick.Add(this, &BattleResultPanel::EnterLevelOnClick);
        BtnReplay->onClick.Add(this, &BattleResultPanel::Replay);
        BtnChallenge->onClick.Add(this, &BattleResultPanel::EnterLevelOnClick);
        BtnReward->onClick.Add(this, &BattleResultPanel::OnClickReward);
    } else {
        BtnFailHome->onClick.Add(this, &BattleResultPanel::BackBtnOnClick);
        BtnFailReplay->onClick.Add(this, &BattleResultPanel::EnterLevelOnClick);
    }
}

void BattleResultPanel::OnClickReward() {
    Settle->GetObject()->SetActive(true);
    Settle->isWinPanel = true;
    BtnReward->GetObject()->SetActive(false);
    Settle->ThreeStarCurrency(CurrLevel);
    Settle->PalyEnterAni();
}

// Comes before the panel is destroyed, as it finds the menu through the panel's parent; child 0
// there is the content that returns.
void BattleResultPanel::ShowParentContent() {
    const auto parent = GetTransform()->Parent();
    if (const auto content = parent ? parent->Child(0) : nullptr) content->GetObject()->SetActive(true);
    // The header comes back with the menus, showing what this result paid.
    if (const auto header = engine::FindComponent<GameBGView>()) header->Refresh();
}

void BattleResultPanel::BackBtnOnClick() {
    ShowParentContent();
    Tween::Cancel(PosItem);
    engine::Destroy(GetObject());
    AppFacade::Instance().SendNotification(EventsEnum::kReady);
}

// Destroys nothing itself: the retry is left to DoJob, and without one only the menu content
// returns.
void BattleResultPanel::Replay() {
    ShowParentContent();
    if (DoJob) DoJob();
}

// A win goes on to the next level. After a loss the retry runs through DoJob while physicalVaule
// is above 0, and otherwise through LevelSwitch with the same level.
void BattleResultPanel::EnterLevelOnClick() {
    ShowParentContent();
    if (ShootParam.winLose == WinOrLose::Win) return LevelSwitch(CurrLevel + 1);
    if (PhysicalContrl::physicalVaule <= 0) return LevelSwitch(CurrLevel);
    if (DoJob) DoJob();
}

void BattleResultPanel::LevelSwitch(int level) {
    Global::currLevel = level;
    // The root is reached through this panel's transform, so the call comes before Destroy.
    LevelEntry::OnPhysicalVauleNone(level, *GetTransform()->Root());
    engine::Destroy(GetObject());
    AppFacade::Instance().SendNotification(EventsEnum::kReady);
}

// Cancels the waiting step, whose lambdas use this panel, then plays the menu's entrance. Dropping
// DoJob also releases what it captured.
void BattleResultPanel::OnDestroy() {
    TweenHandle.Cancel();
    const auto parent = GetTransform()->Parent();
    if (const auto content = parent ? parent->Child(0) : nullptr) {
        if (const auto clips = content->GetComponent<engine::ClipPlayer>(); clips && clips->Play("EnterMapViewAni")) {
            clips->State("EnterMapViewAni")->speed = 0.7f;
        }
    }
    DoJob = nullptr;
}
