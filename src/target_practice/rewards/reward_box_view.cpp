/*
 * Runs the reward box screen: deals the rewards, flies the first box in free, and offers the
 * remaining ones for an advertisement. Start fills Datas, paid and ItemList, which share their
 * indices, and then chains clips and delays into FlyFreeBox; PlayRewardAd leads through OnAdAnswer
 * to FlyAdBoxes. GetReward pays out, with paid guarding each entry against a second payment.
 * Weapons completed by a payment wait in MaxRewardWeapon, from which OnPurchaseClose offers one at
 * a time. OnDestroy pays the free box if the animation never got that far.
 */
#include "target_practice/rewards/reward_box_view.h"

#include <algorithm>

#include "data/data_service.h"
#include "data/loading/res_loader_mgr.h"
#include "data/profile/player.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/sound/sound_manager.h"
#include "services/gms_ext.h"
#include "target_practice/rewards/reward_box_item.h"
#include "target_practice/rewards/reward_rules.h"
#include "target_practice/rewards/reward_tips.h"
#include "ui/widgets/purchase_tip.h"

using engine::Tween;
using QV::Sound::SoundEnum;

namespace {

constexpr std::string_view kEnterClip = "RewardBoxViewAni";

constexpr std::string_view kOpenClip = "RewardBoxOpenAni";
constexpr engine::Vec3 kRise{0, -350, 1};

/// The boxes' places and scale by the number of different rewards on show.
float Place(int kinds, int slot) {
    static constexpr float kPlaces[4][4] = {{0}, {-120, 120}, {-200, 0, 200}, {-225, -75, 75, 225}};
    // A number of kinds outside 1 to 4 is clamped to a row, but slot isn't checked and must stay
    // below kinds. Three kinds with slot 2 give 200.
    return kPlaces[std::clamp(kinds, 1, 4) - 1][slot];
}
float ScaleFor(int kinds) {
    static constexpr float kScales[4] = {1.5f, 1.4f, 1.3f, 1.0f};
    return kScales[std::clamp(kinds, 1, 4) - 1];
}

void Sound(SoundEnum sound) {
    QV::Sound::SoundManager::Instance().Play(sound);
}

}  // namespace

void RewardBoxViwe::Describe(engine::Schema<RewardBoxViwe>& schema) {
    schema.Field("Container", &RewardBoxViwe::Container)
        .Field("Box_Open", &RewardBoxViwe::Box_Open)
        .Field("Box_Close", &RewardBoxViwe::Box_Close)
        .Field("Box_OpenImg", &RewardBoxViwe::Box_OpenImg)
        .Field("Box_OpenTxt", &RewardBoxViwe::Box_OpenTxt)
        .Field("Anim", &RewardBoxViwe::Anim)
        .Field("Fx_Box", &RewardBoxViwe::Fx_Box)
        .Field("BtnAd", &RewardBoxViwe::BtnAd)
        .Field("BtnLoading", &RewardBoxViwe::BtnLoading)
        .Field("BtnNext", &RewardBoxViwe::BtnNext);
}

void RewardBoxViwe::OnCreate() {
    kestrix::GMSExt::LogRewardBoxOpen();
    if (const auto canvas = GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::Main());
}

void RewardBoxViwe::Start() {
    // The leading :: reaches the free function, which the member of the same name hides here.
    // InitRewardItem branches on the result, so this comes first.
    IsLevel5or10 = ::IsLevel5or10(BoxLevel, BoxLevel);
    if (IsLevel5or10) {
        BtnAd->GetObject()->SetActive(false);
        BtnLoading->SetActive(false);
    }

    InitRewardItem();
    BtnNext->onClick.Add(this, &RewardBoxViwe::OnNextLevel);
    BtnAd->onClick.Add(this, &RewardBoxViwe::PlayRewardAd);

    Sound(SoundEnum::SE_RESULT_TROPHY);
    BtnNext->GetObject()->SetActive(false);
    BtnAd->GetObject()->SetActive(false);
    Anim->Play(kEnterClip);
    // The buttons appear one second after the opening clip starts, which itself waits for the end
    // of the entry clip. With IsLevel5or10 set, the advertisement button stays hidden.
    Tween::Delay(this, Anim->Length(kEnterClip), [this] {
        PlayOpenBoxAnim(RewardBoxType::Normal);
        Tween::Delay(this, 1, [this] {
            BtnNext->GetObject()->SetActive(true);
            if (!IsLevel5or10) BtnAd->GetObject()->SetActive(true);
        });
    });
}

