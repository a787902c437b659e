#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "ui/menus/practice_result_screen.h"
#include "ui/widgets/rewarded_ad_request.h"

class ScrollView3DUtil;

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace kestrix::data {
class Weapon;
}

/// The weapons that are earned by watching videos: one target weapon at a time, the first of the menu state's table
/// that the player does not own, each video paying dollars as well. The count and the rest after an unlock are kept in
/// the preferences; the short pause between two videos is kept by the menu state.
class AdRewardPanel : public engine::Component, public AdRewardScreen {
public:
    static void Describe(engine::Schema<AdRewardPanel>& schema);

    void OnShow(int weaponId) override;
    void OnAdCooling(float seconds);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// "{0:d2}:{1:d2}:{2:d2}" of the rest after an unlock.
    static std::string CountDownText(float seconds);
    /// Whole seconds and hundredths of the pause between two videos.
    static std::string PauseText(float seconds);

    // Preference keys.
    static constexpr std::string_view kCountKey = "AD_REWARD_COUNT", kTimeKey = "AD_REWARD_TIME",
                                      kWeaponKey = "AD_REWARD_WEAPON";

    const std::vector<int>& Pages() const { return RewardList; }
    int TargetWeapon() const { return curAdWeaponId; }
    engine::Ref<ScrollView3DUtil> Carousel() const { return Scrol3DContainer; }

private:
    void InitView();
    void CheckWeaponId();
    void CheckCountDown();
    void UpdateScroll(const std::vector<int>& list);
    void OnPageChanged(int index);
    void UpdateTitlePrgs(int index);
    void UpdatePgrs(int count);
    void ShowCountDown();

    void OnPlayAd();
    void OnAdRewarded();
    void TipOfNoEnoughCoin();
    /// Shows the dollars that a video has paid, already saved, flying to the counter.
    void AddDollars();
    void OnPurchaseSuccess(const kestrix::data::Weapon& weapon);
    void OnPurchaseClose();
    void OnClickTip();
    void FillTip();
    void OnClickBack();
    void SetCarouselShown(bool shown);
    void ClearModels();

    engine::Ref<engine::Button> btnAd, btnBack, btnTip, btnCountDown, btnAdCountDown, btnLeft, btnRight, btnLock;
    engine::Ref<engine::Object> btnAdLoad;
    engine::Ref<engine::Text> dollarTxt, weaponName, prgsText, txtCountDown, txtAdCountDown;
    engine::Ref<engine::Text> prepareSpeedRatioText, bulletSpeedRatioText, magnificationRatioText, cartridgeCapacityTxt,
        attackRangeTxt;
    engine::Ref<engine::Image> weaponLevel, prgsImg;
    engine::Ref<engine::Object> weaponTip, pgrsContainer, AnimRoot, AnimStartPos, AnimEndPos, NoEnoughCoin;
    std::vector<engine::Ref<engine::Object>> AnimItems;

    std::vector<int> RewardList;
    /// By page: a weapon without a model leaves its page empty.
    std::map<int, engine::Ref<engine::Object>> DicWeaponModel;
    int curWeaponId = 0;
    const kestrix::data::Weapon* CurrWeaponItem = nullptr;
    float sumAdRewardCount = 0;
    int curAdWeaponId = 0, curAdRewardCount = 0;
    int PrevWeaponIndex = 0;
    bool IsOpenUnlockView = false, IsFunComplete = false;
    float totalTime = 0, secondLeft = 1;
    bool IsCountDown = false;
    engine::Ref<ScrollView3DUtil> Scrol3DContainer;
    /// Where the carousel hangs before the camera, in the room between the weapon's name and its pages.
    engine::Vec3 carouselPlace{0, -0.06f, 1};
    RewardedAdRequest adRequest;
};
