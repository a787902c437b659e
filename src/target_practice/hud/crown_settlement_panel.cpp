/*
 * Drives the crown challenge during play and at its settlement. On the score bar, Init chooses the
 * heart or the energy slots for the level's weapon, and one counter of landed energies both picks
 * the next slot and tells when the set is complete. The settlement credits the stars' coins first,
 * then runs a chain of delays: enter clip, lottery bonus, interstitial video, continue callback.
 * The amount stored by OnCrownEnter is what OnDouble later multiplies, so the two have to run in
 * that order.
 */
#include "target_practice/hud/crown_settlement_panel.h"

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/Levels.pb.h"
#include "data/records/table_rows.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/sound/sound_manager.h"
#include "framework/timers.h"
#include "gameplay/battle/player_info.h"
#include "services/ad_manager.h"
#include "target_practice/battle/reward_random_info.h"
#include "target_practice/battle/settle_host.h"
#include "target_practice/hud/game_win_settle.h"
#include "ui/widgets/count_up.h"

namespace data = kestrix::data;
using engine::Tween;
using QV::Sound::SoundEnum;
using QV::Sound::SoundManager;

namespace {

// Callers check for null: an unknown id counts as a rifle level without crown power and pays no
// coins.
const data::Level* LevelRow(int id) {
    return kestrix::DataService::Instance().levels().Find(id);
}

}  // namespace

void CrownAccessInfo::Describe(engine::Schema<CrownAccessInfo>& schema) {
    schema.Field("go_heart_red", &CrownAccessInfo::go_heart_red)
        .Field("go_heart_gray", &CrownAccessInfo::go_heart_gray)
        .Field("energyParent", &CrownAccessInfo::energyParent)
        .Field("go_heart", &CrownAccessInfo::go_heart)
        .Field("go_energy", &CrownAccessInfo::go_energy)
        .Field("ani", &CrownAccessInfo::ani);
}

// The crownPower set here is what NextSlot and OnGetEnergon count against, so Init has to come
// before the first flight. It leaves energyCount and isDie as they are.
data::WeaponType CrownAccessInfo::Init(int level) {
    const data::Level* row = LevelRow(level);
    const data::WeaponType type = row ? row->fittedweapon() : data::WeaponType::Riflt;
    crownPower = row ? row->crownpower() : 0;
    if (type == data::WeaponType::Riflt) {
        go_heart->SetActive(true);
        go_heart_red->SetActive(true);
        go_energy->SetActive(false);
        go_heart_gray->SetActive(false);
    } else if (type == data::WeaponType::Shotgun) {
        go_heart->SetActive(false);
        go_energy->SetActive(true);
        const auto slots = energyParent->Children();
        // With power 3 and five slots, slots 0 to 2 show and slots 3 and 4 are hidden.
        for (std::size_t index = 0; index < slots.size(); ++index) {
            slots[index]->GetObject()->SetActive(static_cast<int>(index) < crownPower);
        }
    } else {
        engine::Log::Error("Crown  Access  Info  Error");
    }
    return type;
}

void CrownAccessInfo::OnShootFinished(const PlayerInfo&, data::WeaponType type, bool isVessaDie) {
    // isDie lets the heart break once; later hits return here without sound or clip.
    if (type != data::WeaponType::Riflt || !isVessaDie || isDie) return;
    isDie = true;
    SoundManager::Instance().Play(SoundEnum::SE_HEART_BROKEN);
    ani->Play("HeartBrokenAni");
}

engine::Ref<engine::Transform> CrownAccessInfo::NextSlot() const {
    // Counts down from the last shown slot: with power 3 the energies go to slots 2, 1 and 0, and
    // the next index is -1, which gives null. The upper bound covers a power greater than the
    // number of slots in the template.
    const int index = crownPower - energyCount - 1;
    if (index < 0 || index >= energyParent->ChildCount()) return nullptr;
    return energyParent->Child(index);
}

void CrownAccessInfo::PlayFlyAnimation(engine::Ref<engine::Transform> item) {
    const auto slot = NextSlot();
    if (!slot || !item) return;
    Tween::Scale(item, engine::kOne, 0.5f);
    // The slot's place is read at take-off, but energyCount grows only on landing, where
    // OnGetEnergon looks the slot up again. Both references are checked because the widget or the
    // item may be gone by then.
    Tween::Move(item, slot->Position(), 0.5f).OnComplete([self = engine::Ref<CrownAccessInfo>(this), item] {
        if (item) item->GetObject()->SetActive(false);
        if (self) self->OnGetEnergon();
    });
}

