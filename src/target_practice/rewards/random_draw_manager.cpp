/*
 * Fixes a lottery prize for a level, spins a wheel towards it, stores it and shows it.
 * SetExhibitionInfo picks the prize table by the level's weapon and draws at once, leaving the
 * teaser, the prize and the icons ready. PlayRandomAni then only animates: when its chain of
 * delays ends, it stores the prize under the level and hands over to the exhibition, which reads
 * it back from RewardRandomInfo. SetExhibitionInfo must therefore come before PlayRandomAni.
 * OnHaveBeenRewarded skips the wheel and shows a prize given by the caller.
 */
#include "target_practice/rewards/random_draw_manager.h"

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/Levels.pb.h"
#include "data/records/Weapons.pb.h"
#include "data/records/table_rows.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/sound/sound_manager.h"
#include "target_practice/battle/reward_random_info.h"
#include "target_practice/menus/enter_view_panel.h"
#include "target_practice/rewards/reward_rules.h"

using engine::Tween;
using QV::Sound::MuteType;
using QV::Sound::SoundEnum;
using QV::Sound::SoundManager;

namespace {

constexpr std::string_view kRotate = "RandomRotateAni", kStop = "RandomAnimation", kLocked = "RandomLevelUnlock",
                           kUnlock = "RandomUnlockAni", kHand = "RewardHandAni", kExhibition = "RewardExhibitionAni";
constexpr float kRollSeconds = 2, kSettleSeconds = 0.5f, kLightTurnSeconds = 5;

/// Pictures keep the size that the template gives their place: the diagrams are drawn large.
void SetPicture(const engine::Ref<engine::Image>& image, std::shared_ptr<engine::Sprite> sprite) {
    // A sprite that failed to load is null here, and the place then keeps the picture it already
    // has.
    if (sprite) image->SetSprite(std::move(sprite));
}

std::shared_ptr<engine::Sprite> CurrencyBadge(const std::shared_ptr<engine::Sprite>& old,
                                              const std::shared_ptr<engine::Sprite>& fresh) {
    return UIManager::isOpenBackPack ? fresh : old;
}

}  // namespace

// Ids below kLowBuff are appended to the path, so 12 gives "Weapon/WeaponDiagram/12" with the
// wheel's default path. kLowBuff itself gets the Times2 badge and a higher id Times3; the weapon
// path plays no part for these.
std::shared_ptr<engine::Sprite> LotteryPrizeSprite(int id, const std::string& weaponPath) {
    if (id < kLowBuff) return engine::Resources::Load<engine::Sprite>(weaponPath + std::to_string(id));
    // The buffs multiply the level's winnings by 2 and by 3, as the settlement's badges say.
    const std::string badge = id == kLowBuff ? "Practice/Times2" : "Practice/Times3";
    return engine::Resources::Load<engine::Sprite>(UIManager::isOpenBackPack ? badge + "New" : badge);
}

void RandomDrawManager::Describe(engine::Schema<RandomDrawManager>& schema) {
    schema.Field("imgList", &RandomDrawManager::imgList)
        .Field("lightCircul", &RandomDrawManager::lightCircul)
        .Field("randomAni", &RandomDrawManager::randomAni)
        .Field("ani", &RandomDrawManager::ani)
        .Field("rewardDisplay", &RandomDrawManager::rewardDisplay)
        .Field("rewardImg", &RandomDrawManager::rewardImg)
        .Field("buffImg", &RandomDrawManager::buffImg)
        .Field("currency", &RandomDrawManager::currency)
        .Field("currency_old", &RandomDrawManager::currency_old)
        .Field("currency_new", &RandomDrawManager::currency_new)
        .Field("go_Hand", &RandomDrawManager::go_Hand)
        .Field("adTip", &RandomDrawManager::adTip)
        .Field("adTip_CN", &RandomDrawManager::adTip_CN)
        .Field("adTip_EN", &RandomDrawManager::adTip_EN)
        .Field("wheel", &RandomDrawManager::wheel)
        .Field("btn_AD", &RandomDrawManager::btn_AD)
        .Field("randomExhibition", &RandomDrawManager::randomExhibition)
        .Field("path", &RandomDrawManager::path);
}

void RandomDrawManager::SetExhibitionInfo(const ProChallengeData& record) {
    level = record.ID;
    // Reading the lottery number first gives it its starting value.
    RewardRandomInfo::RandomCount();
    const auto* row = kestrix::DataService::Instance().levels().Find(level);
    // Cleared first, so that a level with another weapon type, or one without a record, can't draw
    // from the table of an earlier call. It then stays null and GetExhibitionItem changes nothing.
    RandomInfo = nullptr;
    if (row && row->fittedweapon() == kestrix::data::Riflt) RandomInfo = &RewardRandomInfo::RandomInfoRifle();
    if (row && row->fittedweapon() == kestrix::data::Shotgun) RandomInfo = &RewardRandomInfo::RandomInfoShotGun();
    GetExhibitionItem();
}

