#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "target_practice/menus/level_lottery.h"

class EnterViewPanel;
struct RewardInfo;
namespace QV::Sound {
enum class SoundEnum;
}
class RandomRewardExhibition;

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// The lottery wheel of the level-entry dialog. A level without a prize draws one as the dialog opens, so the spin
/// only shows what is already fixed; when the wheel stops, the prize is stored for the level and the lottery number
/// moves on. A prize below 100 is a weapon for that level, from 100 a buff of the level's currency.
class RandomDrawManager : public engine::Component, public LevelLottery {
public:
    static void Describe(engine::Schema<RandomDrawManager>& schema);

    void SetExhibitionInfo(const ProChallengeData& level) override;
    void OnHaveBeenRewarded(int rewardId, int type) override;
    void PlayTipAni() override;
    void PlayEnterAni(int level, int unlockLevel) override;
    void PlayRandomAni() override;

    void OnDestroy() override;

    /// An effect sound of the wheel, and its end.
    void PlaySound(QV::Sound::SoundEnum sound, bool loop = false);
    void StopSound(QV::Sound::SoundEnum sound);

    int Teaser() const { return displayItemId; }
    int Prize() const { return rewardItemId; }

private:
    /// The teaser, the prize and the wheel's icons, from the row of the lottery number in the level's table.
    void GetExhibitionItem();
    void SetItemSortOrder(const std::array<int, 7>& icons);
    /// Stores the prize for the level and moves the lottery number on.
    void OnClickRewardAd();
    void StopSounds();

    std::vector<engine::Ref<engine::Image>> imgList;
    engine::Ref<engine::Image> lightCircul;
    engine::Ref<engine::ClipPlayer> randomAni, ani;
    engine::Ref<engine::Object> rewardDisplay;
    engine::Ref<engine::Image> rewardImg, buffImg, currency;
    std::shared_ptr<engine::Sprite> currency_old, currency_new;
    engine::Ref<engine::Object> go_Hand, adTip, adTip_CN, adTip_EN, wheel;
    engine::Ref<engine::Button> btn_AD;
    engine::Ref<RandomRewardExhibition> randomExhibition;
    std::string path = "Weapon/WeaponDiagram/";

    int level = 0;
    /// The prize tables of the level's weapon type; none for another type.
    const std::map<int, RewardInfo>* RandomInfo = nullptr;
    int displayItemId = 0, rewardItemId = 0;
    std::vector<std::shared_ptr<engine::Sprite>> mSprits;
    bool rolling = false;
};

/// The prize that the wheel has just given, with the ways on: into the level, or out of the dialog.
class RandomRewardExhibition : public engine::Component {
public:
    static void Describe(engine::Schema<RandomRewardExhibition>& schema);

    void Start() override;
    void OnExhibitionReward(int level);

private:
    engine::Ref<engine::Object> go_bg, go_light, go_BG_begin;
    engine::Ref<engine::ClipPlayer> ani;
    engine::Ref<engine::Image> reward, buffImg, light, currency;
    std::shared_ptr<engine::Sprite> currency_old, currency_new;
    engine::Ref<engine::Button> btn_enter, btn_close;
    engine::Ref<EnterViewPanel> enterViewPanel;
};

/// The sprite that shows a prize of the wheel: a weapon's diagram below 100, else the badge of the buff.
std::shared_ptr<engine::Sprite> LotteryPrizeSprite(int id, const std::string& weaponPath);