void CrownAccessInfo::OnGetEnergon() {
    const auto slot = NextSlot();
    if (!slot) return;
    if (const auto clips = slot->GetComponent<engine::ClipPlayer>()) clips->Play("EneryAni");
    // With power 3 the first two energies return here and the third goes on to the completion
    // clip. The increment has to follow NextSlot, or the landing clip would play on the slot after
    // the one just filled.
    if (++energyCount < crownPower) return;
    kestrix::Game::DelayedCall(
        this,
        [this] {
            SoundManager::Instance().Play(SoundEnum::SE_PITH_ON);
            ani->Play("EnergyCollectedAni");
        },
        0.5f);
}

// The view is not among these fields, so it stays empty until code sets it; OnDouble and OnSettle
// allow for that.
void CrownSettlementPanel::Describe(engine::Schema<CrownSettlementPanel>& schema) {
    schema.Field("mAni", &CrownSettlementPanel::mAni)
        .Field("go_heart", &CrownSettlementPanel::go_heart)
        .Field("go_energy", &CrownSettlementPanel::go_energy)
        .Field("go_energy_Bg", &CrownSettlementPanel::go_energy_Bg)
        .Field("go_heart_Bg", &CrownSettlementPanel::go_heart_Bg)
        .Field("score", &CrownSettlementPanel::score)
        .Field("coins", &CrownSettlementPanel::coins)
        .Field("lightCircul", &CrownSettlementPanel::lightCircul)
        .Field("fx", &CrownSettlementPanel::fx)
        .Field("textScore", &CrownSettlementPanel::textScore)
        .Field("doubleTips", &CrownSettlementPanel::doubleTips)
        .Field("buff_1", &CrownSettlementPanel::buff_1)
        .Field("buff_2", &CrownSettlementPanel::buff_2)
        .Field("buff_1_new", &CrownSettlementPanel::buff_1_new)
        .Field("buff_2_new", &CrownSettlementPanel::buff_2_new)
        .Field("mButton", &CrownSettlementPanel::mButton)
        .Method("PlayLightCirculAni", &CrownSettlementPanel::PlayLightCirculAni)
        .Method("PlayFX", &CrownSettlementPanel::PlayFX)
        .Method("PlaySound", &CrownSettlementPanel::PlaySound)
        .Method("OnSettle", &CrownSettlementPanel::OnSettle);
}

int CrownSettlementPanel::SettleCoin(const PlayerShootParam& result) const {
    const data::Level* row = LevelRow(PlayerProxy::Instance().param().choosenFieldID);
    if (!row) return 0;
    // The crown pays what gold pays.
    const ShootPhase phase = result.phase == ShootPhase::Crown ? ShootPhase::Gold : result.phase;
    return SettleCoins(phase, row->coinsstar1(), row->coinsstar2(), row->coinsstar3());
}

void CrownSettlementPanel::OnCrownEnter(const PlayerShootParam& result, const ProChallengeData& challenge,
                                        std::function<void()> callback) {
    // The button and Finish both lead to this callback, so it is wrapped before either can use it.
    // The button is bound before the delays start, so a press need not wait for the clips.
    onContinue = OnlyOnce(std::move(callback));
    mButton->onClick.Add(this, [this] { onContinue(); });
    const data::Level* row = LevelRow(challenge.ID);
    const data::WeaponType type = row ? row->fittedweapon() : data::WeaponType::Riflt;

    score->SetText(std::to_string(result.score));
    // Keeps the single amount for OnDouble, which adds only the further multiples to what is
    // credited here.
    dollar = SettleCoin(result);
    UIManager::AddTempCurrency(dollar, 0, true);
    coins->SetText(std::to_string(dollar));
    textScore->SetText("SCORE");
    param_ = result;

    if (type == data::WeaponType::Shotgun) {
        go_energy->SetActive(true);
        go_energy_Bg->SetActive(true);
        const int power = row ? row->crownpower() : 0;
        const auto images = go_energy->GetComponentsInChildren<engine::Image>(true);
        // Images and background children are matched by index, so both hierarchies need the same
        // order. Images past the crown power are hidden, while background children are only
        // switched on and otherwise keep their state.
        for (std::size_t index = 0; index < images.size(); ++index) {
            const bool shown = static_cast<int>(index) < power;
            images[index]->GetObject()->SetActive(shown);
            if (const auto back = go_energy_Bg->GetTransform()->Child(static_cast<int>(index)); back && shown) {
                back->GetObject()->SetActive(true);
            }
        }
    } else {
        go_heart->SetActive(true);
        go_heart_Bg->SetActive(true);
    }

    // Each delay starts when the one before it has ended. With an enter clip of 2 seconds the
    // bonus comes after 1.5 + 2 + 1 = 4.5 seconds, and Finish follows after the seconds that
    // OnDouble gives.
    Tween::Delay(this, 1.5f, [this] {
        mAni->Play("CrownEnterAni");
        Tween::Delay(this, mAni->Length("CrownEnterAni") + 1, [this] {
            const float bonus = OnDouble();
            Tween::Delay(this, bonus, [this] { Finish(); });
        });
    });
}