void RandomDrawManager::GetExhibitionItem() {
    if (!RandomInfo) return;
    const auto info = RandomInfo->find(RewardRandomInfo::RandomCount());
    // A lottery number without a row leaves the earlier teaser, prize and icons as they were;
    // before a first draw both ids are 0.
    if (info == RandomInfo->end()) return;
    // The draw learns through this callback which weapons the player already owns. Draw has to run
    // before the three results are read, as they come from the same draw.
    LotteryDraw draw(info->second, [](int id) { return Player::instance().IsWeaponOwn(id); });
    draw.Draw();
    displayItemId = draw.Teaser();
    rewardItemId = draw.Prize();
    SetItemSortOrder(draw.WheelIcons());
}

void RandomDrawManager::SetItemSortOrder(const std::array<int, 7>& icons) {
    mSprits.clear();
    for (const int id : icons) mSprits.push_back(LotteryPrizeSprite(id, path));
    // Stops at the shorter list, so a template with fewer than seven images shows just the first
    // icons. An icon that didn't load leaves a null entry in mSprits, which keeps the others at
    // their own slots.
    for (std::size_t slot = 0; slot < imgList.size() && slot < mSprits.size(); ++slot) {
        SetPicture(imgList[slot], mSprits[slot]);
    }
}

void RandomDrawManager::OnHaveBeenRewarded(int rewardId, int type) {
    Tween::RotateZ(lightCircul, -360, kLightTurnSeconds).Loop();
    if (type == static_cast<int>(LotteryResults::RewardBuff)) {
        currency->GetObject()->SetActive(true);
        currency->SetSprite(CurrencyBadge(currency_old, currency_new));
        buffImg->GetObject()->SetActive(true);
        rewardImg->GetObject()->SetActive(false);
        SetPicture(buffImg, LotteryPrizeSprite(rewardId, path));
    } else if (type == static_cast<int>(LotteryResults::RewardWeapon)) {
        rewardImg->GetObject()->SetActive(true);
        buffImg->GetObject()->SetActive(false);
        currency->GetObject()->SetActive(false);
        SetPicture(rewardImg, LotteryPrizeSprite(rewardId, path));
    } else {
        // Another type changes no picture, yet the wheel still gives way to the reward display
        // below.
        engine::Log::Warning("===========State is wrong");
    }
    wheel->SetActive(false);
    rewardDisplay->SetActive(true);
}

void RandomDrawManager::PlayTipAni() {
    // Half speed makes the clip last twice its length. The state is touched only when Play reports
    // success.
    if (randomAni->Play(kLocked)) randomAni->State(kLocked)->speed = 0.5f;
}

void RandomDrawManager::PlayEnterAni(int levelNumber, int awardLevel) {
    // The dialog's spin button belongs to the wheel: it shows wherever the wheel may turn.
    btn_AD->GetObject()->SetActive(true);
    // When the two levels match, the unlock clip plays first, and the hand and the button's
    // response come only when its length has passed. Other levels get the tip at once, without a
    // clip.
    if (levelNumber == awardLevel) {
        randomAni->Play(kUnlock);
        Tween::Delay(this, randomAni->Length(kUnlock), [this] {
            go_Hand->SetActive(true);
            ani->Play(kHand);
            btn_AD->SetInteractable(true);
        });
        return;
    }
    adTip->SetActive(true);
    adTip_CN->SetActive(false);
    adTip_EN->SetActive(true);
}