void RewardBoxViwe::InitRewardItem() {
    if (IsLevel5or10) {
        if (kestrix::DataService::Instance().weapons().Find(kLevel5or10RewardId)) {
            RewardItemData gift;
            gift.Init(RewardItemType::WeaponFagments, kLevel5or10Fragments, kLevel5or10RewardId);
            Datas.push_back(gift);
        }
    } else {
        Datas = DealRewardBoxes(LuckyWeapons(), UIManager::GetLuckyDrawDollars());
    }
    // One flag per entry, sized only once Datas is final, because GetWeaponReward uses the same
    // index for both.
    paid.assign(Datas.size(), false);

    const engine::Ref<engine::Object> original = ResLoaderMgr::Instance().Load("UnPack/RewardBoxItem");
    // Four hidden boxes are made whatever the number of rewards. If the template didn't load, none
    // are made and FlyFreeBox returns early.
    for (int index = 0; index < 4 && original; ++index) {
        const auto copy = engine::Instantiate(original, Container->GetTransform());
        copy->GetTransform()->SetLocalScale(engine::kOne);
        copy->GetTransform()->SetLocalPosition({});
        copy->SetActive(false);
        ItemList.push_back(copy->GetComponent<RewardBoxItem>());
    }
    for (std::size_t index = 0; index < Datas.size() && index < ItemList.size(); ++index) {
        ItemList[index]->InitData(Datas[index]);
    }
}

void RewardBoxViwe::PlayOpenBoxAnim(RewardBoxType kind) {
    Sound(SoundEnum::SE_OPEN_BOX);
    Anim->Play(kOpenClip);
    Tween::Delay(this, Anim->Length(kOpenClip), [this, kind] { PlayFlyAnim(kind); });
}

void RewardBoxViwe::PlaySettleFx() {
    if (!Fx_Box) return;
    // Behind the place where the boxes land, whatever the camera.
    const auto fx = engine::Instantiate(Fx_Box, Container->GetTransform());
    fx->GetTransform()->SetLocalPosition({});
    if (const auto particles = fx->GetComponent<engine::ParticleSystem>()) particles->Play();
    FxAnims.push_back(fx);
}

void RewardBoxViwe::SetBoxTxt(int count) {
    Box_OpenImg->SetActive(count > 0);
    if (count > 0) Box_OpenTxt->SetText(std::to_string(count));
}

void RewardBoxViwe::PlayFlyAnim(RewardBoxType kind) {
    kind == RewardBoxType::Normal ? FlyFreeBox() : FlyAdBoxes();
}

void RewardBoxViwe::FlyFreeBox() {
    if (ItemList.empty()) return;
    const auto item = ItemList.front();
    PlaySettleFx();
    // The box starts small, 350 below its landing place, and grows to 1.8 while it makes two turns
    // (720 degrees) on the way up to 0.
    item->GetTransform()->SetLocalScale(engine::Vec3{0.4f, 0.4f, 0.4f});
    item->GetTransform()->SetLocalPosition(kRise);
    item->GetObject()->SetActive(true);
    Sound(SoundEnum::UI_TURN_OUT);
    Tween::Scale(item, engine::Vec3{1.8f, 1.8f, 1.8f}, 0.2f);
    Tween::RotateZ(item, 720, 0.3f);
    Tween::MoveLocalY(item, 0, 0.3f).OnComplete([this, item] {
        // Paid before the redraw, which reads the player's fragments: the other way round the bar
        // would show the progress without this box. Half a second later the offer for a completed
        // weapon may open.
        GetReward(RewardBoxType::Normal);
        if (!Datas.empty()) item->UpdateWeaponData(Datas.front().Count);
        Tween::Delay(this, 0.5f, [this] { OnPurchaseClose(); });
    });
}