void CrownSettlementPanel::Finish() {
    kestrix::AdManager* ads = kestrix::AdManager::IsInitialized() ? &kestrix::AdManager::Instance() : nullptr;
    // Without an ad manager or a loaded video the panel continues at once.
    if (!ads || ads->interstitialAdState() != kestrix::AdState::Loaded) return onContinue();
    // The callback holds copies of the button and of onContinue rather than the panel itself, so
    // it does not need the panel to exist when the video reports back.
    ads->ShowInterstitialAd([button = mButton, callback = onContinue] {
        if (button) button->GetObject()->SetActive(false);
        callback();
    });
    mButton->GetObject()->SetActive(false);
    // The button returns after 2 seconds, which leaves the player a way on even if the video has
    // not called back.
    kestrix::Game::DelayedCall(
        this, [this] { mButton->GetObject()->SetActive(true); }, 2);
}

// Pays the lottery's multiple and gives the length of the badge's clip for the caller to wait; 0,
// with nothing paid, unless the level's result is RewardBuff.
float CrownSettlementPanel::OnDouble() {
    const int level = view ? view->SettledLevel() : PlayerProxy::Instance().param().choosenFieldID;
    if (RewardRandomInfo::CheckReward(level) != LotteryResults::RewardBuff) return 0;
    // The item has to be read before Reset spends the prize.
    const int item = RewardRandomInfo::GetRewardItemID(level);
    const int factor = item == 100 ? 2 : 3;
    {
        // The prize is spent in the write that pays its bonus.
        const Player::SaveTogether together(Player::instance());
        RewardRandomInfo::Reset(level);
        // The single amount was credited in OnCrownEnter, so only the rest is added: for 50
        // dollars, item 100 doubles and adds 50, while another item triples and adds 100.
        UIManager::AddTempCurrency(dollar * (factor - 1), 0, true);
    }
    const bool backpack = UIManager::isOpenBackPack;
    doubleTips->SetSprite(factor == 2 ? (backpack ? buff_1_new : buff_1) : (backpack ? buff_2_new : buff_2));
    doubleTips->SetNativeSize();
    doubleTips->GetObject()->SetActive(true);
    const auto badge = doubleTips->GetComponent<engine::ClipPlayer>();
    const float length = badge ? badge->Length("DoubleTips") : 0;
    if (badge && badge->Play("DoubleTips")) badge->State("DoubleTips")->speed = 0.8f;
    // Changes the display only, as the money is already credited: 50 dollars at factor 3 count
    // from 50 to 150, starting after a third of the clip's length.
    Tween::Delay(this, length / 3, [this, factor] {
        SettleCountUp(coins, static_cast<float>(dollar), static_cast<float>(dollar * factor), 0.5f);
    });
    return length;
}

void CrownSettlementPanel::PlayLightCirculAni() {
    Tween::RotateZ(lightCircul, -360, 5).Loop();
}

void CrownSettlementPanel::PlayFX() {
    if (!fx) return;
    const auto effect = engine::Instantiate(fx, GetTransform());
    if (const auto particles = effect->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
}

void CrownSettlementPanel::PlaySound(int sound) {
    // The number is cast without a range check, so the clips' events must carry values of
    // SoundEnum.
    SoundManager::Instance().Play(static_cast<SoundEnum>(sound));
}

void CrownSettlementPanel::OnSettle() {
    if (view) view->OnSettle();
}