void RandomDrawManager::PlayRandomAni() {
    // One spin at a time: a second call during the roll would start the delays again, store the
    // prize twice and move the lottery number on by two.
    if (rolling) return;
    rolling = true;
    go_Hand->SetActive(false);
    adTip->SetActive(false);
    const bool weapon = rewardItemId < kLowBuff;
    rewardImg->GetObject()->SetActive(weapon);
    buffImg->GetObject()->SetActive(!weapon);
    SetPicture(weapon ? rewardImg : buffImg, LotteryPrizeSprite(rewardItemId, path));

    randomAni->Play(kRotate);
    PlaySound(SoundEnum::SE_ROLL, true);
    // The steps are nested because each waits for the one before: 2 s of rolling, the stop clip
    // for its own length, then 0.5 s of rest. With a stop clip of 1.5 s the prize is stored 4 s
    // after the start.
    Tween::Delay(this, kRollSeconds, [this] {
        StopSound(SoundEnum::SE_ROLL);
        randomAni->Stop(kRotate);
        randomAni->Play(kStop);
        PlaySound(SoundEnum::SE_ROLL_STOP, true);
        Tween::Delay(this, randomAni->Length(kStop), [this] {
            StopSound(SoundEnum::SE_ROLL_STOP);
            Tween::Delay(this, kSettleSeconds, [this] {
                PlaySound(SoundEnum::SE_PITH_ON);
                // Storing comes before the exhibition, which looks the prize up by level. Both
                // looping sounds have been stopped by now, so rolling may be cleared.
                OnClickRewardAd();
                rolling = false;
                if (!randomExhibition) return;
                randomExhibition->GetObject()->SetActive(true);
                randomExhibition->OnExhibitionReward(level);
            });
        });
    });
}

void RandomDrawManager::OnClickRewardAd() {
    // The number is read before the prize is stored and then raised by one: after a spin at number
    // 4 the next draw looks for row 5.
    const int lottery = RewardRandomInfo::RandomCount();
    RewardRandomInfo::SetRewardID(RewardRandomInfo::GetRewardType(rewardItemId), level, rewardItemId);
    RewardRandomInfo::SetRandomCount(lottery + 1);
}

void RandomDrawManager::PlaySound(SoundEnum sound, bool loop) {
    SoundManager::Instance().Play(sound, MuteType::SoundEff, loop);
}

void RandomDrawManager::StopSound(SoundEnum sound) {
    SoundManager::Instance().Stop(QV::Sound::ToString(sound), MuteType::SoundEff);
}

void RandomDrawManager::StopSounds() {
    // The rolling flag covers both the roll and the stop clip, so both sounds are stopped
    // whichever phase was running.
    for (const SoundEnum roll : {SoundEnum::SE_ROLL, SoundEnum::SE_ROLL_STOP}) StopSound(roll);
}

void RandomDrawManager::OnDestroy() {
    // A dialog closed mid-spin leaves no wheel sounding.
    if (rolling) StopSounds();
    mSprits.clear();
}

void RandomRewardExhibition::Describe(engine::Schema<RandomRewardExhibition>& schema) {
    schema.Field("go_bg", &RandomRewardExhibition::go_bg)
        .Field("go_light", &RandomRewardExhibition::go_light)
        .Field("go_BG_begin", &RandomRewardExhibition::go_BG_begin)
        .Field("ani", &RandomRewardExhibition::ani)
        .Field("reward", &RandomRewardExhibition::reward)
        .Field("buffImg", &RandomRewardExhibition::buffImg)
        .Field("light", &RandomRewardExhibition::light)
        .Field("currency", &RandomRewardExhibition::currency)
        .Field("currency_old", &RandomRewardExhibition::currency_old)
        .Field("currency_new", &RandomRewardExhibition::currency_new)
        .Field("btn_enter", &RandomRewardExhibition::btn_enter)
        .Field("btn_close", &RandomRewardExhibition::btn_close)
        .Field("enterViewPanel", &RandomRewardExhibition::enterViewPanel);
}

void RandomRewardExhibition::Start() {
    // A panel given by the template is kept; otherwise it is looked for among the parents. Both
    // buttons do nothing when neither gives one.
    if (!enterViewPanel) enterViewPanel = GetComponentInParent<EnterViewPanel>();
    btn_enter->onClick.Add(this, [this] {
        if (enterViewPanel) enterViewPanel->OnClickEnter();
    });
    btn_close->onClick.Add(this, [this] {
        if (enterViewPanel) engine::Destroy(enterViewPanel->GetObject());
    });
}

void RandomRewardExhibition::OnExhibitionReward(int level) {
    for (const auto& hidden : {go_bg, go_light, go_BG_begin}) {
        if (hidden) hidden->SetActive(false);
    }
    // The prize comes from the store, not from the wheel, so it has to be saved for this level
    // before the call.
    const int prize = RewardRandomInfo::GetRewardItemID(level);
    const bool weapon = prize < kLowBuff;
    reward->GetObject()->SetActive(weapon);
    buffImg->GetObject()->SetActive(!weapon);
    currency->GetObject()->SetActive(!weapon);
    if (!weapon) {
        currency->SetSprite(CurrencyBadge(currency_old, currency_new));
    }
    SetPicture(weapon ? reward : buffImg, LotteryPrizeSprite(prize, "Weapon/WeaponDiagram/"));
    Tween::RotateZ(light, -360, kLightTurnSeconds).Loop();
    ani->Play(kExhibition);
}