void RewardBoxViwe::FlyAdBoxes() {
    // Boxes with the same Id share a place. Ids 7, 0, 7, 9 make three kinds, so the places are
    // -200, 0, -200 and 200 and the scale is 1.3.
    std::vector<int> kinds;
    for (const auto& item : ItemList) {
        if (std::ranges::find(kinds, item->Data.Id) == kinds.end()) kinds.push_back(item->Data.Id);
    }
    const int count = static_cast<int>(kinds.size());
    const auto placeOf = [&](int id) {
        return Place(count, static_cast<int>(std::ranges::find(kinds, id) - kinds.begin()));
    };
    const float scale = ScaleFor(count);
    Tween::Scale(ItemList[0], engine::Vec3{scale, scale, scale}, 0.1f);
    Tween::MoveLocalX(ItemList[0], placeOf(ItemList[0]->Data.Id), 0.1f);
    Sound(SoundEnum::SE_MISS_ROCKS);
    SetBoxTxt(3);

    for (int index = 1; index < static_cast<int>(ItemList.size()); ++index) {
        const auto item = ItemList[index];
        const float target = placeOf(item->Data.Id);
        // The advertisement's boxes are already paid, so this brings the progress drawn in
        // InitData up to date before the box is seen.
        if (item->Data.Type == RewardItemType::WeaponFagments) item->UpdateWeaponData(item->Data.Count);
        // Box 1 leaves at once, box 2 after 1 s and box 3 after 2 s. Each needs about 0.6 s until
        // it stands at its place, so the flights don't overlap.
        Tween::Delay(this, static_cast<float>(index - 1), [this, item, index, target, scale] {
            item->GetTransform()->SetLocalScale(engine::Vec3{0.4f, 0.4f, 0.4f});
            item->GetTransform()->SetLocalPosition(kRise);
            item->GetObject()->SetActive(true);
            PlaySettleFx();
            Sound(SoundEnum::UI_TURN_OUT);
            Tween::Scale(item, engine::Vec3{1.8f, 1.8f, 1.8f}, 0.2f);
            Tween::RotateZ(item, 720, 0.2f);
            Tween::MoveLocalY(item, 0, 0.2f);
            Tween::Delay(this, 0.5f, [this, item, index, target, scale] {
                Tween::Scale(item, engine::Vec3{scale, scale, scale}, 0.1f);
                Tween::MoveLocalX(item, target, 0.1f).OnComplete([this, item, index] {
                    Sound(SoundEnum::SE_MISS_ROCKS);
                    // Counts down the boxes still to come: 2, 1, then 0, which hides the figure.
                    SetBoxTxt(3 - index);
                    if (item->Data.Type == RewardItemType::WeaponFagments)
                        item->UpdateWeaponData(GetAppendCount(index));
                });
            });
        });
    }
}

void RewardBoxViwe::GetReward(RewardBoxType kind) {
    const Player::SaveTogether together(Player::instance());
    if (kind == RewardBoxType::Normal) {
        // Payment of the free box is asked for when it lands and again when the screen goes; the
        // flag lets only the first call pay.
        if (!paid.empty() && paid.front()) return;
        GetWeaponReward(0);
        if (IsGift()) {
            for (const int id : MaxRewardWeapon) {
                const auto* weapon = kestrix::DataService::Instance().weapons().Find(id);
                Player& player = Player::instance();
                // Raises the dollars to the weapon's price but never lowers them: with a price of
                // 500, 300 becomes 500 and 800 stays.
                if (weapon && player.dollars() < weapon->price()) player.SetDollars(weapon->price());
            }
        }
        // Emptied before it is called, so the callback runs once even if it leads back here.
        if (const auto paidToo = std::exchange(OnFreeBoxPaid, nullptr)) paidToo();
        return;
    }
    for (int index = 1; index < static_cast<int>(Datas.size()); ++index) GetWeaponReward(index);
}

void RewardBoxViwe::GetWeaponReward(int index) {
    if (index >= static_cast<int>(Datas.size()) || paid[index]) return;
    paid[index] = true;
    GrantReward(Datas[index], MaxRewardWeapon);
}

int RewardBoxViwe::GetAppendCount(int index) const {
    int count = 0;
    for (int entry = 0; entry <= index && entry < static_cast<int>(Datas.size()); ++entry) {
        // Sums the entries up to index that have its Id: with Ids 7, 0, 7 and counts 2, 500, 3,
        // index 2 gives 5. A box landing on an earlier one of its kind thus shows the joint count.
        if (Datas[entry].Id == Datas[index].Id) count += Datas[entry].Count;
    }
    return count;
}

void RewardBoxViwe::OnPurchaseClose() {
    if (MaxRewardWeapon.empty()) return;
    const int id = MaxRewardWeapon.front();
    // Taken off the list before the offer, whose callback comes back here for the next one; left
    // in place, the same weapon would be offered again.
    MaxRewardWeapon.erase(MaxRewardWeapon.begin());
    OnPurchaseSuccess(id);
}

void RewardBoxViwe::OnPurchaseSuccess(int weaponId) {
    const auto* weapon = kestrix::DataService::Instance().weapons().Find(weaponId);
    if (!weapon) return;
    // The gift's dollars came with the box.
    const bool gift = IsGift();
    if (Player::instance().dollars() < weapon->price() && !gift) return;
    OfferCompletedWeapon(*weapon, gift, [this] { OnPurchaseClose(); });
}

void RewardBoxViwe::PlayRewardAd() {
    if (BtnLoading->ActiveSelf()) return;
    const bool asked = adRequest.Start(this, {.loadingMark = BtnLoading,
                                              .label = "WEAPON",
                                              .timeoutSeconds = 3,
                                              .adWaitSeconds = 3,
                                              .rewarded = [this] { OnAdAnswer(true); },
                                              .noAd = [this] { OnAdAnswer(false); }});
    if (!asked) return;
    // OnAdAnswer gives Next back: at once on failure, or on success about 4.5 s later, after the
    // time allowed for the boxes to fly in.
    BtnNext->SetInteractable(false);
    kestrix::GMSExt::LogRewardBoxAdRequest();
    if (const auto mark = BtnLoading->GetTransform()->Child(0))
        spinner = Tween::RotateZ(mark->GetObject(), -36000, 100);
}

void RewardBoxViwe::OnAdAnswer(bool success) {
    spinner.Cancel();
    BtnLoading->SetActive(false);
    if (!success) {
        if (const auto tip = MakePurchaseTip(NoEnoughCoin, GetTransform())) tip->TipsOfNoAd();
        BtnNext->SetInteractable(true);
        return;
    }
    // The advertisement has paid for the three boxes: they are the player's before they fly in.
    GetReward(RewardBoxType::Ad);
    BtnAd->GetObject()->SetActive(false);
    Box_Open->SetActive(false);
    Box_Close->SetActive(true);
    Tween::Delay(this, 0.5f, [this] {
        PlayOpenBoxAnim(RewardBoxType::Ad);
        Tween::Delay(this, 4, [this] {
            SetBoxTxt(0);
            OnPurchaseClose();
            BtnNext->SetInteractable(true);
        });
    });
}

void RewardBoxViwe::OnNextLevel() {
    // Exchanged for null first, so repeated presses can't run it twice. It runs before OnClose
    // destroys the screen's object.
    if (const auto next = std::exchange(OnNextLevelAction, nullptr)) next();
    OnClose();
}

void RewardBoxViwe::OnClose() {
    // The request's callbacks use this, so it is cancelled before the object goes.
    adRequest.Cancel();
    for (const auto& fx : FxAnims) {
        if (fx) engine::Destroy(fx);
    }
    FxAnims.clear();
    engine::Destroy(GetObject());
}

// Pays nothing more when the box has already landed, as its flag is set; a screen closed during
// the entry clip is paid here.
void RewardBoxViwe::OnDestroy() {
    // The free box is earned by opening the screen, however it is left.
    GetReward(RewardBoxType::Normal);
}
